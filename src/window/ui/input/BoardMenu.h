// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QContextMenuEvent;
class QMenu;
class QWidget;

namespace cromadix
{

// The window's context menu, opened by a right click on the board's background (never on a peg,
// a button, the name box or the donation picture), by the keyboard's menu key or by Shift+F10
// (openFromKeyboard(), from the key table). Its items show their keys beside them. Anyone may add
// actions to it; a screen reader hears it open, and each item with its key and tick (see
// MenuItemAccess.h). It starts empty, and the menu itself is made when it is first needed, which
// keeps it out of the start-up.
class BoardMenu : public QObject
{
    Q_OBJECT
public:
    explicit BoardMenu(QWidget &window);
    ~BoardMenu() override;

    // Appends an action; the window owns it unless it has a parent.
    void addAction(QAction *action);
    const QList<QAction *> &actions() const { return actions_; }
    QMenu &menu();
    // Opens it as the menu key does, beside the control that has the focus.
    void openFromKeyboard();

    // Whether a right click on this widget of the window (nullptr: the window itself) opens
    // the menu.
    bool opensOn(const QWidget *clicked) const;

signals:
    // Just before the menu opens, while its actions can still be set up for what it opens on.
    void aboutToShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool open(QContextMenuEvent *event);
    void selectFirstItem();

    QWidget &window_;
    QList<QAction *> actions_;
    QMenu *menu_ = nullptr;
};

} // namespace cromadix
