#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class QProgressBar;

namespace tally {

// One frame of a 60 Hz screen: a bar or a window that moves more often is never seen to.
inline constexpr qint64 kScreenFrameMs = 16;

// The main window's shared progress bar while a list loads: shown from 0 to the row count,
// counted once per row up to its maximum, hidden and reset at the end (or when this object goes
// away early). Does nothing without a main window.
class ListProgress {
public:
    explicit ListProgress(int rowCount);
    ~ListProgress();
    ListProgress(const ListProgress&) = delete;
    ListProgress& operator=(const ListProgress&) = delete;

    // The next list of the same load: the bar, still shown, counts its rows from 0.
    void restart(int rowCount);
    void step();
    void finish();

private:
    int rowCount_ = 0;
    int done_ = 0;
    qint64 lastMove_ = 0;
    bool finished_ = false;
};

// What a load of the core reports its rows to (done 0 before the first row, then after each row):
// the first report puts the shared bar into `bar`, each one after steps it. Resetting `bar` puts
// the bar away when the load ends.
std::function<void(int done, int rowCount)> sharedBarSteps(std::optional<ListProgress>& bar);

// What a load reports its rows to when a window shows them on its own progress bar: each list
// (done 0) sets the bar from 0 to its row count, each row after counts it up to its maximum. The
// bar keeps its last value. Make one for each load: it remembers when the bar last moved.
std::function<void(int done, int rowCount)> windowBarSteps(QProgressBar& bar);

// Both bars move at the last row, and before it at most once per screen frame and once per two
// percent of the rows, not with each row: a bar repaints at once whenever its value changes. A
// list's start, and its last row within a frame of the bar's last move, are drawn with the
// window's next paint instead. The frames are read on the bar's pace clock: milliseconds on a
// steady clock, unless the bar was given another (a test's, moved by hand).
using PaceClock = std::function<qint64()>;
qint64 steadyClockMs();
// The bar keeps the clock while it lives; an empty one gives it the steady clock back.
void setPaceClock(QProgressBar& bar, PaceClock clock);

} // namespace tally
