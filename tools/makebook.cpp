// Lays out the book of a program folder: the settings file with the password (when missing)
// and the book keyed with that setting (when missing). Existing files are never touched.
#include "data/Book.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tally-makebook PROGRAM_FOLDER DEFAULT_PASSWORD\n");
        return 2;
    }
    const QString folder = args.at(1);
    try {
        const QString settings = tally::bookSettingsPath(folder);
        if (tally::writeBookSettingsIfMissing(settings, args.at(2)))
            std::printf("wrote %s\n", qPrintable(settings));
        const QString book = tally::dataFilePath(folder);
        if (!QFileInfo::exists(book)) {
            tally::createBook(book, tally::readBookPassword(settings));
            std::printf("created %s\n", qPrintable(book));
        }
    } catch (const tally::DbError& error) {
        std::fprintf(stderr, "tally-makebook: %s\n", error.what());
        return 1;
    }
    return 0;
}
