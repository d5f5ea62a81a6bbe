// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyTable.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace cromadix
{

// The rows of keyTable() as the window's actions: one QAction for each key (the digits one
// each) and for each item of the board's menu, with the table's text and keys and the window as
// the keys' shortcut context. The window puts the items into the board's menu. A key press
// reaches its action through BoardKeys, which decides by the focus whether a key is the board's
// at all, so the actions are not handed to Qt's shortcut map, which knows nothing of that.
class KeyActions : public QObject
{
public:
    // |run| does what a row of the table does: one switch over KeyAction, which the compiler
    // keeps complete (a missing case does not build).
    KeyActions(QWidget &window, std::function<void(KeyMatch)> run);

    // The action of a row; position 1..8 for PlaceColour.
    QAction *action(KeyAction action, int position = 1) const;
    const QList<QAction *> &actions() const { return actions_; }
    // Runs the key's action, also while its menu item is disabled: the menu's state is set only
    // as it opens. An item with a tick has it moved first, as when it is chosen.
    void run(KeyMatch key) const;

private:
    std::function<void(KeyMatch)> run_;
    QList<QAction *> actions_;
    QList<KeyMatch> matches_; // what each of actions_ runs
};

} // namespace cromadix
