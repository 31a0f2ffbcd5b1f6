/*
 * Construction and FReLoad both set module1().SelUpDown and zero the eight row counts that
 * listRowCount reads by index.
 */
#include "exposure/Form3.h"

#include "data/Module1.h"

namespace tally {

Form3::Form3(QWidget* parent)
    : Page(QStringLiteral("คัดหวย"), parent)
{
    FReLoad();
}

void Form3::FReLoad()
{
    module1().SelUpDown = true;
    rowCounts_.fill(0);
}

int Form3::listRowCount(int category) const
{
    return rowCounts_.at(static_cast<size_t>(category));
}

} // namespace tally
