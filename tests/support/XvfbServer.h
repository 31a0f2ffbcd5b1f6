#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace tally::test {

// An Xvfb server of the test's own on the first free display from :41 to :49, stopped at the end.
// It must run before the application connects to it.
class XvfbServer {
public:
    // The screen as Xvfb takes it: width x height x depth.
    explicit XvfbServer(const QByteArray& screen = "1024x768x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid_ != 0; }
    // Points the application about to start at this server through the xcb platform, or at the
    // offscreen platform where none runs, so that the test can start and skip saying why.
    void chooseForApplication() const;

    bool installed = false;
    QByteArray name; // ":41"

private:
    void start(const QByteArray& program, int number, const QByteArray& screen);

    pid_t pid_ = 0;
};

} // namespace tally::test
