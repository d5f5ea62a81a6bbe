// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameController.h"
#include "MemoryBoard.h"
#include "PegColour.h"
#include "PegText.h"
#include "Rules.h"
#include "Tags.h"

#include <QTest>

// A whole game on the in-memory board: a driven clock, scripted draws, a Spanish locale. A row or
// peg the board lacks fails the test, which goes on against a stand-in instead of crashing.
namespace cromadix::test
{

inline LocaleFormats spanishFormats()
{
    LocaleFormats f;
    f.longTime = QStringLiteral("H:mm:ss");
    f.shortDate = QStringLiteral("dd/MM/yyyy");
    return f;
}

struct Game {
    explicit Game(std::vector<const char *> codes = {"1234"}, bool holesReversed = false)
        : board(holesReversed), random(allPicks(codes)),
          game(board, clock, random, spanishFormats())
    {
        board.onMissing = [](const QString &what) {
            QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        };
        game.FormCreate();
        game.FormShow();
    }

    static std::vector<int> allPicks(const std::vector<const char *> &codes)
    {
        std::vector<int> all;
        for (const char *c : codes) {
            const auto p = picksDrawing(kPalette, code(c));
            all.insert(all.end(), p.begin(), p.end());
        }
        return all;
    }

    // Moves the colours into the row in play as a player would, from the palette.
    void fillRow(const char *digits)
    {
        const int n = game.tirada;
        for (int p = 1; p <= kCodeLength; ++p) {
            MemoryControl &peg = board.palettePeg(digits[p - 1] - '0');
            MemoryControl &hole = board.hole(n, p);
            QVERIFY(game.Shape5DragOve(hole, peg));
            game.Shape5DragDrop(hole, peg);
        }
    }

    void play(const char *digits, long long msBefore = 1000)
    {
        clock.advanceMs(msBefore);
        fillRow(digits);
        QVERIFY(board.Button1().enabled());
        game.Button1Click();
    }

    QString keys(int n)
    {
        QString s;
        for (int k = 1; k <= kCodeLength; ++k)
            s += keyLetter(findByTag(board.keyRow(n), k)->colour());
        return s;
    }

    QString secretRow()
    {
        QString s;
        for (int i = 0; i < kCodeLength; ++i) {
            s += pegLetter(board.Panel15().child(i).colour());
        }
        return s;
    }

    bool paletteComplete()
    {
        for (int i = 1; i <= kPaletteSize; ++i)
            if (board.palettePeg(i).colour() != kPalette[std::size_t(i - 1)])
                return false;
        return true;
    }

    // A peg named "p3" (palette slot 3) or "h2" (hole 2 of the row in play).
    MemoryControl &peg(const QString &name)
    {
        const int i = name.mid(1).toInt();
        return name[0] == QLatin1Char('p') ? board.palettePeg(i) : board.hole(game.tirada, i);
    }

    // The window's drag-over and drop, as it routes them: to the palette's handlers or the holes'.
    bool dragOver(MemoryControl &target, MemoryControl &source)
    {
        return isPaletteTag(target.tag()) ? game.Shape49DragOver(target, source)
                                          : game.Shape5DragOve(target, source);
    }
    void drop(MemoryControl &target, MemoryControl &source)
    {
        if (isPaletteTag(target.tag()))
            game.Shape49DragDrop(target, source);
        else
            game.Shape5DragDrop(target, source);
    }

    MemoryBoard board;
    ManualClock clock;
    ScriptedIndexSource random;
    GameController game;
};

} // namespace cromadix::test
