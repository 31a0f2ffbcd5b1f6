#include "widgets/ListProgress.h"

#include "widgets/PageHost.h"

#include <QProgressBar>

#include <algorithm>

namespace tally {

namespace {

constexpr int kStepsPerBar = 50;

void showRowsDone(QProgressBar& bar, int done, int rowCount)
{
    const int step = std::max(1, rowCount / kStepsPerBar);
    if (done == rowCount || done - bar.value() >= step)
        bar.setValue(done);
}

} // namespace

ListProgress::ListProgress(int rowCount)
    : rowCount_(rowCount)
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
    done_ = std::min(done_ + 1, rowCount_);
    if (QProgressBar* bar = pageHost().sharedProgressBar())
        showRowsDone(*bar, done_, rowCount_);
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

std::function<void(int done, int rowCount)> sharedBarSteps(std::optional<ListProgress>& bar)
{
    return [&bar](int, int rowCount) {
        if (bar)
            bar->step();
        else
            bar.emplace(rowCount);
    };
}

void stepWindowProgress(QProgressBar& bar, int done, int rowCount)
{
    if (done == 0) {
        bar.setRange(0, rowCount);
        bar.setValue(0);
    } else {
        showRowsDone(bar, std::min(done, rowCount), rowCount);
    }
}

} // namespace tally
