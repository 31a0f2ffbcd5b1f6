#pragma once

#include "data/Database.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tally::test {

// Runs the program's own write of a round: the kill test marks where it starts and ends.
using ProgramWrite = std::function<void(const std::function<void()>& write)>;
// Runs the write and marks nothing.
void runWrite(const std::function<void()>& write);

// One kind of write that the kill test interrupts. A new kind is one more entry in writeKinds():
// how to ready a new book for it, one round of its writes, and what a whole book looks like.
// Every round writes values of its own in every field, each unlike the round before's, so that a
// write torn between two rounds shows.
struct WriteKind {
    QString name;
    // Readies a new book for the rounds (rows the writes need, such as their customers).
    std::function<void(Database&)> prepare;
    // One round, numbered from 1: the rows the program's write needs, written first in a
    // transaction of their own, then the program's write, run through write. Throws when a write
    // fails.
    std::function<void(Database&, int round, const ProgramWrite& write)> writeRound;
    // What is wrong with the book after the writer was killed at any moment; nothing when every
    // write stands wholly or not at all.
    std::function<std::optional<QString>(const Database&)> check;
    // How many writes stand in a consistent book (the transactions of the rounds), to show where
    // the kills fell.
    std::function<qint64(const Database&)> writesStanding;
};

const std::vector<WriteKind>& writeKinds();
const WriteKind* findWriteKind(const QString& name);

} // namespace tally::test
