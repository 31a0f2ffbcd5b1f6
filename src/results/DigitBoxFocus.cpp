#include "results/DigitBoxFocus.h"

#include "results/Winners.h"

namespace tally {

bool isLastDigitOfNumber(int box)
{
    // The top number and the four bottom three-digit numbers take three boxes each; the
    // two-digit bottom number the last two.
    constexpr int kLastDigits[] = {2, 5, 8, 11, 14, kDigitBoxCount - 1};
    for (const int last : kLastDigits) {
        if (box == last)
            return true;
    }
    return false;
}

int boxAfterKey(int box, bool enter)
{
    if (box >= kDigitBoxCount - 1 || (enter && isLastDigitOfNumber(box)))
        return box;
    return box + 1;
}

} // namespace tally
