#pragma once

namespace tally {

// Where the focus goes on the result check's seventeen one-digit boxes (numbered from 0 in the
// boxes' order, Winners.h), so that the winning digits are typed in one run.

// The box that has the focus after a key pressed in the box. Any key but Enter, typed or refused,
// moves on to the next box, from a number's last box to the first box of the next number; Enter
// moves on within a number but stays in its last box; the last box of all keeps the focus.
int boxAfterKey(int box, bool enter);

// Whether the box holds the last digit of its number.
bool isLastDigitOfNumber(int box);

} // namespace tally
