// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTable.h"

#include "KeyTexts.h"

#include <QKeyEvent>
#include <QStringList>

#include <array>

namespace cromadix
{

namespace
{

const std::array<KeyBinding, 8> kKeys = {{
    {KeyAction::PlaceColour, Qt::Key_1, Qt::Key_8, Qt::Key_unknown, Qt::NoModifier,
     &texts::kKeyDigits, &texts::kKeyDigitsDo},
    {KeyAction::TakeBack, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_unknown, Qt::NoModifier,
     &texts::kKeyBackspace, &texts::kKeyBackspaceDo},
    {KeyAction::Check, Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::NoModifier,
     &texts::kKeyReturn, &texts::kKeyReturnDo},
    {KeyAction::Hint, Qt::Key_P, Qt::Key_P, Qt::Key_unknown, Qt::NoModifier, &texts::kKeyHint,
     &texts::kKeyHintDo},
    {KeyAction::Pause, Qt::Key_F3, Qt::Key_F3, Qt::Key_Pause, Qt::NoModifier, &texts::kKeyPause,
     &texts::kKeyPauseDo},
    {KeyAction::ToggleSymbols, Qt::Key_S, Qt::Key_S, Qt::Key_unknown, Qt::NoModifier,
     &texts::kKeySymbols, &texts::kKeySymbolsDo},
    {KeyAction::Help, Qt::Key_F1, Qt::Key_F1, Qt::Key_unknown, Qt::NoModifier, &texts::kKeyHelp,
     &texts::kKeyHelpDo},
    {KeyAction::OpenMenu, Qt::Key_F10, Qt::Key_F10, Qt::Key_unknown, Qt::ShiftModifier,
     &texts::kKeyMenu, &texts::kKeyMenuDo},
}};

} // namespace

std::span<const KeyBinding> keyTable()
{
    return kKeys;
}

const KeyBinding &keyBinding(KeyAction action)
{
    for (const KeyBinding &k : kKeys)
        if (k.action == action)
            return k;
    Q_UNREACHABLE();
}

std::optional<KeyMatch> matchKey(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    for (const KeyBinding &k : kKeys) {
        const bool inRange = key.key() >= k.first && key.key() <= k.last;
        if (!inRange && key.key() != k.alternate)
            continue;
        const bool modsMatch = k.modifier == Qt::NoModifier
                                   ? (mods & ~Qt::ShiftModifier) == Qt::NoModifier
                                   : mods == Qt::KeyboardModifiers(k.modifier);
        if (!modsMatch)
            continue;
        return KeyMatch{k.action, inRange ? key.key() - k.first + 1 : 1};
    }
    return std::nullopt;
}

QKeySequence keySequence(KeyAction action)
{
    const KeyBinding &k = keyBinding(action);
    return QKeySequence(QKeyCombination(Qt::KeyboardModifiers(k.modifier), k.first));
}

QString keyLine(const KeyBinding &binding)
{
    return *binding.name + QLatin1Char(' ') + *binding.does;
}

QString keysText()
{
    QStringList lines{texts::kKeysHeading + QLatin1Char(':')};
    for (const KeyBinding &k : kKeys)
        lines << keyLine(k);
    return lines.join(QLatin1Char('\n'));
}

} // namespace cromadix
