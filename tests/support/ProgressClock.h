#pragma once

#include "widgets/ListProgress.h"

namespace tally::test {

// The clock the progress bars read while this lives, in place of the steady clock: set by hand
// through `now`, or moved a frame on at each reading, as if each row took a frame to load so that
// a bar shows every row it may.
class ProgressClock {
public:
    enum Pace { ByHand, FrameEachReading };

    explicit ProgressClock(Pace pace = ByHand)
    {
        setProgressClock([this, pace] {
            if (pace == FrameEachReading)
                now += kScreenFrameMs;
            return now;
        });
    }
    ~ProgressClock() { setProgressClock({}); }
    ProgressClock(const ProgressClock&) = delete;
    ProgressClock& operator=(const ProgressClock&) = delete;

    qint64 now = 0;
};

} // namespace tally::test
