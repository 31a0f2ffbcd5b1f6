#pragma once

#include "KillMarks.h"
#include "WriteKinds.h"

namespace tally::test {

// Where the writer stops to wait for its kill: inside the program's own write of the round,
// before the change to the book's files that the share of the last write's changes names (0
// stops before the first change, a share near 1 after the last one).
struct KillPoint {
    int round = 2;
    double share = 0;
};

// The writer, in a process of its own: runs the kind of write in a loop on the book, as the
// program would write it, marks where it stands, and stops at the kill point, where it writes a
// byte to stoppedPipe and waits for the kill. Never returns; ends the process with 1 when a write
// fails. Call once in a process, in which no connection has been opened yet.
[[noreturn]] void runWriter(const WriteKind& kind, const QString& book, const QString& password,
                            KillMarks& marks, const KillPoint& stop, int stoppedPipe);

} // namespace tally::test
