// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardKeys.h"

#include "FocusCues.h"
#include "KeyTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace cromadix
{

namespace
{

bool isTab(const QKeyEvent &key)
{
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    return tab && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool pressesButton(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Select;
}

} // namespace

BoardKeys::BoardKeys(QWidget &window, QWidget &nameBox, QWidget &home, Actions actions)
    : QObject(&window), window_(window), nameBox_(nameBox), home_(home),
      actions_(std::move(actions))
{
    // On the application, to see Tab, which a control takes, as well as the keys no control
    // took, which reach the window and are played there.
    qApp->installEventFilter(this);
    // A focus that moves on within the window for any other reason than Tab is no longer the
    // player's choice; one that leaves with the window (another window active, a box on top)
    // comes back to where it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (inWindow(now) && now != tabbedTo_)
            tabbedTo_ = nullptr;
    });
}

bool BoardKeys::inWindow(const QWidget *widget) const
{
    return widget && widget->window() == window_.window();
}

bool BoardKeys::keyboardChose(const QWidget *widget) const
{
    return widget && widget == tabbedTo_ && window_.window()->focusWidget() == widget;
}

void BoardKeys::returnFocusHome()
{
    tabbedTo_ = nullptr;
    home_.setFocus(Qt::OtherFocusReason);
}

bool BoardKeys::moveFocus(const QKeyEvent &key)
{
    actions_.moveFocus(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    tabbedTo_ = window_.window()->focusWidget();
    showFocusCues(window_);
    return true;
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!inWindow(widget))
        return QObject::eventFilter(watched, event);
    const auto &key = *static_cast<QKeyEvent *>(event);
    // Moved here rather than by each control, to know that the keyboard chose where it lands.
    if (isTab(key))
        return moveFocus(key);
    if (qobject_cast<QAbstractButton *>(widget) && pressesButton(key) && !keyboardChose(widget))
        return true;
    // The keys no control took reach the window, or its frame when nothing has the focus.
    if (widget != &window_ && widget != window_.window())
        return QObject::eventFilter(watched, event);
    const bool ours = press(key);
    if (ours && !nameBox_.hasFocus())
        showFocusCues(window_);
    return ours;
}

bool BoardKeys::press(const QKeyEvent &key)
{
    if (nameBox_.hasFocus()) {
        if (key.key() != Qt::Key_Escape || (key.modifiers() & ~Qt::KeypadModifier))
            return false;
        returnFocusHome();
        return true;
    }
    const std::optional<KeyMatch> match = matchKey(key);
    if (!match)
        return false;
    if (match->action == KeyAction::Check) {
        // On a button the keyboard chose, that button, as on any desktop.
        auto *button = qobject_cast<QAbstractButton *>(window_.window()->focusWidget());
        if (keyboardChose(button)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    actions_.act(*match);
    return true;
}

} // namespace cromadix
