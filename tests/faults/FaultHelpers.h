#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tally::test {

// Every file and folder under a folder with its size, time, permissions and content digest,
// one line each, to tell whether anything was created, removed or changed.
QStringList folderState(const QString& folder);

// As root, hands the folder and everything in it to the user "nobody" (the folder must lie in a
// folder that others can reach), so that a process running as nobody meets the permissions a
// user meets.
// Does nothing for another user. Returns false when it could not.
bool handToNobody(const QString& folder);

// Runs a helper program and returns what it printed; fails the test when it does not end in time.
QString runHelper(const QString& program, const QStringList& args, const QStringList& environment = {});

// Another program holding the book: "read", "write" or "exclusive" (book_holder). The lock is
// held once the constructor returns, for the milliseconds given, or until release() when 0.
class BookHolder {
public:
    BookHolder(const QString& mode, const QString& book, const QString& password, int milliseconds = 0);
    ~BookHolder();
    bool holding() const { return holding_; }
    // Lets go of the lock and waits for the holder to end.
    void release();

private:
    QProcess process_;
    bool holding_ = false;
};

} // namespace tally::test
