// The long fuzz of the entry rules: makes LINES hostile entry lines from SEED, tries each under
// every row of the kind list, and prints the counts. Ends with 1 when an accepted line broke a rule.
//   entry_fuzz LINES SEED
#include "EntryFuzz.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool linesOk = false, seedOk = false;
    const qint64 lines = args.value(1).toLongLong(&linesOk);
    const quint32 seed = args.value(2).toUInt(&seedOk);
    if (args.size() != 3 || !linesOk || !seedOk) {
        std::fprintf(stderr, "usage: entry_fuzz LINES SEED\n");
        return 2;
    }
    const tally::test::FuzzCounts counts = tally::test::fuzzEntryRules(seed, lines);
    std::printf("seed %u: %s\n", seed, qPrintable(tally::test::describe(counts)));
    return counts.notDigits + counts.otherBreaks == 0 ? 0 : 1;
}
