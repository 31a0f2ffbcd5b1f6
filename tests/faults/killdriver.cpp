// The kill test: for each kind of write, a writer process forked from the driver runs it in a
// loop on a fresh copy of a book and is killed with SIGKILL inside the program's own write of a
// random round, after a random share of the changes that write makes to the book's files. The book
// must then open with its key, pass the engine's integrity check and hold each write wholly or not
// at all. Whether a kill fell inside the program's write is read from the writer's marks as they
// were when it died. Prints the counts per kind and ends with 1 when any book was left
// inconsistent, a trial could not run, or fewer than half the kills of a kind fell inside.
//
//   kill_driver [--kinds save,close,clear] [--trials N] [--seed S] [--rounds R] [--list]
#include "KillWriter.h"
#include "data/Book.h"
#include "support/ForkedChild.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

#include <sys/mman.h>
#include <sys/wait.h>

using namespace tally;
using namespace tally::test;

namespace {

// A raw key: the book opens without deriving its key from a password, so that a trial takes
// milliseconds; the pages are enciphered all the same.
const QString kPassword =
    QStringLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'");

// The trial books live in memory where the system has a folder there: a kill leaves the files as
// the kernel holds them, on a disk or not, and the disk's syncs would only slow each trial down.
QString trialFolderTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + QStringLiteral("/kill_driver-XXXXXX");
}

// The longest a writer may take to reach its stop.
constexpr int kStopTimeoutMs = 60000;

// A range of numbers seen, shown as "least to most".
struct Span {
    qint64 least = -1;
    qint64 most = -1;
    void add(qint64 value)
    {
        least = least < 0 ? value : std::min(least, value);
        most = std::max(most, value);
    }
};

struct Counts {
    int trials = 0;
    int insideWrite = 0; // the writer died inside the program's own write
    int consistent = 0;
    int inconsistent = 0;
    int notRun = 0;
    Span changesBefore;  // file changes the write had made when the kill fell
    Span writesStanding; // in the consistent books
    QStringList problems;

    bool failed() const { return inconsistent > 0 || notRun > 0 || 2 * insideWrite < trials; }
};

// Where a kill fell, as the writer's marks held it when the writer died.
struct Kill {
    bool inside = false;
    qint64 changesBefore = 0;
};

// What is wrong with the book after the kill, or nothing; counts its writes when it is whole.
std::optional<QString> examine(const WriteKind& kind, const QString& book, Counts& counts)
{
    try {
        auto db = Database::open(book, kPassword);
        QStringList integrity;
        for (const Row& row : db->select(QStringLiteral("PRAGMA integrity_check")))
            integrity << row.text(u"integrity_check");
        if (integrity != QStringList{QStringLiteral("ok")})
            return QStringLiteral("integrity check: ") + integrity.join(QStringLiteral("; "));
        if (const std::optional<QString> problem = kind.check(*db))
            return problem;
        counts.writesStanding.add(kind.writesStanding(*db));
        return std::nullopt;
    } catch (const DbError& error) {
        return QStringLiteral("cannot read the book: ") + error.message();
    }
}

// The marks, in memory the forked writer shares.
KillMarks& sharedMarks()
{
    void* memory =
        mmap(nullptr, sizeof(KillMarks), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("no shared memory for the kill marks");
    return *new (memory) KillMarks;
}

class Driver {
public:
    Driver(quint32 seed, int lastRound)
        : random_(seed)
        , lastRound_(lastRound)
        , marks_(sharedMarks())
    {
    }

    Counts run(const WriteKind& kind, int trials)
    {
        Counts counts;
        const QString original = folder_.filePath(kind.name + QStringLiteral(".VDB"));
        kind.prepare(*createBook(original, kPassword));
        for (int i = 0; i < trials; ++i)
            trial(kind, original, counts);
        return counts;
    }

private:
    void trial(const WriteKind& kind, const QString& original, Counts& counts)
    {
        ++counts.trials;
        const QString book = folder_.filePath(QStringLiteral("trial.VDB"));
        QFile::remove(book);
        QFile::remove(book + QStringLiteral("-journal"));
        QFile::copy(original, book);
        // From round 2 on, so that the writer knows how many changes a write makes.
        const KillPoint point{2 + random_.bounded(lastRound_ - 1), random_.generateDouble()};
        const std::optional<Kill> kill = killAt(kind, book, point);
        if (!kill) {
            ++counts.notRun;
            return;
        }
        if (kill->inside) {
            ++counts.insideWrite;
            counts.changesBefore.add(kill->changesBefore);
        }
        if (const std::optional<QString> problem = examine(kind, book, counts)) {
            ++counts.inconsistent;
            if (counts.problems.size() < 5)
                counts.problems << QStringLiteral("trial %1 (round %2): %3")
                                       .arg(counts.trials)
                                       .arg(point.round)
                                       .arg(*problem);
        } else {
            ++counts.consistent;
        }
    }

    // Starts the writer with fresh marks, waits until it stops at the point and kills it there.
    std::optional<Kill> killAt(const WriteKind& kind, const QString& book, const KillPoint& point)
    {
        new (&marks_) KillMarks;
        ForkedChild writer(
            [&](int stopped) -> int { runWriter(kind, book, kPassword, marks_, point, stopped); });
        if (!writer.started())
            return std::nullopt;
        // A byte when the writer stops; nothing when it ended by itself, as a failed write ends it.
        const bool atPoint = writer.nextByte(kStopTimeoutMs).has_value();
        const int status = writer.killHard(); // no handler, no clean-up
        if (!atPoint || !WIFSIGNALED(status))
            return std::nullopt;
        return Kill{marks_.inWrite == 1, marks_.changes};
    }

    QRandomGenerator random_;
    int lastRound_;
    KillMarks& marks_;
    QTemporaryDir folder_{trialFolderTemplate()};
};

QString spanText(const Span& span)
{
    return QStringLiteral("%1 to %2").arg(span.least).arg(span.most);
}

void report(const QString& name, const Counts& counts)
{
    std::printf(
        "%s: %d trials, %d killed inside the program's write, %d inconsistent (%d consistent, %d not run; "
        "killed after %s file changes of the write, %s writes standing)\n",
        qPrintable(name), counts.trials, counts.insideWrite, counts.inconsistent, counts.consistent,
        counts.notRun, qPrintable(spanText(counts.changesBefore)),
        qPrintable(spanText(counts.writesStanding)));
    for (const QString& problem : counts.problems)
        std::printf("  %s\n", qPrintable(problem));
    if (2 * counts.insideWrite < counts.trials)
        std::printf("  fewer than half the kills fell inside the program's write\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption kinds(
        QStringLiteral("kinds"), QStringLiteral("Kinds of write, comma-separated."), QStringLiteral("names"));
    const QCommandLineOption trials(QStringLiteral("trials"), QStringLiteral("Trials per kind."),
                                    QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the kill moments."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption rounds(QStringLiteral("rounds"),
                                    QStringLiteral("Latest round to kill in (2 at least)."),
                                    QStringLiteral("r"), QStringLiteral("6"));
    const QCommandLineOption list(QStringLiteral("list"),
                                  QStringLiteral("Print the kinds of write and end."));
    parser.addOptions({kinds, trials, seed, rounds, list});
    parser.addHelpOption();
    parser.process(app);

    QStringList names;
    for (const WriteKind& kind : writeKinds())
        names << kind.name;
    if (parser.isSet(list)) {
        std::printf("%s\n", qPrintable(names.join(QLatin1Char('\n'))));
        return 0;
    }
    if (parser.isSet(kinds))
        names = parser.value(kinds).split(QLatin1Char(','), Qt::SkipEmptyParts);

    Driver driver(parser.value(seed).toUInt(), std::max(2, parser.value(rounds).toInt()));
    int bad = 0;
    for (const QString& name : names) {
        const WriteKind* kind = findWriteKind(name);
        if (!kind) {
            std::printf("%s: no such kind of write\n", qPrintable(name));
            ++bad;
            continue;
        }
        const Counts counts = driver.run(*kind, parser.value(trials).toInt());
        report(name, counts);
        bad += counts.failed() ? 1 : 0;
    }
    return bad == 0 ? 0 : 1;
}
