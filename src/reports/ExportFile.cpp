#include "reports/ExportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tally {

namespace {

// The reasons a write is refused with.
const QString kFolderMissing = QStringLiteral("ไม่พบโฟลเดอร์ที่จะบันทึกไฟล์");
const QString kNoPermission = QStringLiteral("ไม่มีสิทธิ์บันทึกไฟล์ในโฟลเดอร์นี้");
const QString kDiskFull = QStringLiteral("พื้นที่ในดิสก์ไม่พอสำหรับบันทึกไฟล์");
const QString kWriterFailed = QStringLiteral("สร้างไฟล์ไม่สำเร็จ");
const QString kOpenFailed = QStringLiteral("เปิดไฟล์เพื่อบันทึกไม่ได้");
const QString kWriteFailed = QStringLiteral("เขียนข้อมูลลงไฟล์ไม่สำเร็จ");
const QString kRenameFailed = QStringLiteral("บันทึกไฟล์ในชื่อนี้ไม่ได้");

enum class WriteStep { Open, Write, Rename };

// Why a step failed, by its cause where we know it, else by the step.
QString failureReason(const QSaveFile& file, const QString& path, WriteStep step)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return kFolderMissing;
    if (file.error() == QFileDevice::ResourceError)
        return kDiskFull;
    if (!QFileInfo(target.absolutePath()).isWritable() || (target.exists() && !target.isWritable()))
        return kNoPermission;
    switch (step) {
    case WriteStep::Open:
        return kOpenFailed;
    case WriteStep::Write:
        return kWriteFailed;
    case WriteStep::Rename:
        break;
    }
    return kRenameFailed;
}

// A save file whose every write is whole or fails with the file's error. When the disk fills, the
// system takes the part that fits without an error; a writer that does not check (the PDF engine)
// would go on and the cut file would pass as whole.
class WholeWriteFile final : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        for (qint64 done = 0; done < length;) {
            const qint64 written = QSaveFile::writeData(data + done, length - done);
            if (written <= 0)
                return -1;
            done += written;
        }
        return length;
    }
};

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

Outcome<> writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    WholeWriteFile file(path);
    // Unbuffered: commit() would flush a buffer's last bytes itself and give the file its name
    // even when that flush fails on a full disk. Each write reaches the disk and fails there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome<>::failed(failureReason(file, path, WriteStep::Open));
    // Leaving without commit() discards the temporary file.
    const bool written = write(file);
    if (file.error() != QFileDevice::NoError)
        return Outcome<>::failed(failureReason(file, path, WriteStep::Write));
    if (!written)
        return Outcome<>::failed(kWriterFailed);
    if (!file.commit())
        return Outcome<>::failed(failureReason(file, path, WriteStep::Rename));
    return Outcome<>::done();
}

Outcome<> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return writeFileAtomically(path,
                               [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

} // namespace tally
