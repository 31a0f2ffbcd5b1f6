#include "reports/ExportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tally {

namespace {

QString folderMissingText()
{
    return QStringLiteral("ไม่พบโฟลเดอร์ที่จะบันทึกไฟล์");
}

QString noPermissionText()
{
    return QStringLiteral("ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้");
}

QString diskFullText()
{
    return QStringLiteral("พื้นที่ในดิสก์ไม่พอสำหรับบันทึกไฟล์");
}

QString writerFailedText()
{
    return QStringLiteral("สร้างไฟล์ไม่สำเร็จ");
}

// Why a write failed, in our words where we know the cause, else in the system's.
QString failureReason(const QSaveFile& file, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return folderMissingText();
    if (file.error() == QFileDevice::ResourceError)
        return diskFullText();
    if (!QFileInfo(target.absolutePath()).isWritable() || (target.exists() && !target.isWritable()))
        return noPermissionText();
    return file.errorString();
}

} // namespace

QString exportExtension(ExportKind kind)
{
    return kind == ExportKind::Excel ? QStringLiteral(".xls") : QStringLiteral(".pdf");
}

QString defaultExportName(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd-MM-yy-HH-mm-ss"));
}

QString exportPath(const QString& chosenName, ExportKind kind)
{
    const QString extension = exportExtension(kind);
    return chosenName.endsWith(extension, Qt::CaseInsensitive) ? chosenName : chosenName + extension;
}

QString writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failureReason(file, path);
    // Leaving without commit() discards the temporary file.
    if (!write(file))
        return file.error() == QFileDevice::NoError ? writerFailedText() : failureReason(file, path);
    if (!file.commit())
        return failureReason(file, path);
    return {};
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // A short write (the disk filling up) is retried so that the next one reports the cause.
    return writeFileAtomically(path, [&bytes](QIODevice& device) {
        for (qsizetype done = 0; done < bytes.size();) {
            const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return true;
    });
}

} // namespace tally
