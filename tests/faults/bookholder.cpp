// Holds a lock on a book as another program would: a reader (a backup tool, a virus scanner),
// a writer, or an exclusive writer. Prints "held" once it holds the lock, then keeps it for the
// given milliseconds, or until its standard input closes when that is 0, and lets go.
#include "WaitForStdin.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

using namespace tally;
using tally::test::waitForStdinToClose;

namespace {

QString beginFor(const QString& mode)
{
    if (mode == QLatin1String("read"))
        return QStringLiteral("BEGIN");
    if (mode == QLatin1String("write"))
        return QStringLiteral("BEGIN IMMEDIATE");
    if (mode == QLatin1String("exclusive"))
        return QStringLiteral("BEGIN EXCLUSIVE");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString begin = args.size() == 5 ? beginFor(args[1]) : QString();
    if (begin.isEmpty()) {
        std::fprintf(stderr, "usage: book_holder read|write|exclusive BOOK PASSWORD MILLISECONDS\n");
        return 2;
    }
    try {
        auto db = Database::open(args[2], args[3]);
        db->executeScript(begin);
        // A read transaction takes its lock with its first read.
        db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        std::printf("held\n");
        std::fflush(stdout);
        const int milliseconds = args[4].toInt();
        if (milliseconds > 0)
            QThread::msleep(static_cast<unsigned long>(milliseconds));
        else
            waitForStdinToClose();
        db->executeScript(QStringLiteral("ROLLBACK"));
    } catch (const DbError& error) {
        std::fprintf(stderr, "book_holder: %s\n", error.what());
        return 1;
    }
    return 0;
}
