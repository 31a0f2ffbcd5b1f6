#include "support/TestBook.h"

#include "data/Book.h"
#include "data/Module1.h"

#include <QtTest>

namespace tally::test {

TestBook::TestBook()
{
    if (!dir_.isValid())
        qFatal("no temporary folder");
    writeBookSettingsIfMissing(bookSettingsPath(folder()), kTestPassword);
    createBook(bookPath(), kTestPassword);
}

TestBook::~TestBook()
{
    CloseDatabase();
    setProgramFolder(QString());
}

QString TestBook::bookPath() const
{
    return dataFilePath(folder());
}

Database& TestBook::connect()
{
    resetModule1();
    setProgramFolder(folder());
    if (const auto error = connectBook(folder()))
        qFatal("cannot open the test book: %s", qPrintable(*error));
    return conn();
}

} // namespace tally::test
