// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTable.h"

#include "DailyTexts.h"
#include "KeyTexts.h"

#include <QKeyEvent>
#include <QStringList>

#include <array>

namespace cromadix
{

namespace
{

// Holds the game's keys and menu items as one constant table, with the lookups that other code
// makes through it. A key press goes through matchKey(), which walks the rows in order and answers
// with the first one that fits, while keySequences() and keyLine() turn a row into shortcuts and
// readable text. Two compile-time checks guard the rows, so a badly filled or repeated one stops
// the build. Nothing here changes at run time, so the order of calls does not matter.
constexpr texts::Text kNoText{};

// Sized by its rows; the window's switch over KeyAction runs each of them.
constexpr auto kKeys = std::to_array<KeyBinding>({
    {KeyAction::PlaceColour, "placeColourAction", Qt::Key_1, Qt::Key_8, Qt::Key_unknown,
     Qt::NoModifier, texts::kKeyDigits, texts::kKeyDigitsDo, nullptr, false},
    {KeyAction::TakeBack, "takeBackAction", Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_unknown,
     Qt::NoModifier, texts::kKeyBackspace, texts::kKeyBackspaceDo, nullptr, false},
    {KeyAction::Check, "checkAction", Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::NoModifier,
     texts::kKeyReturn, texts::kKeyReturnDo, nullptr, false},
    {KeyAction::Hint, "hintAction", Qt::Key_P, Qt::Key_P, Qt::Key_unknown, Qt::NoModifier,
     texts::kKeyHint, texts::kKeyHintDo, []() -> QString { return texts::menuHint(); }, false},
    {KeyAction::Pause, "pauseAction", Qt::Key_F3, Qt::Key_F3, Qt::Key_Pause, Qt::NoModifier,
     texts::kKeyPause, texts::kKeyPauseDo, []() -> QString { return texts::kMenuPause; }, false},
    {KeyAction::ToggleSymbols, "symbolsAction", Qt::Key_S, Qt::Key_S, Qt::Key_unknown,
     Qt::NoModifier, texts::kKeySymbols, texts::kKeySymbolsDo,
     []() -> QString { return texts::kShowSymbols; }, true},
    {KeyAction::Help, "helpAction", Qt::Key_F1, Qt::Key_F1, Qt::Key_unknown, Qt::NoModifier,
     texts::kKeyHelp, texts::kKeyHelpDo, nullptr, false},
    {KeyAction::OpenMenu, "menuAction", Qt::Key_F10, Qt::Key_F10, Qt::Key_unknown,
     Qt::ShiftModifier, texts::kKeyMenu, texts::kKeyMenuDo, nullptr, false},
    {KeyAction::GiveUp, "giveUpAction", Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown,
     Qt::NoModifier, kNoText, kNoText, []() -> QString { return texts::menuGiveUp(); }, false},
    {KeyAction::Statistics, "statisticsAction", Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown,
     Qt::NoModifier, kNoText, kNoText, []() -> QString { return texts::menuStats(); }, false},
    {KeyAction::Challenge, "challengeAction", Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown,
     Qt::NoModifier, kNoText, kNoText, []() -> QString { return texts::kMenuChallenge; }, false},
    {KeyAction::CopyResult, "copyResultAction", Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown,
     Qt::NoModifier, kNoText, kNoText, []() -> QString { return texts::kMenuCopyResult; }, false},
    {KeyAction::ShowKeys, "keysAction", Qt::Key_unknown, Qt::Key_unknown, Qt::Key_unknown,
     Qt::NoModifier, kNoText, kNoText, []() -> QString { return texts::kMenuKeys; }, false},
});

// A key names what it does, and an action with no key is an item of the menu.
constexpr bool eachRowReachable()
{
    // The conditional binds looser than ||: a row without a key fails only for want of a menu
    // text, one with a key for want of either its name or its description. A keyed row may leave
    // menuText null, as Check does.
    for (const KeyBinding &k : kKeys)
        if (k.first == Qt::Key_unknown ? !k.menuText : !k.name.source || !k.does.source)
            return false;
    return true;
}
static_assert(eachRowReachable(), "a key without its text, or an action with neither key nor item");

// Each action once, so that keyBinding() finds every action the switch runs.
constexpr bool eachActionOnce()
{
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        for (std::size_t j = i + 1; j < kKeys.size(); ++j)
            if (kKeys[i].action == kKeys[j].action)
                return false;
    return true;
}
static_assert(eachActionOnce(), "a key action listed twice in the key table");

} // namespace

std::span<const KeyBinding> keyTable()
{
    // The span and the references taken from it stay good for the whole run, as the table has
    // static storage.
    return kKeys;
}

const KeyBinding &keyBinding(KeyAction action)
{
    for (const KeyBinding &k : kKeys)
        if (k.action == action)
            return k;
    // The action must have a row: coming here is undefined behaviour, not a failed lookup.
    Q_UNREACHABLE();
}

std::optional<KeyMatch> matchKey(const QKeyEvent &key)
{
    // Keypad keys carry a flag of their own; with it dropped, a keypad 3 counts as the digit 3.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    for (const KeyBinding &k : kKeys) {
        if (!hasKey(k))
            continue;
        const bool inRange = key.key() >= k.first && key.key() <= k.last;
        if (!inRange && key.key() != k.alternate)
            continue;
        // A row without a modifier takes P and Shift+P but not Ctrl+P. A row with one needs
        // exactly that: Shift+F10 opens the menu, Ctrl+Shift+F10 does not.
        const bool modsMatch = k.modifier == Qt::NoModifier
                                   ? (mods & ~Qt::ShiftModifier) == Qt::NoModifier
                                   : mods == Qt::KeyboardModifiers(k.modifier);
        if (!modsMatch)
            continue;
        // Digit codes are consecutive, so Key_3 gives 3 - 1 + 1 = 3. An alternate such as
        // Key_Enter lies outside the range and gives 1, the position KeyActions gives to
        // single-key rows.
        return KeyMatch{k.action, inRange ? key.key() - k.first + 1 : 1};
    }
    return std::nullopt;
}

QKeySequence keySequence(KeyAction action)
{
    // value(0) yields an empty sequence for an empty list, as for GiveUp, where at(0) would be out
    // of range.
    return keySequences(keyBinding(action)).value(0);
}

QList<QKeySequence> keySequences(const KeyBinding &binding)
{
    const Qt::KeyboardModifiers mods(binding.modifier);
    QList<QKeySequence> keys;
    // Without this return the loop would run once for a row with no key, since its first and last
    // are both Key_unknown.
    if (!hasKey(binding))
        return keys;
    // Ascending order matters: KeyActions takes entry position - 1 as the shortcut of each digit.
    for (int key = binding.first; key <= binding.last; ++key)
        keys << QKeySequence(QKeyCombination(mods, Qt::Key(key)));
    // Added last, so that keySequence() still shows the main key: F3 rather than Pause.
    if (binding.alternate != Qt::Key_unknown)
        keys << QKeySequence(QKeyCombination(mods, binding.alternate));
    return keys;
}

QString keyLine(const KeyBinding &binding)
{
    if (!hasKey(binding))
        return {};
    return binding.name + QLatin1Char(' ') + binding.does;
}

QString keysHeading()
{
    return texts::kKeysHeading;
}

QString keysText()
{
    QStringList lines{keysHeading() + QLatin1Char(':')};
    // One line for each row, not each key, so the eight digits share a single line.
    for (const KeyBinding &k : kKeys)
        if (hasKey(k))
            lines << keyLine(k);
    return lines.join(QLatin1Char('\n'));
}

} // namespace cromadix
