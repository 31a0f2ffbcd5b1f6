#include "platform/SingleInstance.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tally {

namespace {

// The first byte after the engine's bytes (0x40000000 to 0x400001FF: its pending and reserved
// bytes and the 510 shared bytes from 0x40000002), inside the engine's lock page of 1024 bytes or
// more.
constexpr off_t kCopyByte = 0x40000200;

} // namespace

SingleInstance::SingleInstance(const QString& bookPath)
{
    // A write lock needs the file open for writing; a book the program cannot write it refuses
    // anyway. Not inherited by a program this one starts, which would hold the book after it ends.
    file_ = ::open(QFile::encodeName(bookPath).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (file_ < 0)
        return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kCopyByte;
    lock.l_len = 1;
    if (::fcntl(file_, F_OFD_SETLK, &lock) == 0)
        return;
    first_ = false;
    // Held by another copy, or refused by the file's system: then two copies would both open the
    // book, and the start refuses rather than risk it.
    if (errno != EAGAIN && errno != EACCES)
        lockFailure_ = QStringLiteral("ระบบไฟล์ที่เก็บไฟล์ฐานข้อมูลไม่รองรับการล็อกไฟล์ "
                                      "จึงกันการเปิดโปรแกรมซ้อนกันไม่ได้ "
                                      "กรุณาย้ายโฟลเดอร์โปรแกรมไปไว้บนดิสก์ของเครื่องนี้");
    // The start makes this before it opens the book: no engine lock is dropped with the descriptor.
    ::close(file_);
    file_ = -1;
}

SingleInstance::~SingleInstance()
{
    if (file_ >= 0)
        ::close(file_);
}

} // namespace tally
