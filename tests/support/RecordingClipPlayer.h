#pragma once

#include "platform/ClipPlayer.h"

#include <QStringList>

namespace tally::test {

// Stands in for the real player and keeps every call in order.
class RecordingClipPlayer final : public ClipPlayer {
public:
    void close() override { calls << QStringLiteral("close"); }
    void open(const QString& file) override { calls << QStringLiteral("open ") + file; }
    void play() override { calls << QStringLiteral("play"); }
    QStringList calls;
};

} // namespace tally::test
