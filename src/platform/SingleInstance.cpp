#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>

namespace tally {

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath))
{
    // Age alone never makes the lock stale: only a dead owner does.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath()
{
    return QDir::tempPath() + QStringLiteral("/vemko-tally.lock");
}

} // namespace tally
