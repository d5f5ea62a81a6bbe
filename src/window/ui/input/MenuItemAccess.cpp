// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuItemAccess.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace cromadix
{

namespace
{

constexpr char kDescribed[] = "cromadixDescribedItems";

class MenuItemAccess : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccess(QMenu *menu, QAction *action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject *object() const override { return action_; }
    QWindow *window() const override { return menu_->windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QString(action_->text()).remove(QLatin1Char('&'));
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    // An item with a tick is a check box to a screen reader: Qt's AT-SPI bridge has no check
    // menu item and drops the checkable state, so as a menu item its tick would be heard only
    // when it is on, and "off" would sound like no tick at all.
    QAccessible::Role role() const override
    {
        if (action_->isSeparator())
            return QAccessible::Separator;
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focusable = !action_->isSeparator();
        s.focused = menu_->activeAction() == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override
    {
        return action_->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    // As AT-SPI reads a binding, "mnemonic;path;accelerator": the item's key is its accelerator.
    QStringList keyBindingsForAction(const QString &name) const override
    {
        const QKeySequence key = action_->shortcut();
        if (name != pressAction() || key.isEmpty())
            return {};
        return {QStringLiteral(";;") + key.toString(QKeySequence::PortableText)};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The menu around them. Qt's own counts only menu items and separators among its children, so
// to a screen reader an item that is a check box would belong to no menu, and its focus would
// be dropped as coming from a vanished object.
class MenuAccess : public QAccessibleWidget
{
public:
    explicit MenuAccess(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> actions = menu()->actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object())))
                     : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

QMenu *describingMenu(QAction *action)
{
    for (QObject *o : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(o); menu && menu->property(kDescribed).toBool())
            return menu;
    return nullptr;
}

QAccessibleInterface *itemFactory(const QString &, QObject *object)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->property(kDescribed).toBool() ? new MenuAccess(menu) : nullptr;
    auto *action = qobject_cast<QAction *>(object);
    QMenu *menu = action ? describingMenu(action) : nullptr;
    return menu ? new MenuItemAccess(menu, action) : nullptr;
}

} // namespace

void describeMenuItems(QMenu &menu)
{
    static const bool installed = [] {
        QAccessible::installFactory(itemFactory);
        return true;
    }();
    Q_UNUSED(installed);
    menu.setProperty(kDescribed, true);
}

} // namespace cromadix
