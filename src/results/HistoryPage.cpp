#include "results/HistoryPage.h"

namespace tally {

HistoryPage::HistoryPage(QWidget* parent)
    : Page(QStringLiteral("ข้อมูลย้อนหลัง"), parent)
{
}

} // namespace tally
