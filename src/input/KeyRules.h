#pragma once

#include "input/TypedChar.h"

#include <QtGlobal>

namespace tally {

// The numeric boxes' key rules: digits, Backspace and Enter pass.
bool passesDigitsOnly(TypedChar typed);
// The bet entry box also takes "-".
bool passesDigitsOrMinus(TypedChar typed);
// Whether a combo box whose text is textLength long still takes the key under maxLength:
// at the limit only Backspace goes through, whatever is selected.
bool comboTakesKey(qsizetype textLength, int maxLength, TypedChar typed);

} // namespace tally
