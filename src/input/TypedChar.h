#pragma once

#include <QString>
#include <Qt>

namespace tally {

// A key typed into a box, as the box's key-press handlers see it: the character it types. Enter,
// Backspace and Escape type the control characters CR, BS and ESC, Ctrl with a letter its control
// character (Ctrl+C is U+0003). A handler may swallow the key, so that the box never gets it, or
// replace it with another character.
class TypedChar {
public:
    // A key swallowed.
    constexpr TypedChar() = default;
    constexpr explicit TypedChar(char32_t character)
        : character_(character)
    {
    }
    // Enter (Qt::Key_Return or Qt::Key_Enter), Backspace or Escape; any other key types nothing.
    constexpr TypedChar(Qt::Key key)
        : character_(characterOf(key))
    {
    }

    constexpr char32_t unicode() const { return character_; }
    QString text() const;
    constexpr bool isSwallowed() const { return character_ == 0; }
    constexpr void swallow() { character_ = 0; }
    constexpr bool isAsciiDigit() const { return character_ >= U'0' && character_ <= U'9'; }
    // The key that types the character: Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, the
    // key of an ASCII character (of a letter its capital); Qt::Key_unknown for any other.
    Qt::Key key() const;

    friend constexpr bool operator==(TypedChar, TypedChar) = default;

private:
    static constexpr char32_t characterOf(Qt::Key key)
    {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return U'\r';
        case Qt::Key_Backspace:
            return U'\b';
        case Qt::Key_Escape:
            return U'\x1b';
        default:
            return 0;
        }
    }

    char32_t character_ = 0;
};

} // namespace tally
