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

// A helper program that holds something (a lock on the book, the running copy of the program)
// from the moment it prints its ready line, which the constructor waits for, until its standard
// input closes: when this goes, whichever way the test leaves, or when the test process ends.
class HoldingHelper {
public:
    HoldingHelper(const QString& program, const QStringList& args, const QByteArray& readyLine,
                  const QStringList& environment = {});
    ~HoldingHelper();
    bool holding() const { return holding_; }
    // Lets go and waits for the helper to end.
    void release();
    // Ends the helper at once with SIGKILL, as a crash or a power cut would, and waits for it.
    void killHard();

private:
    QProcess process_;
    bool holding_ = false;
};

// Another program holding the book: "read", "write" or "exclusive" (book_holder), for the
// milliseconds given, or until release() when 0.
class BookHolder : public HoldingHelper {
public:
    BookHolder(const QString& mode, const QString& book, const QString& password, int milliseconds = 0);
};

} // namespace tally::test
