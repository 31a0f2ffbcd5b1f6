/*
 * Starts a private Xvfb X server for a window test and stops it when the object is destroyed. The
 * constructor tries displays :41 to :49 in turn and stops at the first one that comes up. For each
 * display, start() spawns Xvfb with its output sent to /dev/null. It then polls until the server
 * holds that display's lock file with its own pid and accepts a connection. Only then are pid_ and
 * name set. chooseForApplication() reads running() and sets the environment the application starts
 * with.
 */
#include "support/XvfbServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Xlib's macros clash with Qt's names: its headers come after every Qt header.
#include <X11/Xlib.h>

// posix_spawn passes the test's own environment on to Xvfb.
extern char** environ;

namespace tally::test {

namespace {

bool ownsLock(const QString& lock, pid_t pid)
{
    QFile file(lock);
    // An unreadable or non-numeric lock file gives 0 here, which never equals a spawned pid.
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toInt() == pid;
}

// A pid of 0 means no server was kept, so nothing is signalled. waitpid blocks until the server
// has exited and reaps it.
void stop(pid_t pid)
{
    if (pid) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

XvfbServer::XvfbServer(const QByteArray& screen)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    installed = !program.isEmpty();
    // When Xvfb is not installed the loop never runs, so running() stays false.
    for (int number = 41; installed && number <= 49 && !pid_; ++number)
        start(program.toLocal8Bit(), number, screen);
}

XvfbServer::~XvfbServer()
{
    stop(pid_);
}

void XvfbServer::chooseForApplication() const
{
    if (running()) {
        // These must be set before the application object is constructed, because that is when the
        // platform is chosen.
        qputenv("DISPLAY", name);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void XvfbServer::start(const QByteArray& program, int number, const QByteArray& screen)
{
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(number);
    // Another server already claims this display, so no process is spawned for it.
    if (QFile::exists(lock))
        return;
    QByteArray display = ':' + QByteArray::number(number);
    std::vector<QByteArray> args{program, display, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    // The argv pointers point into args' buffers, so args must outlive the posix_spawn call.
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.constData(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // If the spawn fails, pid_ stays 0 and the constructor moves on to the next display number.
    if (failed)
        return;
    // Ready when this server holds the display's lock and takes connections; another test
    // that took the display first makes it end.
    for (int wait = 0; wait < 200; ++wait) {
        // The child has already exited, for example when another server took the display first.
        // This call also reaps it.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        if (ownsLock(lock, pid)) {
            // Holding the lock alone is not taken as ready; the display must also open.
            if (Display* server = XOpenDisplay(display.constData())) {
                XCloseDisplay(server);
                pid_ = pid;
                name = display;
                return;
            }
        }
        // The loop waits at most 200 × 50 ms, that is 10 s.
        usleep(50'000);
    }
    // A server that never became ready is terminated and reaped.
    stop(pid);
}

} // namespace tally::test
