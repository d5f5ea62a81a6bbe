// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace cromadix
{

struct KeyMatch;

// Play without the mouse, with the keys of keyTable() (KeyTable.h), and a focus the player can
// predict.
//
// The keys of the board act on the board wherever the focus is, except in the name box, where
// they are typing (Escape leaves it for the palette). Return or Space presses a button only
// when the player moved the focus onto it with Tab or Shift+Tab, and it is marked then; a
// focus that came to a button any other way (Qt hands it on when a focused button is hidden or
// disabled) presses nothing, so one Return never restarts a game the player did not leave.
// Clicks never give a button the focus (ImageButton takes it from Tab alone), and after each
// action the window sends the focus home, to the palette (returnFocusHome()).
//
// Focus marks are drawn once the keyboard plays or moves the focus (FocusCues.h), as
// desktops do, so the window looks as designed until then.
class BoardKeys : public QObject
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(KeyMatch)> act;   // a key of the table (KeyActions::run)
        std::function<void(bool)> moveFocus; // Tab (true) or Shift+Tab along the window's order
    };

    // |home| is where the keyboard plays: it has the focus at start and after every action.
    BoardKeys(QWidget &window, QWidget &nameBox, QWidget &home, Actions actions);

    // Runs the action of a key the window received; false when the key is none of ours.
    bool press(const QKeyEvent &key);
    // The focus back on the palette, forgetting any button the keyboard chose.
    void returnFocusHome();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(const QWidget *widget) const;
    bool keyboardChose(const QWidget *widget) const;
    bool moveFocus(const QKeyEvent &key);

    QWidget &window_;
    QWidget &nameBox_;
    QWidget &home_;
    Actions actions_;
    QPointer<QWidget> tabbedTo_; // the control Tab last gave the focus, while it keeps it
};

} // namespace cromadix
