// Runs one kind of write in a loop on a book until it is killed (or has run its rounds), as the
// program would write it. Prints "ready" once the book is open and the writes begin.
#include "WriteKinds.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

using namespace tally;
using namespace tally::test;

namespace {
// Enough rounds to outlast any kill delay; the loop still ends by itself.
constexpr int kMaxRounds = 100000;
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const WriteKind* kind = args.size() == 4 ? findWriteKind(args[1]) : nullptr;
    if (!kind) {
        std::fprintf(stderr, "usage: kill_writer KIND BOOK PASSWORD\n");
        return 2;
    }
    try {
        auto db = Database::open(args[2], args[3]);
        std::printf("ready\n");
        std::fflush(stdout);
        for (int round = 1; round <= kMaxRounds; ++round)
            kind->writeRound(*db, round);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kill_writer: %s\n", error.what());
        return 1;
    }
    return 0;
}
