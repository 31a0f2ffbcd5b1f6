#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tally {

// The player of the spoken clips. A new clip ends the one still playing; close ends it.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // Reads the clips before their keys come, so that a key waits for no file.
    virtual void load(const QStringList& files) = 0;
    virtual void play(const QString& file) = 0;
    virtual void close() = 0;
};

ClipPlayer& clipPlayer();
// Replaces the player (tests); nullptr puts the real one back.
void setClipPlayer(ClipPlayer* player);

void loadClips(const QStringList& files);
// Plays a clip file. A missing clip plays nothing and says nothing.
void playClip(const QString& file);
// Ends the clip still playing, if any.
void closeClip();

// The clips are kept at this rate, one channel, 16-bit.
constexpr int kClipRate = 44100;

// Reads a clip file as the player keeps it, its leading silence gone; empty when it cannot be
// read. It waits for the reading: for checks of the clip files, not for a key.
QByteArray readClip(const QString& file);

// Where the samples are heard: the desktop's sound server, or a stand-in in tests.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Ends what plays and plays the samples (kClipRate, one channel); started is called, on any
    // thread, once they are handed to the sound server. Without a server nothing plays.
    virtual void start(const QByteArray& samples, std::function<void()> started) = 0;
    virtual void stop() = 0;
};

std::unique_ptr<SoundOutput> soundServerOutput();

using SteadyClock = std::function<std::chrono::nanoseconds()>;

// How long a key waited for its clip: from play() to the clip's first audible sample handed to the
// sound server, the silence still before that sample counted.
struct ClipStart {
    QString file;
    std::chrono::nanoseconds keyToSound;
};

class ClipKeeper;

// Plays clips decoded once and kept in memory. Reading and playing happen on a thread of its own:
// a key only hands the file name over.
class MemoryClipPlayer final : public ClipPlayer {
public:
    MemoryClipPlayer(std::unique_ptr<SoundOutput> output, SteadyClock clock);
    ~MemoryClipPlayer() override;
    void load(const QStringList& files) override;
    void play(const QString& file) override;
    void close() override;
    // The start of the latest clip heard, once it has started.
    std::optional<ClipStart> lastStart() const;

private:
    void started(const ClipStart& start);

    SteadyClock clock_;
    QThread thread_;
    ClipKeeper* keeper_;
    mutable QMutex startLock_;
    std::optional<ClipStart> lastStart_;
};

} // namespace tally
