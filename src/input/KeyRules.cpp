/*
 * Plain predicates over a TypedChar and a text length, with no widget or message, on which the
 * input helpers base their key filters.
 */
#include "input/KeyRules.h"

namespace tally {

bool passesDigitsOnly(TypedChar typed)
{
    return typed.isAsciiDigit() || typed == Qt::Key_Backspace || typed == Qt::Key_Return;
}

bool passesDigitsOrMinus(TypedChar typed)
{
    return passesDigitsOnly(typed) || typed == TypedChar(U'-');
}

bool comboTakesKey(qsizetype textLength, int maxLength, TypedChar typed)
{
    return textLength < maxLength || typed == Qt::Key_Backspace;
}

} // namespace tally
