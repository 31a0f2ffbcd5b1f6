// Checks an older book and brings it up to date as the start-up does, on one connection with a
// page cache so small that the rebuilt indexes are written into the file while the upgrade runs;
// a quarter of the way through the rebuild it prints "building" and waits there, inside the
// upgrade's transaction, for its kill.
//
//   upgrade_probe BOOK PASSWORD
#include "WaitForStdin.h"
#include "data/BookCheck.h"
#include "data/Database.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace tally;
using tally::test::waitForStdinToClose;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: upgrade_probe BOOK PASSWORD\n");
        return 2;
    }
    try {
        auto db = Database::open(args[1], args[2]);
        db->executeScript(QStringLiteral("PRAGMA cache_size = 16"));
        checkBookFits(*db, args[1]);
        upgradeIfOlder(*db, [](int done, int total) {
            if (4 * qint64(done) < total || done == total)
                return;
            std::printf("building\n");
            std::fflush(stdout);
            waitForStdinToClose();
            std::exit(3); // let go without the kill: the upgrade was not to end
        });
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    std::fprintf(stderr, "the upgrade ended before it was a quarter through\n");
    return 1;
}
