#include "data/PopularRule.h"

#include "data/Money.h"

namespace tally {

qint64 popularHalf(qint64 amount)
{
    return percentOf(amount, 50);
}

} // namespace tally
