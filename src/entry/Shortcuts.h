#pragma once

#include <QString>

#include <Qt>

#include <vector>

namespace tally {

// Keys of the bet entry page, by the platform's virtual-key codes.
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
constexpr int F(int number) {
    return F1 + number - 1;
}
} // namespace vk

// A key of the entry box that is spoken while typed: a digit or the "-" between number and
// amount, on the main row or the keypad.
struct SpokenKey {
    int mainKey;
    int keypadKey;
    QString clip;
};

// A shortcut key row: the keys that choose one bet kind, the kind label, its row in the kind
// list and the clip that names it. replacedKeyCode, when not 0, stands in for the key code
// before anything else happens.
struct ShortcutKey {
    std::vector<int> keyCodes;
    QString kind;
    int kindRow;
    QString clip;
    int replacedKeyCode = 0;
};

const std::vector<SpokenKey>& spokenKeys();
// The clip spoken for a key while typing, or an empty text for a key that is not spoken.
QString spokenClip(int keyCode);

// The shortcut rows in the order they are tested.
const std::vector<ShortcutKey>& shortcutKeys();
// The first row whose keys include the key code, or nullptr.
const ShortcutKey* shortcutFor(int keyCode);

// The virtual-key code of a Qt key event, read as on a US keyboard: a shifted digit or "_" is
// still the key it is on. Keys from the keypad carry Qt::KeypadModifier. 0 for keys without one.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace tally
