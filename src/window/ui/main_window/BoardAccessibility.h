// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <array>

namespace cromadix
{

class Announcer;
class TForm1;

// What a screen reader learns of the board, through Qt's accessibility (AT-SPI on Linux): a
// Spanish name for every peg, row, key row, the secret row, the clock and the result, read from
// what they show when it asks (a peg that changes colour says so with Qt's NameChanged event);
// roles for the pegs and panels; what the buttons do. Each move, check, new game and switch of
// the symbols is also said at once, wherever the focus is, by one of a ring of Announcers.
class BoardAccessibility : public QObject
{
    Q_OBJECT
public:
    explicit BoardAccessibility(TForm1 &window);

    // The names of the holes of the row in play, to be compared after a move.
    QStringList rowInPlay() const;
    // After a drop or a key: the holes whose colour changed.
    void announceMove(const QStringList &before);
    // After "Comprobar" on row n: its keys, then the next row, or the code and the result.
    void announceCheck(int n);
    // The row about to be checked, so that the end of the game, told as its box opens, starts
    // with that row's keys.
    void checking(int row) { checking_ = row; }
    // As the end-of-game box opens, which screen readers read as it appears: the checked row's
    // keys before it; the code follows once the box is closed (see announceCheck).
    void announceEnd();
    // A hint: the colours it put in the row, as one sentence.
    void announceHint();
    // "Intro" on a row not yet full: how many pegs it lacks.
    void announceRowIncomplete();
    // "Retroceso" on a row with nothing to take back.
    void announceRowEmpty();
    void announceNewGame();
    // The photo saved, by its file's name and folder; or why it was not.
    void announcePhotoSaved(const QString &file);
    void announcePhotoFailed(const QString &why);
    void announceSymbols(bool shown);
    // A notice of the window's own ("Resultado copiado", "En pausa"), said as it stands.
    void announceNotice(const QString &text) { announce(text); }

    // The last announcement made; empty before the first.
    const QString &lastAnnouncement() const { return last_; }

private:
    void announce(const QString &text);
    // The palette tells its keys (kKeysShort) until the game's first move, then nothing.
    void tellKeys(bool tell);
    QStringList coloursInPlay(const QString &none) const;

    // Orca drops a notification's appearance when a newer one of the same object is already
    // waiting in its queue, which it is at typing speed under load; so each text appears on the
    // next announcer of the ring, and one would be dropped only with a whole ring's worth waiting.
    static constexpr std::size_t kAnnouncers = 32;

    TForm1 &window_;
    std::array<Announcer *, kAnnouncers> announcers_{};
    std::size_t current_ = 0;
    int checking_ = 0;
    bool endTold_ = false; // the row and the box told, the code still to say
    QString last_;
};

// Gives the window's own widgets their roles for screen readers; once per run.
void installAccessibleRoles();

} // namespace cromadix
