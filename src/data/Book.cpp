#include "data/Book.h"

#include "data/BookCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tally {

namespace {
const QString passwordKey = QStringLiteral("book/password");

QString inProgramFolder(const QString& programFolder, const QString& relative)
{
    const bool hasSeparator = programFolder.endsWith(QLatin1Char('/'));
    return programFolder + (hasSeparator ? QString() : QStringLiteral("/")) + relative;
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
    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString password = settings.value(passwordKey).toString();
    if (password.isEmpty())
        throw DbError(passwordMissingText(settingsPath));
    return password;
}

bool writeBookSettingsIfMissing(const QString& settingsPath, const QString& password)
{
    if (QFileInfo::exists(settingsPath))
        return false;
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(passwordKey, password);
    settings.sync();
    QFile::setPermissions(settingsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return settings.status() == QSettings::NoError;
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

std::unique_ptr<Database> openBook(const QString& programFolder)
{
    const QString password = readBookPassword(bookSettingsPath(programFolder));
    const QString path = dataFilePath(programFolder);
    if (!QFileInfo::exists(path))
        throw DbError(bookMissingText(path));
    auto db = Database::open(path, password);
    checkBookFits(*db, path);
    return db;
}

} // namespace tally
