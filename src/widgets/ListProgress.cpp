#include "widgets/ListProgress.h"

#include "widgets/PageHost.h"

#include <QProgressBar>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tally {

namespace {

constexpr int kStepsPerBar = 50;

std::function<qint64()>& testClock()
{
    static std::function<qint64()> current;
    return current;
}

qint64 nowMs()
{
    if (testClock())
        return testClock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Sets a bar's value and range where nobody could see them sooner than the window's next paint:
// a bar repaints there and then whenever its value changes, and a load of small lists would pay
// for a repaint at the start and at the end of each.
void setQuietly(QProgressBar& bar, int value, int maximum)
{
    bar.setUpdatesEnabled(false);
    bar.setValue(value);
    bar.setMinimum(0);
    bar.setMaximum(maximum);
    bar.setUpdatesEnabled(true); // drawn with the window's next paint
}

// Each move repaints the bar there and then, so a load that outpaces the screen pays for moves
// nobody sees. The clock is read only once the rows allow a move; the last row is always shown,
// at once where a frame has passed since the bar last moved.
void showRowsDone(QProgressBar& bar, int done, int rowCount, qint64& lastMove)
{
    const bool last = done == rowCount;
    if (!last && done - bar.value() < std::max(1, rowCount / kStepsPerBar))
        return;
    const qint64 now = nowMs();
    if (now - lastMove >= kScreenFrameMs) {
        bar.setValue(done);
        lastMove = now;
    } else if (last) {
        setQuietly(bar, done, rowCount);
    }
}

} // namespace

void setProgressClock(std::function<qint64()> clock)
{
    testClock() = std::move(clock);
}

ListProgress::ListProgress(int rowCount)
{
    if (QProgressBar* bar = pageHost().sharedProgressBar())
        bar->setVisible(true);
    restart(rowCount);
}

void ListProgress::restart(int rowCount)
{
    rowCount_ = rowCount;
    done_ = 0;
    lastMove_ = nowMs();
    if (QProgressBar* bar = pageHost().sharedProgressBar())
        setQuietly(*bar, 0, rowCount);
}

ListProgress::~ListProgress()
{
    finish();
}

void ListProgress::step()
{
    done_ = std::min(done_ + 1, rowCount_);
    if (QProgressBar* bar = pageHost().sharedProgressBar())
        showRowsDone(*bar, done_, rowCount_, lastMove_);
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

std::function<void(int done, int rowCount)> windowBarSteps(QProgressBar& bar)
{
    return [&bar, lastMove = qint64{0}](int done, int rowCount) mutable {
        if (done == 0) {
            setQuietly(bar, 0, rowCount);
            lastMove = nowMs();
        } else {
            showRowsDone(bar, std::min(done, rowCount), rowCount, lastMove);
        }
    };
}

} // namespace tally
