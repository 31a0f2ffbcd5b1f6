#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tally::test {

// First thing in a process a test starts (after the fork, before the work or the program): the
// kernel kills the process when the test's thread that started it ends, however it ends. False
// when the test has gone already.
inline bool endWithTest(pid_t test)
{
    return ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && ::getppid() == test;
}

// A process a test forks to stand beside it: a copy holding the book, a writer to kill, a server.
// The child runs its work and ends with the work's result; meanwhile it can tell the test bytes
// through a pipe. The guard kills and reaps the child when the guard goes, whichever way the test
// leaves (a failed check returns at once), and the kernel kills the child if the test process dies
// first: a failing test fails at once and leaves nothing running, nor ctest waiting on an output
// the child holds. Every wait on the child is bounded.
//
// Fork from the thread that will outlive the child: the kernel's kill follows the forking thread.
class ForkedChild {
public:
    // The work gets the write end of the pipe to the test.
    explicit ForkedChild(const std::function<int(int toTest)>& work)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        const pid_t test = ::getpid();
        std::fflush(nullptr); // nothing buffered before the fork is written twice
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            if (!endWithTest(test))
                ::_exit(127);
            ::_exit(work(ends[1]));
        }
        ::close(ends[1]);
        if (pid_ < 0)
            ::close(ends[0]);
        else
            fromChild_ = ends[0];
    }
    ~ForkedChild()
    {
        killHard();
        if (fromChild_ >= 0)
            ::close(fromChild_);
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    bool started() const { return pid_ > 0; }

    // The next byte the child tells, waiting at most the milliseconds given; nothing when the
    // child ended without telling one, or the time ran out.
    std::optional<char> nextByte(int milliseconds)
    {
        char byte = 0;
        if (!readable(QDeadlineTimer(milliseconds)) || ::read(fromChild_, &byte, 1) != 1)
            return std::nullopt;
        return byte;
    }

    // Everything the child tells until it ends (closes its end of the pipe), waiting at most the
    // milliseconds given in all.
    QByteArray toldUntilEnd(int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        QByteArray told;
        char chunk[4096];
        for (ssize_t got = 0; readable(deadline) && (got = ::read(fromChild_, chunk, sizeof chunk)) > 0;)
            told.append(chunk, got);
        return told;
    }

    // Ends the child at once with SIGKILL, as a crash or a power cut would, and reaps it. Its wait
    // status; -1 when there was no child (left).
    int killHard()
    {
        if (pid_ <= 0)
            return -1;
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

    // For a child's work: stands where it is until the test kills it.
    [[noreturn]] static void waitForKill()
    {
        for (;;)
            ::pause();
    }

private:
    bool readable(const QDeadlineTimer& deadline) const
    {
        if (fromChild_ < 0)
            return false;
        pollfd ready{fromChild_, POLLIN, 0};
        int polled = 0;
        do {
            polled = ::poll(&ready, 1, int(deadline.remainingTime()));
        } while (polled < 0 && errno == EINTR);
        return polled == 1;
    }

    pid_t pid_ = -1;
    int fromChild_ = -1;
};

} // namespace tally::test
