#include "entry/Shortcuts.h"

#include <algorithm>
#include <unordered_map>

namespace tally {

namespace {

QString digitClip(int digit) {
    return QString::number(digit) + QStringLiteral(".mp3");
}

std::vector<SpokenKey> makeSpokenKeys() {
    std::vector<SpokenKey> keys;
    for (int digit = 1; digit <= 9; ++digit)
        keys.push_back({vk::Digit0 + digit, vk::Keypad0 + digit, digitClip(digit)});
    keys.push_back({vk::Digit0, vk::Keypad0, digitClip(0)});
    keys.push_back({vk::Minus, vk::KeypadMinus, QStringLiteral("money.mp3")});
    return keys;
}

// Keys with the same code wherever they are; the keypad's own codes are looked up first.
const std::unordered_map<int, int>& commonKeys() {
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

const std::unordered_map<int, int>& keypadKeys() {
    static const std::unordered_map<int, int> keys{
        {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, vk::KeypadMinus},
        {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
    };
    return keys;
}

int lookUp(const std::unordered_map<int, int>& keys, int qtKey) {
    const auto found = keys.find(qtKey);
    return found == keys.end() ? 0 : found->second;
}

bool inRange(int key, int first, int last) {
    return key >= first && key <= last;
}

} // namespace

const std::vector<SpokenKey>& spokenKeys() {
    static const std::vector<SpokenKey> keys = makeSpokenKeys();
    return keys;
}

QString spokenClip(int keyCode) {
    for (const SpokenKey& key : spokenKeys()) {
        if (keyCode == key.mainKey || keyCode == key.keypadKey)
            return key.clip;
    }
    return {};
}

const std::vector<ShortcutKey>& shortcutKeys() {
    using namespace vk;
    static const std::vector<ShortcutKey> keys{
        {{Up, F(1)}, QStringLiteral("บน"), 1, QStringLiteral("up.mp3")},
        {{Left, F(2)}, QStringLiteral("วิ่งบน"), 4, QStringLiteral("runup.mp3")},
        {{Right, F(6)}, QStringLiteral("วิ่งล่าง"), 5, QStringLiteral("rundown.mp3")},
        {{Down, F(5)}, QStringLiteral("ล่าง"), 3, QStringLiteral("down.mp3")},
        {{End, Control}, QStringLiteral("โต๊ด"), 2, QStringLiteral("tod.mp3")},
        {{PageUp, F(3)}, QStringLiteral("กลับบน"), 6, QStringLiteral("kup.mp3")},
        {{PageDown, F(7)}, QStringLiteral("กลับล่าง"), 7, QStringLiteral("kdown.mp3")},
        {{Delete, F(9)}, QStringLiteral("ตรง+โต๊ด"), 9, QStringLiteral("tongtod.mp3")},
        {{Home, F(10)}, QStringLiteral("บน+ล่าง"), 10, QStringLiteral("updown.mp3"), A},
        {{F(4)}, QStringLiteral("19 ประตู (บน)"), 12, QStringLiteral("19up.mp3")},
        {{F(8)}, QStringLiteral("19 ประตู (ล่าง)"), 15, QStringLiteral("19down.mp3")},
        {{F(11)}, QStringLiteral("00-99 (บน)"), 13, QStringLiteral("0099up.mp3")},
        {{F(12)}, QStringLiteral("00-99 (ล่าง)"), 16, QStringLiteral("0099down.mp3")},
    };
    return keys;
}

const ShortcutKey* shortcutFor(int keyCode) {
    const auto& keys = shortcutKeys();
    const auto found = std::find_if(keys.begin(), keys.end(), [keyCode](const ShortcutKey& key) {
        return std::find(key.keyCodes.begin(), key.keyCodes.end(), keyCode) != key.keyCodes.end();
    });
    return found == keys.end() ? nullptr : &*found;
}

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (inRange(qtKey, Qt::Key_0, Qt::Key_9))
        return (keypad ? vk::Keypad0 : vk::Digit0) + (qtKey - Qt::Key_0);
    if (inRange(qtKey, Qt::Key_A, Qt::Key_Z))
        return vk::A + (qtKey - Qt::Key_A);
    if (inRange(qtKey, Qt::Key_F1, Qt::Key_F24))
        return vk::F1 + (qtKey - Qt::Key_F1);
    if (keypad && keypadKeys().count(qtKey))
        return lookUp(keypadKeys(), qtKey);
    return lookUp(commonKeys(), qtKey);
}

} // namespace tally
