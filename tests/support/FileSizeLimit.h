#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tally::test {

// While it lives, no file of this process may grow past the given number of bytes: the kernel
// cuts a write at the limit and fails the next one, the way a full disk does, so the program's
// real write path meets the fault without a small filesystem to fill. Keep it around the write
// alone: the test's own log may be a file too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Past the limit the kernel sends SIGXFSZ, which ends the process unless ignored.
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
};

} // namespace tally::test
