#pragma once

#include "data/Database.h"

#include <QString>
#include <QTemporaryDir>

namespace tally::test {

inline const QString kTestPassword = QStringLiteral("123456");

// A program folder in a temporary directory holding a new book and its settings file, made by
// the same code that makes the shipped book. connect() opens it as the program's connection.
class TestBook {
public:
    TestBook();
    ~TestBook();

    QString folder() const { return dir_.path(); }
    QString bookPath() const;
    // Opens the book into Conn with a fresh program state; also points programFolder() here.
    Database& connect();

private:
    QTemporaryDir dir_;
};

} // namespace tally::test
