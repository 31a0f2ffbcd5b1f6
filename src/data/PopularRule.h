#pragma once

#include <QtGlobal>

namespace tally {

// What a line on a popular number counts and pays: half the amount, a half baht rounded away
// from zero as the money format shows it (75 gives 38).
qint64 popularHalf(qint64 amount);

} // namespace tally
