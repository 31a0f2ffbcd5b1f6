/*
 * Gives fault tests the tools to watch files and to run other processes. folderState snapshots a
 * folder recursively as sorted lines, so two snapshots compare equal only if nothing changed.
 * handToNobody chowns a folder tree to "nobody" when the test runs as root. runHelper runs a
 * program to completion with extra environment pairs. HoldingHelper starts a program and blocks
 * until it prints its ready line, then keeps it running until release, killHard or destruction.
 * BookHolder starts the book_holder program with a mode, book, password and milliseconds, and
 * waits for "held".
 */
#include "FaultHelpers.h"
#include "support/ForkedChild.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tally::test {

namespace {

// A file that cannot be opened still gets a line, marked unreadable instead of a digest.
QString digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QStringList folderState(const QString& folder)
{
    QStringList lines;
    // Hidden and system entries are included, and the walk goes into every subfolder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = QDir(folder).relativeFilePath(info.filePath()) +
                       QStringLiteral(" perms=%1").arg(static_cast<int>(info.permissions()), 0, 16);
        if (info.isFile())
            line += QStringLiteral(" size=%1 time=%2 sha=%3")
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(digestOf(info.filePath()));
        lines << line;
    }
    // Sorting makes the result independent of the order the folder walk returns entries in.
    lines.sort();
    return lines;
}

bool handToNobody(const QString& folder)
{
    // For a non-root user nothing is changed and the call reports success.
    if (geteuid() != 0)
        return true;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return false;
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // The first chown that fails stops the loop, and entries handed over before it stay with
    // nobody.
    for (const QString& path : paths) {
        if (::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            return false;
    }
    // A temporary folder is made for its owner alone.
    return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
}

namespace {

QProcessEnvironment environmentWith(const QStringList& pairs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : pairs)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return env;
}

} // namespace

QString runHelper(const QString& program, const QStringList& args, const QStringList& environment)
{
    QProcess process;
    process.setProcessEnvironment(environmentWith(environment));
    process.start(program, args);
    // After 60 seconds the program is killed and waited for, and an empty string is returned.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("%s did not end in time", qPrintable(program));
        return {};
    }
    const QByteArray errors = process.readAllStandardError();
    // A non-zero exit only prints a warning; the standard output is still returned.
    if (process.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), errors.constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

HoldingHelper::HoldingHelper(const QString& program, const QStringList& args, const QByteArray& readyLine,
                             const QStringList& environment)
{
    // The helper's errors go straight to the test's own stderr, and only standard output is read,
    // for the ready line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setProcessEnvironment(environmentWith(environment));
    // Lets go when its standard input closes, and goes with the test should that die first (the
    // start probe keeps only the first, once it has become nobody).
    const pid_t test = ::getpid();
    // The modifier runs in the forked child before the program starts; if endWithTest fails, the
    // child exits with 127 instead of running it.
    process_.setChildProcessModifier([test] {
        if (!endWithTest(test))
            ::_exit(127);
    });
    process_.start(program, args);
    QByteArray said;
    // Output is accumulated because the ready line may arrive in pieces. The loop ends when the
    // line is seen, or when 30 seconds pass with no output, and in that case holding_ stays false.
    while (process_.waitForReadyRead(30000)) {
        said += process_.readAllStandardOutput();
        if (said.contains(readyLine)) {
            holding_ = true;
            return;
        }
    }
}

HoldingHelper::~HoldingHelper()
{
    release();
}

void HoldingHelper::release()
{
    // A second call, or the destructor after release or killHard, returns here.
    if (process_.state() == QProcess::NotRunning)
        return;
    // Closing standard input is the signal to let go. If the helper has not ended within 30
    // seconds, it gets SIGKILL.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(30000))
        killHard();
}

void HoldingHelper::killHard()
{
    process_.kill();
    process_.waitForFinished();
}

// The helper is taken to hold the book once it prints "held" on a line of its own.
BookHolder::BookHolder(const QString& mode, const QString& book, const QString& password, int milliseconds)
    : HoldingHelper(QStringLiteral(BOOK_HOLDER), {mode, book, password, QString::number(milliseconds)},
                    "held\n")
{
}

} // namespace tally::test
