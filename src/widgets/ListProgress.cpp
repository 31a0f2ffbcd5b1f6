#include "widgets/ListProgress.h"

#include "widgets/PageHost.h"

#include <QProgressBar>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tally {

namespace {

constexpr int kStepsPerBar = 50;

// A clock given to a bar, kept as its child so that it goes with the bar.
class BarPaceClock final : public QObject {
public:
    BarPaceClock(QProgressBar& bar, PaceClock given)
        : QObject(&bar)
        , clock(std::move(given))
    {
    }
    const PaceClock clock;
};

BarPaceClock* givenClock(const QProgressBar& bar)
{
    for (QObject* child : bar.children()) {
        if (auto* given = dynamic_cast<BarPaceClock*>(child))
            return given;
    }
    return nullptr;
}

qint64 nowMs(const QProgressBar& bar)
{
    const BarPaceClock* given = givenClock(bar);
    return given ? given->clock() : steadyClockMs();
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
    const qint64 now = nowMs(bar);
    if (now - lastMove >= kScreenFrameMs) {
        bar.setValue(done);
        lastMove = now;
    } else if (last) {
        setQuietly(bar, done, rowCount);
    }
}

} // namespace

qint64 steadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void setPaceClock(QProgressBar& bar, PaceClock clock)
{
    delete givenClock(bar);
    if (clock)
        new BarPaceClock(bar, std::move(clock));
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
    if (QProgressBar* bar = pageHost().sharedProgressBar()) {
        lastMove_ = nowMs(*bar);
        setQuietly(*bar, 0, rowCount);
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
            lastMove = nowMs(bar);
        } else {
            showRowsDone(bar, std::min(done, rowCount), rowCount, lastMove);
        }
    };
}

} // namespace tally
