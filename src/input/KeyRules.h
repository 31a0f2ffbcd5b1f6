#pragma once

#include <QtGlobal>

namespace tally {

// Character codes as a key-press handler sees them.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyMinus = 45;

// The numeric boxes' key rules: digits, Backspace and Enter pass.
bool passesDigitsOnly(int keyAscii);
// The bet entry box also takes "-".
bool passesDigitsOrMinus(int keyAscii);
// Whether a combo box whose text is textLength long still takes the key under maxLength:
// at the limit only Backspace goes through, whatever is selected.
bool comboTakesKey(qsizetype textLength, int maxLength, int keyAscii);

} // namespace tally
