// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyActions.h"

#include <QAction>
#include <QWidget>

namespace cromadix
{

KeyActions::KeyActions(QWidget &window, std::function<void(KeyMatch)> run)
    : QObject(&window), run_(std::move(run))
{
    for (const KeyBinding &binding : keyTable()) {
        const QList<QKeySequence> keys = keySequences(binding);
        // The digits one action each, which knows its position; any other row one action.
        const int count = binding.first == binding.last ? 1 : binding.last - binding.first + 1;
        for (int position = 1; position <= count; ++position) {
            const QString text = binding.menuText ? binding.menuText() : keyLine(binding);
            auto *action = new QAction(text, &window);
            action->setObjectName(QLatin1String(binding.objectName) +
                                  (count > 1 ? QString::number(position) : QString()));
            action->setShortcuts(count > 1 ? QList<QKeySequence>{keys.at(position - 1)} : keys);
            action->setShortcutContext(Qt::WindowShortcut);
            action->setShortcutVisibleInContextMenu(true);
            action->setCheckable(binding.checkable);
            const KeyMatch key{binding.action, position};
            connect(action, &QAction::triggered, this, [this, key] { run_(key); });
            actions_ << action;
            matches_ << key;
        }
    }
}

QAction *KeyActions::action(KeyAction action, int position) const
{
    for (qsizetype i = 0; i < actions_.size(); ++i)
        if (matches_[i].action == action && matches_[i].position == position)
            return actions_[i];
    return nullptr;
}

void KeyActions::run(KeyMatch key) const
{
    // A key moves an item's tick as choosing the item does, so the item's tick is what to do.
    if (QAction *a = action(key.action, key.position); a && a->isCheckable())
        a->toggle();
    run_(key);
}

} // namespace cromadix
