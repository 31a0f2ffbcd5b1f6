#include "input/PressedKey.h"

#include <unordered_map>

namespace tally {

namespace {

// The signs a shifted key of the main block types, and the key each is on.
const std::unordered_map<int, Qt::Key>& shiftedSigns()
{
    static const std::unordered_map<int, Qt::Key> signs{
        {Qt::Key_ParenRight, Qt::Key_0},
        {Qt::Key_Exclam, Qt::Key_1},
        {Qt::Key_At, Qt::Key_2},
        {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4},
        {Qt::Key_Percent, Qt::Key_5},
        {Qt::Key_AsciiCircum, Qt::Key_6},
        {Qt::Key_Ampersand, Qt::Key_7},
        {Qt::Key_Asterisk, Qt::Key_8},
        {Qt::Key_ParenLeft, Qt::Key_9},
        {Qt::Key_Colon, Qt::Key_Semicolon},
        {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_Less, Qt::Key_Comma},
        {Qt::Key_Underscore, Qt::Key_Minus},
        {Qt::Key_Greater, Qt::Key_Period},
        {Qt::Key_Question, Qt::Key_Slash},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
        {Qt::Key_Bar, Qt::Key_Backslash},
        {Qt::Key_BraceRight, Qt::Key_BracketRight},
        {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
    };
    return signs;
}

// Qt names the keys without a character from 0x01000000 on; below that a key is the character
// it types, and only those of a US keyboard have a known place.
bool isKnownKey(int qtKey)
{
    const bool usCharacter = qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde;
    const bool namedKey = qtKey >= Qt::Key_Escape && qtKey < Qt::Key_unknown;
    return usCharacter || namedKey;
}

} // namespace

PressedKey pressedKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (!isKnownKey(qtKey))
        return {};
    const bool onKeypad = modifiers.testFlag(Qt::KeypadModifier);
    if (!onKeypad) {
        const auto sign = shiftedSigns().find(qtKey);
        if (sign != shiftedSigns().end())
            return {sign->second, false};
    }
    return {static_cast<Qt::Key>(qtKey), onKeypad};
}

} // namespace tally
