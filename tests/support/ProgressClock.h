#pragma once

#include "widgets/ListProgress.h"

#include <QPointer>
#include <QProgressBar>

namespace tally::test {

// The clock that paces the bar while this lives, in place of the steady clock: set by hand
// through `now`, or moved a frame on at each reading, as if each row took a frame to load so that
// the bar shows every row it may.
class ProgressClock {
public:
    enum Pace { ByHand, FrameEachReading };

    explicit ProgressClock(QProgressBar& bar, Pace pace = ByHand)
        : bar_(&bar)
    {
        setPaceClock(bar, [this, pace] {
            if (pace == FrameEachReading)
                now += kScreenFrameMs;
            return now;
        });
    }
    ~ProgressClock()
    {
        if (bar_)
            setPaceClock(*bar_, {});
    }
    ProgressClock(const ProgressClock&) = delete;
    ProgressClock& operator=(const ProgressClock&) = delete;

    qint64 now = 0;

private:
    QPointer<QProgressBar> bar_;
};

} // namespace tally::test
