#include "platform/ClipPlayer.h"

#include "platform/ClipSamples.h"

#include <QAudioDecoder>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QUrl>

#include <map>

namespace tally {

using std::chrono::nanoseconds;

namespace {

QAudioFormat keptFormat()
{
    QAudioFormat format;
    format.setSampleRate(kClipRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Reads one clip file at a time into samples as the player keeps them, through the decoders of the
// desktop (mp3 and whatever else they read). done gets empty samples for a file it cannot read.
class ClipReader : public QObject {
public:
    using Done = std::function<void(const QString& file, const QByteArray& samples)>;

    explicit ClipReader(Done done)
        : done_(std::move(done))
    {
        decoder_.setAudioFormat(keptFormat());
        connect(&decoder_, &QAudioDecoder::bufferReady, this, &ClipReader::take);
        connect(&decoder_, &QAudioDecoder::finished, this, [this] { finish(pcm_); });
        connect(&decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                [this] { finish({}); });
    }

    bool busy() const { return !file_.isEmpty(); }
    const QString& file() const { return file_; }

    void read(const QString& file)
    {
        file_ = file;
        pcm_.clear();
        decoder_.setSource(QUrl::fromLocalFile(file));
        decoder_.start();
    }

private:
    void take()
    {
        const QAudioBuffer buffer = decoder_.read();
        if (buffer.format() == keptFormat())
            pcm_.append(buffer.constData<char>(), buffer.byteCount());
    }

    void finish(const QByteArray& pcm)
    {
        if (file_.isEmpty())
            return; // an error after the end
        decoder_.stop();
        const QString file = std::exchange(file_, QString());
        done_(file, withoutLeadingSilence(pcm, kClipRate));
    }

    Done done_;
    QAudioDecoder decoder_;
    QString file_;
    QByteArray pcm_;
};

// A file as it was when it was read: a recording put over it is read again.
struct FileStamp {
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QFileInfo& file)
{
    return {file.lastModified(), file.size()};
}

struct KeptClip {
    QByteArray samples;
    FileStamp stamp;
    nanoseconds silenceBefore; // before the first audible sample
};

} // namespace

// The player's side on its own thread: the clips read and kept, the clip waiting for its reading,
// and the sound output.
class ClipKeeper : public QObject {
public:
    using Started = std::function<void(const ClipStart&)>;

    ClipKeeper(std::unique_ptr<SoundOutput> output, SteadyClock clock, Started started)
        : clock_(std::move(clock))
        , started_(std::move(started))
        , output_(std::move(output))
    {
    }

    void load(const QStringList& files)
    {
        for (const QString& file : files) {
            const QFileInfo info(file);
            if (info.isFile() && isKept(file, stampOf(info)))
                continue;
            kept_.erase(file); // gone, or another recording put over it
            if (info.isFile() && !toRead_.contains(file) && !isBeingRead(file))
                toRead_ << file;
        }
        readNext();
    }

    void play(const QString& file, nanoseconds keyTime)
    {
        if (const auto kept = kept_.find(file); kept != kept_.end()) {
            waiting_.reset();
            start(file, kept->second, keyTime);
            return;
        }
        // Not read yet: it is read next and plays then, unless another key or close comes first.
        output_->stop();
        waiting_ = Waiting{file, keyTime};
        toRead_.removeAll(file);
        if (!isBeingRead(file))
            toRead_.prepend(file);
        readNext();
    }

    void close()
    {
        waiting_.reset();
        output_->stop();
    }

private:
    struct Waiting {
        QString file;
        nanoseconds keyTime;
    };

    bool isKept(const QString& file, const FileStamp& stamp) const
    {
        const auto kept = kept_.find(file);
        return kept != kept_.end() && kept->second.stamp == stamp;
    }

    bool isBeingRead(const QString& file) const
    {
        return reader_ && reader_->busy() && reader_->file() == file;
    }

    void readNext()
    {
        if (!reader_) // made here, on the player's thread, where its decoder is to live
            reader_ = std::make_unique<ClipReader>(
                [this](const QString& file, const QByteArray& samples) { onRead(file, samples); });
        if (reader_->busy() || toRead_.isEmpty())
            return;
        reader_->read(toRead_.takeFirst());
    }

    void onRead(const QString& file, const QByteArray& samples)
    {
        if (samples.isEmpty())
            kept_.erase(file);
        else {
            const qsizetype silent = firstAudibleSample(samplesOf(samples));
            kept_[file] = {samples, stampOf(QFileInfo(file)),
                           nanoseconds(silent * 1'000'000'000LL / kClipRate)};
        }
        if (waiting_ && waiting_->file == file) {
            const Waiting waiting = *std::exchange(waiting_, std::nullopt);
            if (!samples.isEmpty())
                start(file, kept_[file], waiting.keyTime);
        }
        // The next file is read from the event loop, not from inside the decoder's signal.
        QMetaObject::invokeMethod(
            this, [this] { readNext(); }, Qt::QueuedConnection);
    }

    void start(const QString& file, const KeptClip& clip, nanoseconds keyTime)
    {
        output_->start(clip.samples, [this, file, keyTime, silence = clip.silenceBefore] {
            started_({file, clock_() - keyTime + silence});
        });
    }

    SteadyClock clock_;
    Started started_;
    std::map<QString, KeptClip> kept_;
    QStringList toRead_;
    std::unique_ptr<ClipReader> reader_;
    std::optional<Waiting> waiting_;
    // Last, so that it goes first: its server's thread may still call started_ until it is gone.
    std::unique_ptr<SoundOutput> output_;
};

MemoryClipPlayer::MemoryClipPlayer(std::unique_ptr<SoundOutput> output, SteadyClock clock)
    : clock_(std::move(clock))
    , keeper_(new ClipKeeper(std::move(output), clock_, [this](const ClipStart& start) { started(start); }))
{
    thread_.setObjectName(QStringLiteral("speech"));
    keeper_->moveToThread(&thread_);
    thread_.start();
}

MemoryClipPlayer::~MemoryClipPlayer()
{
    QMetaObject::invokeMethod(
        keeper_, [this] { delete keeper_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void MemoryClipPlayer::load(const QStringList& files)
{
    QMetaObject::invokeMethod(keeper_, [keeper = keeper_, files] { keeper->load(files); });
}

void MemoryClipPlayer::play(const QString& file)
{
    const nanoseconds keyTime = clock_();
    QMetaObject::invokeMethod(keeper_, [keeper = keeper_, file, keyTime] { keeper->play(file, keyTime); });
}

void MemoryClipPlayer::close()
{
    QMetaObject::invokeMethod(keeper_, [keeper = keeper_] { keeper->close(); });
}

std::optional<ClipStart> MemoryClipPlayer::lastStart() const
{
    QMutexLocker lock(&startLock_);
    return lastStart_;
}

void MemoryClipPlayer::started(const ClipStart& start)
{
    QMutexLocker lock(&startLock_);
    lastStart_ = start;
}

QByteArray readClip(const QString& file)
{
    QByteArray samples;
    QEventLoop loop;
    ClipReader reader([&](const QString&, const QByteArray& read) {
        samples = read;
        loop.quit();
    });
    reader.read(file);
    if (reader.busy())
        loop.exec();
    return samples;
}

namespace {

ClipPlayer* replaced = nullptr;
MemoryClipPlayer* real = nullptr;

void endRealPlayer()
{
    delete std::exchange(real, nullptr);
}

nanoseconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

// The player in use, if there is one yet: closing needs no player made for it.
ClipPlayer* playerInUse()
{
    return replaced ? replaced : real;
}

} // namespace

ClipPlayer& clipPlayer()
{
    if (!playerInUse()) {
        real = new MemoryClipPlayer(soundServerOutput(), steadyNow);
        qAddPostRoutine(endRealPlayer); // its thread ends before the application does
    }
    return *playerInUse();
}

void setClipPlayer(ClipPlayer* player)
{
    replaced = player;
}

void loadClips(const QStringList& files)
{
    clipPlayer().load(files);
}

void playClip(const QString& file)
{
    clipPlayer().play(file);
}

void closeClip()
{
    if (ClipPlayer* player = playerInUse())
        player->close();
}

} // namespace tally
