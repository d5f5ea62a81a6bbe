/*
 * Gathers the window's actions and shows them as a context menu, which is built the first time it
 * is needed. The event filter hands open() the context menu events that reach the window, and
 * openFromKeyboard() hands it one made up at the window's centre; open() then decides whether and
 * where the menu appears.
 */
#include "BoardMenu.h"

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
    // An action without a parent is given to the window, which then deletes it; one that has a
    // parent keeps its owner.
    if (!action->parent())
        action->setParent(&window_);
    actions_ << action;
    // Until the menu exists the list is enough, since menu() copies it in; later actions must go
    // into both.
    if (menu_)
        menu_->addAction(action);
}

QAction *BoardMenu::addCheckable(const QString &text, bool checked)
{
    auto *action = new QAction(text, &window_);
    action->setCheckable(true);
    action->setChecked(checked);
    addAction(action);
    return action;
}

QMenu &BoardMenu::menu()
{
    if (!menu_) {
        menu_ = new QMenu(&window_);
        menu_->setObjectName(QStringLiteral("BoardMenu"));
        menu_->addActions(actions_);
        connect(menu_, &QMenu::aboutToShow, this, &BoardMenu::aboutToShow);
    }
    return *menu_;
}

bool BoardMenu::opensOn(const QWidget *clicked) const
{
    // Climbs from the widget clicked, so a child of a button counts as the button. A null pointer,
    // a click on the bare window, skips the loop and opens the menu.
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
    // popup() returns at once, so the event is not held while the menu is open.
    menu().popup(at);
    return true;
}

} // namespace cromadix
