// Speech through a real sound server: a PulseAudio server of the test's own, with a sink that
// plays into nothing, in a folder of its own (so that runs side by side never meet), and the
// sink's monitor recorded to hear what the program plays. Where no such server can be started the
// tests skip, saying why.
#include "platform/ClipPlayer.h"
#include "platform/ClipSamples.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace tally;

namespace {

// The longest the tests wait for the server or for a sound: a step that takes longer has failed.
constexpr int kWaitMs = 10000;

// Waits until done() holds, at most kWaitMs; whether it holds.
bool waitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// A process the test starts ends with the test, however the test ends.
void endsWithTheTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Runs a PulseAudio command line tool against the server in PULSE_SERVER; its output, empty when
// it failed.
QString askServer(const QStringList& arguments)
{
    QProcess tool;
    endsWithTheTest(tool);
    tool.start(QStringLiteral("pactl"), arguments);
    if (!tool.waitForFinished(kWaitMs)) {
        tool.kill();
        tool.waitForFinished(kWaitMs);
        return {};
    }
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

qsizetype playingStreams()
{
    return askServer({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")})
        .split(u'\n', Qt::SkipEmptyParts)
        .size();
}

bool noStreamPlays()
{
    return waitUntil([] { return playingStreams() == 0; });
}

// The test's own server: a null sink and a socket in the server's folder, nothing else loaded.
class PrivateSoundServer {
public:
    ~PrivateSoundServer() { kill(); }

    QString address() const { return QStringLiteral("unix:") + socket(); }
    QString cookie() const { return folder_.filePath(QStringLiteral("cookie")); }

    // Starts the server and waits until it answers; empty when it runs, otherwise why it does not.
    QString start()
    {
        for (const char* tool : {"pulseaudio", "pactl", "parec"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("no %1 on this machine (packages pulseaudio and pulseaudio-utils)")
                    .arg(QString::fromLatin1(tool));
        QDir(folder_.path()).mkpath(QStringLiteral("run"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        // Nothing of the server's is kept in the user's home or the user's runtime folder.
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder_.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), folder_.filePath(QStringLiteral("state")));
        server_.setProcessEnvironment(environment);
        QStringList arguments{
            QStringLiteral("-n"),
            QStringLiteral("--daemonize=no"),
            QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=false"),
            QStringLiteral("--high-priority=no"),
            QStringLiteral("--realtime=no"),
            QStringLiteral("--log-target=stderr"),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink"),
            QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket())};
        if (::geteuid() == 0)
            arguments << QStringLiteral("--disallow-exit") << QStringLiteral("--system=false");
        endsWithTheTest(server_);
        server_.start(QStringLiteral("pulseaudio"), arguments);
        if (!server_.waitForStarted(kWaitMs))
            return QStringLiteral("pulseaudio does not start: ") + server_.errorString();
        QDeadlineTimer deadline(kWaitMs);
        while (askServer({QStringLiteral("info")}).isEmpty()) {
            if (server_.waitForFinished(100))
                return QStringLiteral("pulseaudio ended at once: ") +
                       QString::fromLocal8Bit(server_.readAllStandardError()).trimmed();
            if (deadline.hasExpired()) {
                kill();
                return QStringLiteral("pulseaudio does not answer within %1 ms").arg(kWaitMs);
            }
        }
        return {};
    }

    // Ends the server as a crash does, without a word to its clients.
    void kill()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished(kWaitMs);
        QFile::remove(socket()); // its successor answers on a socket of its own
    }

private:
    QString socket() const { return folder_.filePath(QStringLiteral("native")); }

    QTemporaryDir folder_;
    QProcess server_;
};

// What the server's sink plays, recorded from its monitor from the moment listen() returns.
class SinkRecorder {
public:
    ~SinkRecorder() { end(); }

    // Starts recording and waits until the first samples come; false when none came.
    bool listen()
    {
        end();
        endsWithTheTest(recorder_);
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=null.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kClipRate),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        QDeadlineTimer deadline(kWaitMs);
        while (recorder_.bytesAvailable() == 0 && !deadline.hasExpired())
            if (!recorder_.waitForReadyRead(int(deadline.remainingTime())))
                break;
        recorder_.readAllStandardOutput(); // the silence before anything was played
        return recorder_.state() == QProcess::Running && !deadline.hasExpired();
    }

    // Whether a sound has been heard since listen(): what came since is read.
    bool heard()
    {
        recorded_ += recorder_.readAllStandardOutput();
        const Samples samples = samplesOf(recorded_);
        return firstAudibleSample(samples) < qsizetype(samples.size());
    }

    void end()
    {
        if (recorder_.state() != QProcess::NotRunning) {
            recorder_.kill();
            recorder_.waitForFinished(kWaitMs);
        }
        recorded_.clear();
    }

private:
    QProcess recorder_;
    QByteArray recorded_;
};

// A steady tone of the length given, as the clip files hold it.
QByteArray toneFile(double seconds)
{
    const int count = int(kClipRate * seconds);
    QByteArray pcm(qsizetype(count) * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / kClipRate));
    return waveFileOf(pcm, kClipRate);
}

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT

    QString shortClip() const { return clips_.filePath(QStringLiteral("short.wav")); }
    // Long enough to be still playing through every step a test takes while it plays.
    QString longClip() const { return clips_.filePath(QStringLiteral("long.wav")); }

    void writeClip(const QString& file, double seconds)
    {
        QFile clip(file);
        QVERIFY(clip.open(QIODevice::WriteOnly));
        clip.write(toneFile(seconds));
    }
    // Plays the clip through the test's player; whether it is heard then.
    bool playAndHear(const QString& file)
    {
        return heardOnPlaying([this, &file] { player_->play(file); });
    }
    bool heardOnPlaying(const std::function<void()>& play)
    {
        if (!recorder_.listen())
            return false;
        play();
        return waitUntil([this] { return recorder_.heard(); });
    }

private slots:
    void initTestCase()
    {
        writeClip(shortClip(), 0.3);
        writeClip(longClip(), 20);
        qputenv("PULSE_SERVER", QFile::encodeName(server_.address()));
        qputenv("PULSE_COOKIE", QFile::encodeName(server_.cookie()));
        if (const QString why = server_.start(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    // Each test's own player through the sound server, connected at its first clip.
    void init()
    {
        player_ = std::make_unique<MemoryClipPlayer>(soundServerOutput(), steadyNow);
        player_->load({shortClip(), longClip()});
    }

    void cleanup()
    {
        player_.reset();
        recorder_.end();
    }

    // The program's own player, made at its first clip as the program makes it, is heard, and the
    // clip's stream leaves the server once it has played.
    void theProgramSpeaksThroughTheServer()
    {
        loadClips({shortClip()});
        QVERIFY(heardOnPlaying([this] { playClip(shortClip()); }));
        QVERIFY(noStreamPlays());
    }

    // A key ends the clip still playing, long before its end, and every key after the first is
    // heard over the connection the first one made.
    void aKeyEndsTheClipPlaying()
    {
        QVERIFY(playAndHear(longClip()));
        player_->play(shortClip());
        QVERIFY(noStreamPlays());
        QVERIFY(playAndHear(shortClip()));
    }

    // Closing ends the clip playing at once, long before its end.
    void closeEndsTheClipPlaying()
    {
        QVERIFY(playAndHear(longClip()));
        QCOMPARE(playingStreams(), 1);
        player_->close();
        QVERIFY(noStreamPlays());
    }

    // A server killed and started again plays the next key: speech comes back with it, whether
    // the server went between two clips or in the middle of one.
    void speechComesBackWhenTheServerReturns_data()
    {
        QTest::addColumn<bool>("midClip");
        QTest::newRow("between two clips") << false;
        QTest::newRow("in the middle of a clip") << true;
    }
    void speechComesBackWhenTheServerReturns()
    {
        QFETCH(bool, midClip);
        QVERIFY(playAndHear(midClip ? longClip() : shortClip()));
        if (!midClip)
            QVERIFY(noStreamPlays());
        server_.kill();
        const QString why = server_.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY2(playAndHear(shortClip()), "silent after the server came back");
    }

    // A player ended in the middle of a clip, as the program ends, takes its stream and its
    // connection off the server.
    void aPlayerEndedMidClipLeavesNothingOnTheServer()
    {
        // The program's connections by the name it gives them (Qt's own audio has one beside).
        const auto connections = [] {
            return askServer({QStringLiteral("list"), QStringLiteral("clients")})
                .count(QStringLiteral("application.name = \"Vemko Tally\""));
        };
        const qsizetype before = connections();
        QVERIFY(playAndHear(longClip()));
        QCOMPARE(connections(), before + 1);
        player_.reset();
        QVERIFY(noStreamPlays());
        QVERIFY(waitUntil([&] { return connections() == before; }));
    }

    void cleanupTestCase()
    {
        closeClip();
        server_.kill();
    }

private:
    QTemporaryDir clips_;
    PrivateSoundServer server_;
    SinkRecorder recorder_;
    std::unique_ptr<MemoryClipPlayer> player_;
};

QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
