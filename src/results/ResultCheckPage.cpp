#include "results/ResultCheckPage.h"

namespace tally {

ResultCheckPage::ResultCheckPage(QWidget* parent)
    : Page(QStringLiteral("ตรวจหวย"), parent)
{
}

} // namespace tally
