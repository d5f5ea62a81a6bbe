#pragma once

#include "Text.h"

#include <QKeySequence>
#include <QString>

#include <optional>
#include <span>

class QKeyEvent;

namespace cromadix
{

// What a key of the board does.
enum class KeyAction {
    PlaceColour,   // the palette peg of that position into the row in play
    TakeBack,      // the rightmost colour of the row back to the palette
    Check,         // "Comprobar"
    Hint,          // "Pista"
    Pause,         // "Pausa": the clock still and the board hidden
    ToggleSymbols, // the colour symbols on or off
    Help,          // the help window
    OpenMenu,      // the board's context menu
};

// One key of the board: the keys that do it (first..last, the digits being one entry; also
// `alternate`), the modifier it needs, and how players read it. Every place that knows a key
// (the key switch, the menu's shortcuts, the palette's tooltip, the "Teclado" list) reads it
// here, so a key is added or changed in this table alone.
struct KeyBinding {
    KeyAction action;
    Qt::Key first;
    Qt::Key last;
    Qt::Key alternate;
    Qt::KeyboardModifier modifier; // needed; Shift is otherwise ignored (a keypad or a layout)
    const texts::Text *name;
    const texts::Text *does;
};

std::span<const KeyBinding> keyTable();
const KeyBinding &keyBinding(KeyAction action);

// The action of a key press and, for PlaceColour, the position 1..8; nothing when none is ours.
struct KeyMatch {
    KeyAction action;
    int position = 0;
};
std::optional<KeyMatch> matchKey(const QKeyEvent &key);

// The shortcut a menu item shows beside it.
QKeySequence keySequence(KeyAction action);
// "P pide una pista": the key's name and what it does, as players read them.
QString keyLine(const KeyBinding &binding);
// Every key, one a line under the heading: the palette's tooltip and the "Teclado" list.
QString keysText();

} // namespace cromadix
