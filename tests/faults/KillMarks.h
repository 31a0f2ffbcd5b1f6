#pragma once

#include <QtGlobal>

#include <atomic>

namespace tally::test {

// Where the writer of the kill test stands, in memory it shares with the driver: the writer marks
// each step, and the driver reads the marks after the kill, as they were when the writer died.
struct KillMarks {
    std::atomic<qint64> round{0};     // the round being written, from 1
    std::atomic<qint64> inWrite{0};   // 1 from the start to the end of the program's own write
    std::atomic<qint64> changes{0};   // file changes the running write has made so far
    std::atomic<qint64> lastWrite{0}; // file changes the last finished write made
};
static_assert(std::atomic<qint64>::is_always_lock_free, "the marks are shared between processes");

} // namespace tally::test
