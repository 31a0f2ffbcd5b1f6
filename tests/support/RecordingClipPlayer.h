#pragma once

#include "platform/ClipPlayer.h"

#include <QStringList>

namespace tally::test {

// Stands in for the real player and keeps every call in order: "load", "play FILE", "close".
class RecordingClipPlayer final : public ClipPlayer {
public:
    void load(const QStringList& files) override
    {
        calls << QStringLiteral("load");
        loaded = files;
    }
    void play(const QString& file) override { calls << QStringLiteral("play ") + file; }
    void close() override { calls << QStringLiteral("close"); }
    QStringList calls;
    QStringList loaded;
};

} // namespace tally::test
