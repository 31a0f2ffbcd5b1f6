#pragma once

#include <Qt>

namespace tally {

// Keys by the platform's virtual-key codes, as the key-preview handlers of the pages see them.
namespace vk {
inline constexpr int Control = 17;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;
inline constexpr int A = 65;
inline constexpr int Keypad0 = 96;
inline constexpr int KeypadMinus = 109;
inline constexpr int F1 = 112;
inline constexpr int Minus = 189;
// Function key F1..F24.
constexpr int F(int number)
{
    return F1 + number - 1;
}
} // namespace vk

// The virtual-key code of a Qt key event, read as on a US keyboard: a shifted digit or "_" is
// still the key it is on. Keys from the keypad carry Qt::KeypadModifier. 0 for keys without one.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace tally
