// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Text.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <span>

class QKeyEvent;

namespace cromadix
{

// What a key or an item of the board's menu does.
enum class KeyAction {
    PlaceColour,   // the palette peg of that position into the row in play
    TakeBack,      // the rightmost colour of the row back to the palette
    Check,         // "Comprobar"
    Hint,          // "Pista"
    Pause,         // "Pausa": the clock still and the board hidden
    ToggleSymbols, // the colour symbols on or off
    Help,          // the help window
    OpenMenu,      // the board's context menu
    GiveUp,        // the game in play lost, its code shown
    Statistics,    // the record's statistics
    Challenge,     // the day's challenge
    CopyResult,    // the last result onto the clipboard
    ShowKeys,      // the list of keys ("Teclado…")
};

// One action of the board: the keys that do it (first..last, the digits being one entry; also
// `alternate`; none for an item of the menu alone), the modifier it needs, how players read
// it, and its item in the board's menu if it has one. Every place that knows a key (the key
// filter, the window's actions and the menu's items made of them, the palette's tooltip, the
// "Teclado" list, the help) reads it here: giving an item a key, or a key another, is done in
// this table alone; a new action adds its row and its case to the window's one switch.
struct KeyBinding {
    KeyAction action;
    const char *objectName; // of its action: tests and the menu find it by this name
    Qt::Key first;          // Qt::Key_unknown: no key, an item of the menu alone
    Qt::Key last;
    Qt::Key alternate;
    Qt::KeyboardModifier modifier; // needed; Shift is otherwise ignored (a keypad or a layout)
    texts::Text name;              // of the key; none (a null source) when it has no key
    texts::Text does;
    QString (*menuText)(); // the item in the board's menu; nullptr: none
    bool checkable;        // an item with a tick (the symbols)
};

std::span<const KeyBinding> keyTable();
inline bool hasKey(const KeyBinding &binding)
{
    return binding.first != Qt::Key_unknown;
}
const KeyBinding &keyBinding(KeyAction action);

// The action of a key press and, for PlaceColour, the position 1..8; nothing when none is ours.
struct KeyMatch {
    KeyAction action;
    int position = 0;
};
std::optional<KeyMatch> matchKey(const QKeyEvent &key);

// The first key of an entry, as a menu item shows it beside its text; empty when it has none.
QKeySequence keySequence(KeyAction action);
// Every key of an entry (first..last, then the alternate); none for an item alone.
QList<QKeySequence> keySequences(const KeyBinding &binding);
// "P pide una pista": the key's name and what it does, as players read them; empty for an
// item without a key.
QString keyLine(const KeyBinding &binding);
// Every key, one a line under the heading: the palette's tooltip and the "Teclado" list.
QString keysText();
// The heading alone, the title of that list's box.
QString keysHeading();

} // namespace cromadix
