// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

class GameController;
class PegDrag;
class TForm1;
struct PlayerRecord;

// What the main window holds beyond its controls, read and never changed: the game in play, the
// drag, the photos folder, the symbols' state, the last thing said to a screen reader and the
// player's record. Tests and tools read the window through it; its controls they find by name.
class WindowView
{
public:
    explicit WindowView(const TForm1 &window) : window_(window) {}

    const GameController &game() const;
    const PegDrag &drag() const;
    const QString &photosPath() const; // without a trailing separator
    bool symbolsShown() const;
    QString lastAnnouncement() const;
    const PlayerRecord &record() const; // as last read or written

private:
    const TForm1 &window_;
};

} // namespace cromadix
