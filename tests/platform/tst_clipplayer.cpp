// The player of the spoken clips, under a stand-in for the sound server and a clock the test
// holds: what a key hands to the server and how long the key waits for its sound; and the clips
// as the build makes them.
#include "platform/ClipPlayer.h"
#include "platform/ClipSamples.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <numbers>

using namespace tally;
using namespace std::chrono_literals;
using std::chrono::nanoseconds;

namespace {

// Stands in for the sound server: keeps what it was told and says at once that a clip started.
class RecordingOutput final : public SoundOutput {
public:
    struct Record {
        QStringList events; // "start" or "stop"
        QList<QByteArray> started;
    };

    explicit RecordingOutput(std::shared_ptr<QMutex> lock, std::shared_ptr<Record> record)
        : lock_(std::move(lock))
        , record_(std::move(record))
    {
    }
    void start(const QByteArray& samples, std::function<void()> started) override
    {
        started();
        QMutexLocker locker(lock_.get());
        record_->events << QStringLiteral("start");
        record_->started << samples;
    }
    void stop() override
    {
        QMutexLocker locker(lock_.get());
        record_->events << QStringLiteral("stop");
    }

private:
    std::shared_ptr<QMutex> lock_;
    std::shared_ptr<Record> record_;
};

// A tone after a stretch of silence, as a synthesizer or a recorder starts a clip.
QByteArray toneAfterSilence(int silenceMs, double hertz)
{
    const int silent = kClipRate * silenceMs / 1000;
    const int voiced = kClipRate * 3 / 10;
    QByteArray pcm(qsizetype(silent + voiced) * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < voiced; ++i)
        samples[silent + i] = qint16(8000 * std::sin(2 * std::numbers::pi * hertz * i / kClipRate));
    return pcm;
}

} // namespace

class TestClipPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::atomic<qint64> now_{0};
    std::shared_ptr<QMutex> lock_;
    std::shared_ptr<RecordingOutput::Record> record_;
    std::unique_ptr<MemoryClipPlayer> player_;

    QString clip(const QString& name) const { return folder_.filePath(name); }
    void writeClip(const QString& name, const QByteArray& pcm)
    {
        QFile file(clip(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(waveFileOf(pcm, kClipRate));
    }
    RecordingOutput::Record record() const
    {
        QMutexLocker locker(lock_.get());
        return *record_;
    }
    qsizetype startCount() const { return record().started.size(); }
    // Plays the clip and waits until the output has it.
    void playAndWait(const QString& name)
    {
        const qsizetype before = startCount();
        player_->play(clip(name));
        QTRY_COMPARE(startCount(), before + 1);
    }

private slots:
    void init()
    {
        lock_ = std::make_shared<QMutex>();
        record_ = std::make_shared<RecordingOutput::Record>();
        player_ = std::make_unique<MemoryClipPlayer>(std::make_unique<RecordingOutput>(lock_, record_),
                                                     [this] { return nanoseconds(now_.load()); });
        writeClip(QStringLiteral("1.wav"), toneAfterSilence(100, 440));
        writeClip(QStringLiteral("2.wav"), toneAfterSilence(60, 660));
    }
    void cleanup() { player_.reset(); }

    // The key's sound is handed over in the same instant as the key (the clock does not move), and
    // the silence the clip file starts with is not played: a key waits no more than the few
    // milliseconds kept before the voice.
    void aKeyIsHeardAtOnce()
    {
        player_->load({clip(QStringLiteral("1.wav"))});
        playAndWait(QStringLiteral("1.wav"));
        now_ = nanoseconds(1000s).count();
        playAndWait(QStringLiteral("1.wav"));
        const ClipStart start = *player_->lastStart();
        QCOMPARE(start.file, clip(QStringLiteral("1.wav")));
        QVERIFY2(start.keyToSound <= 6ms, qPrintable(QString::number(start.keyToSound.count())));
        const QByteArray samples = record().started.last();
        QVERIFY(firstAudibleSample(samplesOf(samples)) <= kClipRate * 6 / 1000);
    }

    // A clip is read once: it plays from memory, even when its file is gone.
    void aClipIsReadOnce()
    {
        player_->load({clip(QStringLiteral("1.wav"))});
        playAndWait(QStringLiteral("1.wav"));
        QVERIFY(QFile::remove(clip(QStringLiteral("1.wav"))));
        playAndWait(QStringLiteral("1.wav"));
        QCOMPARE(record().started.last(), record().started.first());
    }

    // A bookmaker's own recording put over a clip is read when the clips are loaded again.
    void aRecordingPutOverAClipIsReadAgain()
    {
        player_->load({clip(QStringLiteral("1.wav"))});
        playAndWait(QStringLiteral("1.wav"));
        QVERIFY(QFile::remove(clip(QStringLiteral("1.wav"))));
        writeClip(QStringLiteral("1.wav"), toneAfterSilence(100, 880));
        player_->load({clip(QStringLiteral("1.wav"))});
        playAndWait(QStringLiteral("1.wav"));
        QVERIFY(record().started.last() != record().started.first());
    }

    // A new key ends the clip playing at once, even when its own clip is still to be read; that
    // clip plays as soon as it is read.
    void aKeyEndsTheClipPlaying()
    {
        playAndWait(QStringLiteral("1.wav"));
        playAndWait(QStringLiteral("2.wav"));
        QCOMPARE(record().events, QStringList({"stop", "start", "stop", "start"}));
        QCOMPARE(record().started.last(), readClip(clip(QStringLiteral("2.wav"))));
    }

    // A key whose clip is read drops the clip an earlier key still waits for: keys typed fast are
    // never heard with an older digit after a newer one.
    void aReadClipDropsTheOneStillWaiting()
    {
        playAndWait(QStringLiteral("2.wav"));         // read now
        player_->play(clip(QStringLiteral("1.wav"))); // still to be read
        player_->play(clip(QStringLiteral("2.wav")));
        QTest::qWait(500);                    // time enough to read 1.wav, which must not play then
        playAndWait(QStringLiteral("1.wav")); // its own key plays it
        const QByteArray one = readClip(clip(QStringLiteral("1.wav")));
        const QByteArray two = readClip(clip(QStringLiteral("2.wav")));
        QCOMPARE(record().started, QList<QByteArray>({two, two, one}));
    }

    // Closing ends the clip playing and the one a key still waits for.
    void closeEndsTheWaitingClipToo()
    {
        player_->play(clip(QStringLiteral("1.wav")));
        player_->close();
        QTest::qWait(500); // time enough to read the clip, which must not play then
        playAndWait(QStringLiteral("2.wav"));
        QCOMPARE(startCount(), 1);
        QCOMPARE(record().started.first(), readClip(clip(QStringLiteral("2.wav"))));
    }

    // A clip that is missing or is no sound plays nothing, and the next key plays as usual.
    void aClipThatCannotBeReadIsSilent()
    {
        QFile notSound(clip(QStringLiteral("3.mp3")));
        QVERIFY(notSound.open(QIODevice::WriteOnly));
        notSound.write("not a sound");
        notSound.close();
        player_->load({clip(QStringLiteral("3.mp3")), clip(QStringLiteral("4.mp3"))});
        player_->play(clip(QStringLiteral("3.mp3")));
        player_->play(clip(QStringLiteral("4.mp3")));
        playAndWait(QStringLiteral("2.wav"));
        QCOMPARE(startCount(), 1);
    }

    // Without a sound server a clip plays nothing and nothing waits for one.
    void withoutASoundServerNothingPlays()
    {
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + folder_.filePath("none")));
        const std::unique_ptr<SoundOutput> output = soundServerOutput();
        bool started = false;
        output->start(readClip(clip(QStringLiteral("1.wav"))), [&] { started = true; });
        output->stop();
        QVERIFY(!started);
        qunsetenv("PULSE_SERVER");
    }

    // The clips as the build makes them: each of one loudness with the others.
    void builtClipsAreOfOneLoudness()
    {
        const QDir folder(QStringLiteral(TALLY_CLIP_FOLDER));
        const QStringList clips = folder.entryList({QStringLiteral("*.mp3")}, QDir::Files);
        QCOMPARE(clips.size(), 24);
        QMap<double, QString> levels;
        for (const QString& name : clips) {
            const QByteArray samples = readClip(folder.filePath(name));
            QVERIFY2(!samples.isEmpty(), qPrintable(name));
            levels.insert(voicedLevelDb(samplesOf(samples), kClipRate), name);
        }
        const double spread = levels.lastKey() - levels.firstKey();
        QVERIFY2(spread <= 3.0, qPrintable(QStringLiteral("%1 at %2 dB, %3 at %4 dB")
                                               .arg(levels.first())
                                               .arg(levels.firstKey(), 0, 'f', 1)
                                               .arg(levels.last())
                                               .arg(levels.lastKey(), 0, 'f', 1)));
    }
};

QTEST_GUILESS_MAIN(TestClipPlayer)
#include "tst_clipplayer.moc"
