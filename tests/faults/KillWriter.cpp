#include "KillWriter.h"

#include "FileChanges.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include <unistd.h>

namespace tally::test {

namespace {

// The writer's state, for the engine's file hook, which takes no argument.
KillMarks* marks = nullptr;
KillPoint stop;
qint64 stopChange = -1;
int stoppedPipe = -1;

[[noreturn]] void waitForKill()
{
    if (::write(stoppedPipe, "s", 1) != 1)
        std::_Exit(1);
    // The driver kills at once; the end here only keeps a writer whose driver died from staying.
    std::this_thread::sleep_for(std::chrono::minutes(1));
    std::_Exit(3);
}

void beforeFileChange()
{
    if (marks->inWrite == 0)
        return;
    if (marks->round == stop.round && marks->changes == stopChange)
        waitForKill();
    ++marks->changes;
}

void markedWrite(const std::function<void()>& write)
{
    marks->changes = 0;
    if (marks->round == stop.round)
        stopChange = static_cast<qint64>(stop.share * static_cast<double>(marks->lastWrite + 1));
    marks->inWrite = 1;
    write();
    if (marks->round == stop.round)
        waitForKill(); // the write made fewer changes than the last one
    marks->lastWrite = marks->changes.load();
    marks->inWrite = 0;
}

} // namespace

void runWriter(const WriteKind& kind, const QString& book, const QString& password, KillMarks& shared,
               const KillPoint& point, int stoppedAt)
{
    marks = &shared;
    stop = point;
    stoppedPipe = stoppedAt;
    try {
        watchFileChanges(beforeFileChange);
        auto db = Database::open(book, password);
        for (int round = 1; round <= stop.round; ++round) {
            marks->round = round;
            kind.writeRound(*db, round, markedWrite);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kill writer: %s\n", error.what());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace tally::test
