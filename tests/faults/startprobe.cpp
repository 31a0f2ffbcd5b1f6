// Runs the program's start-up on a program folder as a user would meet it, with the message
// boxes recorded instead of shown. As root it first becomes "nobody", so that file permissions
// hold for it as they hold for a user. Prints each box as "box: TEXT", then "ended: CODE" when
// the program ended itself, "returned: CODE" when it returned before its event loop, or "ran"
// when it reached its event loop, which it leaves at once; with --stay it prints "running" there
// and leaves only when its standard input closes, so that it stands as a running copy meanwhile.
#include "app/Startup.h"
#include "data/Book.h"
#include "support/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

bool becomeNobody()
{
    if (geteuid() != 0)
        return true;
    const passwd* nobody = getpwnam("nobody");
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

void waitForStdinToClose()
{
    std::printf("running\n");
    std::fflush(stdout);
    char buffer[256];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool stay = argc == 3 && QByteArray(argv[1]) == "--stay";
    if (argc != 2 + (stay ? 1 : 0) || !becomeNobody()) {
        std::fprintf(stderr, "usage: start_probe [--stay] PROGRAM_FOLDER (as root: needs the user nobody)\n");
        return 2;
    }
    QApplication app(argc, argv);
    tally::setProgramFolder(QString::fromLocal8Bit(argv[argc - 1]));
    tally::test::ScriptedMessageBoxes boxes;
    bool looped = false;
    QTimer::singleShot(0, &app, [&] {
        looped = true;
        if (stay)
            waitForStdinToClose();
        QCoreApplication::quit();
    });
    QString outcome;
    try {
        const int code = tally::runProgram();
        outcome = looped ? QStringLiteral("ran") : QStringLiteral("returned: %1").arg(code);
    } catch (const tally::ProgramEnded& end) {
        outcome = QStringLiteral("ended: %1").arg(end.exitCode);
    }
    for (const QString& text : boxes.texts())
        std::printf("box: %s\n", text.toUtf8().constData());
    std::printf("%s\n", outcome.toUtf8().constData());
    return 0;
}
