// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColourTypes.h"
#include "DateTime.h"

#include <QString>

namespace cromadix
{

// A control of the board as the game sees it: a panel, a peg, a label, a button or the name box.
class BoardControl
{
public:
    virtual ~BoardControl() = default;
    virtual int tag() const = 0;
    virtual int childCount() const = 0;         // 0 for anything but a panel
    virtual BoardControl &child(int index) = 0; // index in 0..childCount()-1, in listed order
    virtual TColor colour() const = 0;          // a peg's brush, a label's font colour
    virtual void setColour(TColor colour) = 0;
    virtual QString caption() const = 0; // a label's caption, the name box's text
    virtual void setCaption(const QString &text) = 0;
    virtual bool visible() const = 0; // the control's own flag, whatever its parent's
    virtual void setVisible(bool visible) = 0;
    virtual bool enabled() const = 0; // the control's own flag, whatever its parent's
    virtual void setEnabled(bool enabled) = 0;
};

// The window's controls that the game reads and changes, by their names.
class Board
{
public:
    virtual ~Board() = default;
    virtual BoardControl &Panel1() = 0;  // the kRows rows, tags 1..kRows, holes tagged 11..14
    virtual BoardControl &Panel14() = 0; // the palette, pegs tagged 1..8
    virtual BoardControl &Panel15() = 0; // the secret row, pegs left to right
    virtual BoardControl &Panel16() = 0; // the kRows key rows, tags 1..kRows, key pegs 1..4
    virtual BoardControl &Label2() = 0;  // result
    virtual BoardControl &Label3() = 0;  // clock
    virtual BoardControl &Edit1() = 0;   // the player's name
    virtual BoardControl &Button1() = 0; // "Comprobar"
    virtual BoardControl &Button3() = 0; // save the photo
    virtual BoardControl &Button4() = 0; // open the photos folder
    // Modal; returns when the player has closed it.
    virtual void ShowMessage(const QString &text) = 0;
};

// The first child of panel carrying tag, or nullptr. Rows and pegs are found only this way.
BoardControl *findByTag(BoardControl &panel, int tag);

// The one-second game clock, the current local time, and a steady count for elapsed time.
class GameClock
{
public:
    virtual ~GameClock() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    virtual TDateTime Now() const = 0; // the wall clock, which the system may set back or on
    // Milliseconds from a fixed point: never goes back, and no change of the wall clock (summer
    // time, a clock set by hand) moves it.
    virtual long long steadyMs() const = 0;
};

} // namespace cromadix
