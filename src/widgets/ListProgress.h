#pragma once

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

} // namespace tally
