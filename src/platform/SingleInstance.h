#pragma once

#include <QString>

namespace tally {

// One running copy per book. The copy holds a lock on the book file itself: every way of reaching
// the file (another spelling of its path, a symbolic or hard link, a bind mount, another mount or
// network namespace, another temporary folder) reaches the same file, and the lock is the file's.
// The kernel drops it when the process ends, however it ends, and no file is left anywhere that a
// crashed copy or another user could block a start with.
//
// The lock is an open-file-description lock on one byte that the book's engine never locks: the
// engine locks bytes 0x40000000 to 0x400001FF of the file (its pending, reserved and shared
// bytes) with POSIX locks, and locks meet only where their bytes do. The byte lies in the page
// the engine keeps free of data for its locks, so where locks reach a file server that enforces
// them (a shared folder), this one still stands in no read or write; a whole-file lock (flock)
// would be sent there as a lock over the engine's bytes and stop the engine itself.
//
// Closing any descriptor of a file drops every POSIX lock the process holds on it, the engine's
// included: the descriptor held here stays open while this lives, and this must live until the
// book is closed in this process.
class SingleInstance {
public:
    // A book that cannot be opened for writing (missing, read-only) holds no lock: the start then
    // says why it cannot work on the book.
    explicit SingleInstance(const QString& bookPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy holds the book, or when the lock cannot be had; this copy then
    // holds nothing.
    bool isFirst() const { return first_; }
    // Why the book's lock cannot be had at all, as the start tells it: the file lies where this
    // kind of lock is refused (a network share without locks, for one), so that no second copy
    // could be kept out. Empty when this copy holds the lock or another copy does.
    const QString& lockFailure() const { return lockFailure_; }

private:
    int file_ = -1;
    bool first_ = true;
    QString lockFailure_;
};

} // namespace tally
