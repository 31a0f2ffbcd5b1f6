#pragma once

#include <QString>

namespace tally {

// One running copy per book. The copy holds a name made from the book's real path in the
// kernel's abstract socket space: the kernel drops it when the process ends, however it ends,
// and no file is left anywhere that a crashed copy or another user could block a start with.
class SingleInstance {
public:
    explicit SingleInstance(const QString& bookPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy holds the book's name; this copy then holds nothing.
    bool isFirst() const { return first_; }

private:
    int socket_ = -1;
    bool first_ = true;
};

} // namespace tally
