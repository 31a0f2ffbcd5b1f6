// The kill test: for each kind of write, a writer runs it in a loop on a fresh copy of a book and
// is killed with SIGKILL at a random moment; the book must then open with its key, pass the
// engine's integrity check and hold each write wholly or not at all. Prints the counts per kind
// and ends with 1 when any book was left inconsistent or a trial could not run.
//
//   kill_driver [--kinds save,close,clear] [--trials N] [--seed S] [--max-delay-ms D] [--list]
#include "WriteKinds.h"
#include "data/Book.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace tally;
using namespace tally::test;

namespace {

const QString kPassword = QStringLiteral("284615");

struct Counts {
    int trials = 0;
    int consistent = 0;
    int inconsistent = 0;
    int notRun = 0;
    int insideWrite = 0;      // killed while a transaction was open: its journal was left behind
    qint64 fewestWrites = -1; // writes standing in the consistent books
    qint64 mostWrites = -1;
    QStringList problems;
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
        const qint64 writes = kind.writesStanding(*db);
        counts.fewestWrites = counts.fewestWrites < 0 ? writes : std::min(counts.fewestWrites, writes);
        counts.mostWrites = std::max(counts.mostWrites, writes);
        return std::nullopt;
    } catch (const DbError& error) {
        return QStringLiteral("cannot read the book: ") + error.message();
    }
}

class Driver {
public:
    Driver(const QString& writer, quint32 seed, int maxDelayMs)
        : writer_(writer)
        , random_(seed)
        , maxDelayUs_(maxDelayMs * 1000)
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
        if (!killWhileWriting(kind, book)) {
            ++counts.notRun;
            return;
        }
        if (QFile::exists(book + QStringLiteral("-journal")))
            ++counts.insideWrite;
        if (const std::optional<QString> problem = examine(kind, book, counts)) {
            ++counts.inconsistent;
            if (counts.problems.size() < 5)
                counts.problems << QStringLiteral("trial %1: %2").arg(counts.trials).arg(*problem);
        } else {
            ++counts.consistent;
        }
    }

    // Starts the writer, waits until it writes, lets it run a random while and kills it.
    bool killWhileWriting(const WriteKind& kind, const QString& book)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(writer_, {kind.name, book, kPassword});
        QByteArray said;
        while (!said.contains("ready\n") && process.waitForReadyRead(30000))
            said += process.readAllStandardOutput();
        if (!said.contains("ready\n")) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        QThread::usleep(random_.bounded(maxDelayUs_ + 1));
        process.kill(); // SIGKILL: no handler, no clean-up
        process.waitForFinished();
        return process.exitStatus() == QProcess::CrashExit;
    }

    QString writer_;
    QRandomGenerator random_;
    int maxDelayUs_;
    QTemporaryDir folder_;
};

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
    const QCommandLineOption delay(QStringLiteral("max-delay-ms"),
                                   QStringLiteral("Latest kill after the start."), QStringLiteral("ms"),
                                   QStringLiteral("60"));
    const QCommandLineOption list(QStringLiteral("list"),
                                  QStringLiteral("Print the kinds of write and end."));
    parser.addOptions({kinds, trials, seed, delay, list});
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

    Driver driver(QCoreApplication::applicationDirPath() + QStringLiteral("/kill_writer"),
                  parser.value(seed).toUInt(), parser.value(delay).toInt());
    int bad = 0;
    for (const QString& name : names) {
        const WriteKind* kind = findWriteKind(name);
        if (!kind) {
            std::printf("%s: no such kind of write\n", qPrintable(name));
            ++bad;
            continue;
        }
        const Counts counts = driver.run(*kind, parser.value(trials).toInt());
        std::printf("%s: %d trials, %d consistent, %d inconsistent, %d not run; %d killed inside a write, "
                    "%lld to %lld writes standing\n",
                    qPrintable(name), counts.trials, counts.consistent, counts.inconsistent, counts.notRun,
                    counts.insideWrite, counts.fewestWrites, counts.mostWrites);
        for (const QString& problem : counts.problems)
            std::printf("  %s\n", qPrintable(problem));
        std::fflush(stdout);
        bad += counts.inconsistent + counts.notRun;
    }
    return bad == 0 ? 0 : 1;
}
