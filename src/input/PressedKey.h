#pragma once

#include <Qt>

namespace tally {

// A key as the user presses it, whatever character it types: a shifted digit or sign is the key
// it is on (as on a US keyboard), and a key of the keypad says so, since the keypad's digits and
// signs are keys of their own.
struct PressedKey {
    Qt::Key key = Qt::Key_unknown;
    bool onKeypad = false;

    bool operator==(const PressedKey&) const = default;
};

// The key of a key event. Keys from the keypad carry Qt::KeypadModifier. A letter of another
// keyboard layout (a Thai letter) has no place known here: Qt::Key_unknown.
PressedKey pressedKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace tally
