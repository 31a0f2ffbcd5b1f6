#include "data/Book.h"

#include "data/BookCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tally {

namespace {
const QString passwordKey = QStringLiteral("book/password");

QString inProgramFolder(const QString& programFolder, const QString& relative)
{
    const bool hasSeparator = programFolder.endsWith(QLatin1Char('/'));
    return programFolder + (hasSeparator ? QString() : QStringLiteral("/")) + relative;
}

// The settings file as QSettings reads it, the password under passwordKey. The value is quoted,
// so that a comma or a semicolon in a password stays part of it.
QByteArray settingsText(const QString& password)
{
    QString quoted = password;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return "[book]\npassword=\"" + quoted.toUtf8() + "\"\n";
}

QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setProgramFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString dataFilePath(const QString& programFolder)
{
    return inProgramFolder(programFolder, QStringLiteral("data/vKTdata.VDB"));
}

QString bookSettingsPath(const QString& programFolder)
{
    return inProgramFolder(programFolder, QStringLiteral("data/vKTdata.ini"));
}

QString readBookPassword(const QString& settingsPath)
{
    if (!QFileInfo::exists(settingsPath))
        throw DbError(settingsMissingText(settingsPath));
    if (!QFile(settingsPath).open(QIODevice::ReadOnly))
        throw DbError(settingsUnreadableText(settingsPath));
    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString password = settings.value(passwordKey).toString();
    if (password.isEmpty())
        throw DbError(passwordMissingText(settingsPath));
    return password;
}

bool writeBookSettingsIfMissing(const QString& settingsPath, const QString& password)
{
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    // The file holds the book's password: it is its owner's alone from its first byte, and an
    // existing one is never opened for writing.
    const int fd = ::open(QFile::encodeName(settingsPath).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const QByteArray text = settingsText(password);
    const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    QFile::remove(settingsPath);
    return false;
}

std::unique_ptr<Database> createBook(const QString& path, const QString& password)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = Database::create(path, password);
    try {
        db->transaction([&] { db->executeScript(bookSchema()); });
    } catch (...) {
        db->close();
        QFile::remove(path);
        throw;
    }
    return db;
}

std::unique_ptr<Database> openBook(const QString& programFolder, const UpgradeProgress& upgradeProgress,
                                   const UpgradeRunner& runUpgrade)
{
    const QString password = readBookPassword(bookSettingsPath(programFolder));
    const QString path = dataFilePath(programFolder);
    if (!QFileInfo::exists(path))
        throw DbError(bookMissingText(path));
    auto db = Database::open(path, password);
    checkBookFits(*db, path);
    if (!isOlderBook(*db))
        return db;
    // The upgrade may run on another thread: it opens the book there, and this connection opens
    // on the book as the upgrade leaves it.
    db.reset();
    const auto upgrade = [&] { upgradeIfOlder(*Database::open(path, password), upgradeProgress); };
    if (runUpgrade)
        runUpgrade(upgrade);
    else
        upgrade();
    return Database::open(path, password);
}

} // namespace tally
