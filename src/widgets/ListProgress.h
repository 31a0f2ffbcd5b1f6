#pragma once

class QProgressBar;

namespace tally {

// The main window's shared progress bar while a list loads: shown from 0 to the row count,
// stepped once per row while below its maximum, hidden and reset at the end (or when this
// object goes away early). Does nothing without a main window.
class ListProgress {
public:
    explicit ListProgress(int rowCount);
    ~ListProgress();
    ListProgress(const ListProgress&) = delete;
    ListProgress& operator=(const ListProgress&) = delete;

    void step();
    void finish();

private:
    bool finished_ = false;
};

// A window's own progress bar over a list: set from 0 to the row count when the list starts
// (done 0), then stepped once per row while below its maximum. It keeps its last value.
void stepWindowProgress(QProgressBar& bar, int done, int rowCount);

} // namespace tally
