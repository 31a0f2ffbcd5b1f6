#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tally {

// One running copy per machine. The lock is a file holding the owner's process id, so a copy
// that crashed or was killed does not leave it stuck.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    ~SingleInstance();

    // True when this copy is the only one running (it then holds the lock).
    bool isFirst() const { return first_; }
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

} // namespace tally
