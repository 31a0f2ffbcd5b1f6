#include "input/KeyRules.h"

namespace tally {

bool passesDigitsOnly(int keyAscii)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == kKeyBackspace || keyAscii == kKeyEnter;
}

bool passesDigitsOrMinus(int keyAscii)
{
    return passesDigitsOnly(keyAscii) || keyAscii == kKeyMinus;
}

bool comboTakesKey(qsizetype textLength, int maxLength, int keyAscii)
{
    return textLength < maxLength || keyAscii == kKeyBackspace;
}

} // namespace tally
