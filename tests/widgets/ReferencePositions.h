// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowFixture.h"

#include <QDateTime>
#include <QImage>

#include <functional>

// The window in the positions whose pictures are kept in tests/widgets/reference/ as the designed
// look: just started, lost after twelve rows, won at the second row. They are reached with the
// mouse and the buttons alone, so any build of the game, old or new, can be put in them.
namespace cromadix::test
{

struct ReferencePosition {
    const char *name;
    std::function<void(Window &)> play;
};

// Guesses that show every colour in every column; the code itself is played only to win.
inline const char *const kReferenceGuesses[] = {"1234", "5678", "2143", "6587", "3412",
                                                "7856", "4321", "8765", "1357", "2468",
                                                "3571", "4682", "5173", "6284"};

inline void pressCheck(Window &w)
{
    w.click(w.ui().Button1);
}

// Plays n rows that do not win.
inline void playMissing(Window &w, int n)
{
    const QByteArray code = w.code();
    int played = 0;
    for (const char *guess : kReferenceGuesses) {
        if (played == n)
            break;
        if (code == guess)
            continue;
        w.fillRow(guess);
        pressCheck(w);
        ++played;
    }
}

inline const QList<ReferencePosition> &referencePositions()
{
    static const QList<ReferencePosition> positions = {
        {"start", [](Window &) {}},
        {"lost",
         [](Window &w) {
             playMissing(w, kRows);
             // The clock shows what its last tick wrote; one tick here makes that fixed.
             w.ui().tick();
         }},
        {"won",
         [](Window &w) {
             QTest::keyClicks(w.ui().Edit1, QStringLiteral("Ana"));
             playMissing(w, 1);
             w.fillRow(w.code().constData());
             pressCheck(w);
         }},
    };
    return positions;
}

// The window in a position, on a clock that stands still, as a picture.
inline QImage grabPosition(Window &w, const ReferencePosition &position)
{
    w.now = [] { return QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)); };
    position.play(w);
    QApplication::processEvents();
    return w.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace cromadix::test
