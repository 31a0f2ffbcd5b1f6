/*
 * Turns a TypedChar back into text, or into the Qt key that would type it.
 */
#include "input/TypedChar.h"

namespace tally {

QString TypedChar::text() const
{
    return isSwallowed() ? QString() : QString::fromUcs4(&character_, 1);
}

Qt::Key TypedChar::key() const
{
    for (const Qt::Key editing : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape}) {
        if (*this == editing)
            return editing;
    }
    if (character_ >= U'a' && character_ <= U'z')
        return static_cast<Qt::Key>(character_ - U'a' + U'A');
    return character_ < 0x80 ? static_cast<Qt::Key>(character_) : Qt::Key_unknown;
}

} // namespace tally
