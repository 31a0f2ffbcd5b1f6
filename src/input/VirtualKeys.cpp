/*
 * Translates Qt key codes and the keypad modifier into the platform's virtual-key codes declared
 * in vk, reading every key by its place on a US keyboard. Digits, letters and function keys are
 * computed from contiguous ranges. Keypad operators come from their own table, and everything else
 * from the common table, where a missing key yields 0.
 */
#include "input/VirtualKeys.h"

#include <unordered_map>

namespace tally {

namespace {

// Keys with the same code wherever they are; the keypad's own codes are looked up first.
const std::unordered_map<int, int>& commonKeys()
{
    static const std::unordered_map<int, int> keys{
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Print, 44},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_Meta, 91},
        {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},
        {Qt::Key_ScrollLock, 145},
        // Punctuation of the main block; a shifted sign is the key it is on.
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},
        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},
        {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
        // Shifted digits of the main row.
        {Qt::Key_ParenRight, 48},
        {Qt::Key_Exclam, 49},
        {Qt::Key_At, 50},
        {Qt::Key_NumberSign, 51},
        {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53},
        {Qt::Key_AsciiCircum, 54},
        {Qt::Key_Ampersand, 55},
        {Qt::Key_Asterisk, 56},
        {Qt::Key_ParenLeft, 57},
    };
    return keys;
}

// Operators whose keypad key has a code of its own; the keypad's digits are computed in
// virtualKeyCode instead.
const std::unordered_map<int, int>& keypadKeys()
{
    static const std::unordered_map<int, int> keys{
        {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, vk::KeypadMinus},
        {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
    };
    return keys;
}

int lookUp(const std::unordered_map<int, int>& keys, int qtKey)
{
    const auto found = keys.find(qtKey);
    // 0 stands for a key without a code, and virtualKeyCode passes it on as its result.
    return found == keys.end() ? 0 : found->second;
}

bool inRange(int key, int first, int last)
{
    // Both ends count, so Qt::Key_9 and Qt::Key_F24 fall inside their ranges.
    return key >= first && key <= last;
}

} // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Example: Qt::Key_5 gives 53 from the main row and 101 with Qt::KeypadModifier.
    if (inRange(qtKey, Qt::Key_0, Qt::Key_9))
        return (keypad ? vk::Keypad0 : vk::Digit0) + (qtKey - Qt::Key_0);
    if (inRange(qtKey, Qt::Key_A, Qt::Key_Z))
        return vk::A + (qtKey - Qt::Key_A);
    // Example: Qt::Key_F3 gives vk::F1 + 2, that is 114.
    if (inRange(qtKey, Qt::Key_F1, Qt::Key_F24))
        return vk::F1 + (qtKey - Qt::Key_F1);
    // Only with the keypad modifier: Qt::Key_Minus then gives vk::KeypadMinus, while from the main
    // row it falls through to 189, and Qt::Key_Asterisk falls through to 56, the shifted 8.
    if (keypad && keypadKeys().count(qtKey))
        return lookUp(keypadKeys(), qtKey);
    return lookUp(commonKeys(), qtKey);
}

} // namespace tally
