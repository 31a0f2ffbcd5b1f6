#include "exposure/ExposurePage.h"

#include "data/ProgramState.h"

namespace tally {

ExposurePage::ExposurePage(QWidget* parent)
    : Page(QStringLiteral("คัดหวย"), parent)
{
    reloadAll();
}

void ExposurePage::reloadAll()
{
    rowCounts_.fill(0);
    try {
        for (const CategoryInfo& info : betCategories()) {
            rowCounts_[static_cast<size_t>(categoryIndex(info.category))] = static_cast<int>(
                conn()
                    .scalar(QStringLiteral("SELECT COUNT(DISTINCT numValue) FROM tblNumber "
                                           "WHERE updown = ? AND numType = ? AND num23 = ?"),
                            {info.updown ? 1 : 0, info.numType, info.num23})
                    .toLongLong());
        }
    } catch (const DbError&) {
    }
}

int ExposurePage::listRowCount(BetCategory category) const
{
    return rowCounts_.at(static_cast<size_t>(categoryIndex(category)));
}

} // namespace tally
