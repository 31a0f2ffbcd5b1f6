#pragma once

#include <functional>
#include <optional>

class QProgressBar;

namespace tally {

// The main window's shared progress bar while a list loads: shown from 0 to the row count,
// counted once per row up to its maximum, hidden and reset at the end (or when this object goes
// away early). Does nothing without a main window.
class ListProgress {
public:
    explicit ListProgress(int rowCount);
    ~ListProgress();
    ListProgress(const ListProgress&) = delete;
    ListProgress& operator=(const ListProgress&) = delete;

    void step();
    void finish();

private:
    int rowCount_;
    int done_ = 0;
    bool finished_ = false;
};

// What a load of the core reports its rows to (done 0 before the first row, then after each row):
// the first report puts the shared bar into `bar`, each one after steps it. Resetting `bar` puts
// the bar away when the load ends.
std::function<void(int done, int rowCount)> sharedBarSteps(std::optional<ListProgress>& bar);

// A window's own progress bar over a list: set from 0 to the row count when the list starts
// (done 0), then counted with each row up to its maximum. It keeps its last value.
void stepWindowProgress(QProgressBar& bar, int done, int rowCount);

// Both bars move every two percent of the rows and at the last row, not with each row: a bar
// repaints at once whenever its value changes.

} // namespace tally
