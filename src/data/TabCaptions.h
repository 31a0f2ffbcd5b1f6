#pragma once

#include <QString>

namespace tally {

// The captions of the bottom and top tabs over the category grids, with the side's total, as the
// bet entry page and the review show them.
QString bottomTabCaption(qint64 bottomTotal);
QString topTabCaption(qint64 topTotal);

} // namespace tally
