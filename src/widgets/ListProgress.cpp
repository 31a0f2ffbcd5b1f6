#include "widgets/ListProgress.h"

#include "widgets/PageHost.h"

#include <QProgressBar>

namespace tally {

ListProgress::ListProgress(int rowCount)
{
    if (QProgressBar* bar = pageHost().sharedProgressBar()) {
        bar->setVisible(true);
        bar->setValue(0);
        bar->setMinimum(0);
        bar->setMaximum(rowCount);
    }
}

ListProgress::~ListProgress()
{
    finish();
}

void ListProgress::step()
{
    QProgressBar* bar = pageHost().sharedProgressBar();
    if (bar && bar->value() < bar->maximum())
        bar->setValue(bar->value() + 1);
}

void ListProgress::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (QProgressBar* bar = pageHost().sharedProgressBar()) {
        bar->setVisible(false);
        bar->setValue(0);
    }
}

void stepWindowProgress(QProgressBar& bar, int done, int rowCount)
{
    if (done == 0) {
        bar.setRange(0, rowCount);
        bar.setValue(0);
    } else if (bar.value() < bar.maximum()) {
        bar.setValue(bar.value() + 1);
    }
}

} // namespace tally
