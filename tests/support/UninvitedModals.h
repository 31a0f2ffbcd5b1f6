#pragma once

namespace tally::test {

// Every window test runs with a guard against message boxes and modal windows no test asked for
// (UninvitedModals.cpp): a box of the program, where the test put none of its own in place of the
// real ones, fails the test at once; a modal window opened another way fails it when it is still
// open after this long with no test closing it (ms).
void setUndrivenModalLimit(int ms);

} // namespace tally::test
