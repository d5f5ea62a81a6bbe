// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardMenu.h"

#include "MenuItemAccess.h"
#include "TShape.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace cromadix
{

BoardMenu::BoardMenu(QWidget &window) : QObject(&window), window_(window)
{
    // Context menu events that no control under the pointer took reach the window.
    window_.installEventFilter(this);
}

BoardMenu::~BoardMenu() = default;

void BoardMenu::addAction(QAction *action)
{
    if (!action->parent())
        action->setParent(&window_);
    actions_ << action;
    if (menu_)
        menu_->addAction(action);
}

QMenu &BoardMenu::menu()
{
    if (!menu_) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("BoardMenu"));
        // Before its items come: a screen reader may ask for them as they are added.
        describeMenuItems(*menu_);
        menu_->addActions(actions_);
        connect(menu_, &QMenu::aboutToShow, this, &BoardMenu::aboutToShow);
    }
    return *menu_;
}

bool BoardMenu::opensOn(const QWidget *clicked) const
{
    for (const QWidget *w = clicked; w && w != &window_; w = w->parentWidget())
        if (qobject_cast<const TShape *>(w) || qobject_cast<const QAbstractButton *>(w) ||
            qobject_cast<const QLineEdit *>(w))
            return false;
    return true;
}

bool BoardMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::ContextMenu)
        return open(static_cast<QContextMenuEvent *>(event));
    return QObject::eventFilter(watched, event);
}

void BoardMenu::openFromKeyboard()
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, window_.rect().center(),
                            window_.mapToGlobal(window_.rect().center()));
    open(&event);
}

// As menus opened by keys do elsewhere: the first item it can run is chosen, so that arrows
// start from it and a screen reader, told of the focus on it, says the menu opened and reads
// that item.
void BoardMenu::selectFirstItem()
{
    for (QAction *action : menu().actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
            menu().setActiveAction(action);
            return;
        }
}

bool BoardMenu::open(QContextMenuEvent *event)
{
    if (actions_.isEmpty())
        return false;
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (!opensOn(window_.childAt(event->pos())))
            return false;
    } else if (QWidget *focus = window_.focusWidget()) {
        // From the keyboard: beside the control that has the focus.
        at = focus->mapToGlobal(focus->rect().center());
    }
    menu().popup(at);
    if (event->reason() != QContextMenuEvent::Mouse)
        selectFirstItem();
    return true;
}

} // namespace cromadix
