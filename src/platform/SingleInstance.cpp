#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tally {

namespace {

// The same book reached through a link or another spelling of its path gives the same name.
QByteArray nameOf(const QString& bookPath)
{
    const QFileInfo book(bookPath);
    const QString real = book.canonicalFilePath();
    const QString path = real.isEmpty() ? QDir::cleanPath(book.absoluteFilePath()) : real;
    return "vemko-tally/" + QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

SingleInstance::SingleInstance(const QString& bookPath)
{
    const QByteArray name = nameOf(bookPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading zero byte of sun_path puts the name in the abstract space.
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<size_t>(name.size()));
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return; // nothing to hold the name with: no sign of another copy either
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return;
    first_ = errno != EADDRINUSE;
    ::close(socket_);
    socket_ = -1;
}

SingleInstance::~SingleInstance()
{
    if (socket_ >= 0)
        ::close(socket_);
}

} // namespace tally
