// Spoken clips at a typist's keys: how long a key waits for the first sound of its clip, and what a
// key costs the window's thread, through the program's player against a bare QSoundEffect::play()
// of the same clip (its samples as the player keeps them) on the same sound server. 100 keys each;
// each clip is stopped before the next key, so that every start is heard against silence.
//
// The first sound is found in what the server mixes: its default output's monitor is recorded
// while the keys play. Without a sound server only the thread's cost is measured. For a check by
// hand on a PulseAudio server with a null output:
//   pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-null-sink -L module-native-protocol-unix &
//   pacmd set-default-sink null; build/bench/bench_speech
#include "platform/ClipPlayer.h"
#include "platform/ClipSamples.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace tally;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

namespace {

constexpr int kKeys = 100;
constexpr int kHeardMs = 250; // a key's clip plays this long, then stops
constexpr int kQuietMs = 100; // silence before the next key

nanoseconds now()
{
    return steady_clock::now().time_since_epoch();
}

double ms(nanoseconds time)
{
    return double(time.count()) / 1e6;
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Records the monitor of the server's default output, each sample placed on the steady clock.
class MonitorRecording {
public:
    MonitorRecording()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kClipRate, 1};
        const auto serverChooses = static_cast<uint32_t>(-1);
        const pa_buffer_attr buffer{serverChooses, serverChooses, serverChooses, serverChooses,
                                    static_cast<uint32_t>(pa_usec_to_bytes(2000, &spec))};
        recorder_ = pa_simple_new(nullptr, "bench_speech", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor",
                                  &spec, nullptr, &buffer, nullptr);
        if (recorder_)
            thread_ = std::thread([this] { record(); });
    }
    ~MonitorRecording()
    {
        stop();
        if (recorder_)
            pa_simple_free(recorder_);
    }
    bool recording() const { return recorder_ != nullptr; }
    void stop()
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    // From the key to the first audible sample the server mixed after it, within the time heard:
    // the sample is placed by when its block reached the recording, which is no sooner than the
    // server mixed it. (The server's own clock is no help: to start a new stream at once it mixes
    // again what it had mixed ahead, so the recording is not one even stretch of time.)
    std::optional<nanoseconds> keyToSound(nanoseconds key) const
    {
        auto block =
            std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.arrived > key; });
        if (block == blocks_.end())
            return std::nullopt;
        const size_t from = block->end - blockSize();
        const size_t heard = std::min(samples_.size() - from, size_t(kClipRate) * kHeardMs / 1000);
        const Samples window = Samples(samples_).subspan(from, heard);
        const auto audible = size_t(firstAudibleSample(window));
        if (audible == window.size())
            return std::nullopt;
        const size_t at = from + audible;
        while (block->end <= at)
            ++block;
        return block->arrived - nanoseconds(qint64(double(block->end - at) * 1e9 / kClipRate)) - key;
    }

private:
    struct Block {
        nanoseconds arrived;
        size_t end; // index of the sample after the block
    };

    static size_t blockSize() { return kClipRate / 500; }

    void record()
    {
        std::vector<qint16> block(blockSize());
        while (!stopping_) {
            if (pa_simple_read(recorder_, block.data(), block.size() * sizeof(qint16), nullptr) < 0)
                return;
            samples_.insert(samples_.end(), block.begin(), block.end());
            blocks_.push_back({now(), samples_.size()});
        }
    }

    pa_simple* recorder_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::vector<qint16> samples_;
    std::vector<Block> blocks_;
};

// Passes the clips on to the sound server and counts the starts, so that a key knows its own.
class CountingOutput final : public SoundOutput {
public:
    explicit CountingOutput(std::atomic<int>& starts)
        : server_(soundServerOutput())
        , starts_(starts)
    {
    }
    void start(const QByteArray& samples, std::function<void()> started) override
    {
        server_->start(samples, [this, started = std::move(started)] {
            started();
            ++starts_;
        });
    }
    void stop() override { server_->stop(); }

private:
    std::unique_ptr<SoundOutput> server_;
    std::atomic<int>& starts_;
};

struct Keys {
    std::vector<nanoseconds> at;
    std::vector<double> costMs;  // on the window's thread
    std::vector<double> seamMs;  // key to sound by the player's own clock
    std::vector<double> heardMs; // key to sound in the recording
    int heard = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double maximum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Plays kKeys keys: press() at each, release() once the clip has been heard long enough.
template <typename Press, typename Release> Keys playKeys(Press press, Release release)
{
    Keys keys;
    for (int k = 0; k < kKeys; ++k) {
        const nanoseconds key = now();
        press();
        keys.costMs.push_back(ms(now() - key));
        keys.at.push_back(key);
        wait(kHeardMs);
        release();
        wait(kQuietMs);
    }
    return keys;
}

void findSounds(Keys& keys, const MonitorRecording& recording)
{
    for (nanoseconds key : keys.at) {
        if (const std::optional<nanoseconds> sound = recording.keyToSound(key)) {
            keys.heardMs.push_back(ms(*sound));
            ++keys.heard;
        }
    }
}

void report(const char* who, const Keys& keys, bool recorded)
{
    std::printf("%-13s thread per key: median %7.3f ms, max %7.3f ms\n", who, median(keys.costMs),
                maximum(keys.costMs));
    if (!keys.seamMs.empty())
        std::printf("%-13s key to sound by its own clock: median %6.1f ms, max %6.1f ms\n", "",
                    median(keys.seamMs), maximum(keys.seamMs));
    if (recorded)
        std::printf("%-13s key to sound as the server mixed it: median %6.1f ms, max %6.1f ms (%d of %d keys "
                    "heard)\n",
                    "", median(keys.heardMs), maximum(keys.heardMs), keys.heard, kKeys);
}

// A QSoundEffect of Qt 6.4 plays once: after a stop(), or after its clip ended, play() mostly
// stays silent. So each key plays an effect of its own, all made before the first key.
std::vector<std::unique_ptr<QSoundEffect>> soundEffects(const QString& wave)
{
    std::vector<std::unique_ptr<QSoundEffect>> effects;
    for (int k = 0; k <= kKeys; ++k) { // one more for the key that warms up
        effects.push_back(std::make_unique<QSoundEffect>());
        effects.back()->setSource(QUrl::fromLocalFile(wave));
    }
    return effects;
}

bool writeWave(const QString& path, const QByteArray& samples)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(waveFileOf(samples, kClipRate)) >= 0;
}

void printRatio(const Keys& ours, const Keys& bare, bool recorded)
{
    if (recorded)
        std::printf("ratio (key to sound, ours / QSoundEffect's):\n");
    else
        std::printf("ratio (thread per key, ours / QSoundEffect's):\n");
    const double ratio = recorded ? median(ours.heardMs) / std::max(0.1, median(bare.heardMs))
                                  : median(ours.costMs) / std::max(1e-6, median(bare.costMs));
    std::printf("ratio: %.2f\n", ratio);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString clip = QStringLiteral(TALLY_CLIP_FOLDER "/5.mp3");
    const QByteArray samples = readClip(clip);
    QTemporaryDir folder;
    const QString wave = folder.filePath(QStringLiteral("5.wav"));
    if (samples.isEmpty() || !writeWave(wave, samples)) {
        std::fprintf(stderr, "%s cannot be read\n", qPrintable(clip));
        return 1;
    }
    std::atomic<int> starts = 0;
    MemoryClipPlayer player(std::make_unique<CountingOutput>(starts), now);
    player.load({clip});
    const std::vector<std::unique_ptr<QSoundEffect>> effects = soundEffects(wave);
    wait(1000); // both read their clip before the first key

    MonitorRecording recording;
    // A key of each, not counted: the server settles its mixing for the recording and the players.
    player.play(clip);
    effects.back()->play();
    wait(1000);
    player.close();
    effects.back()->stop();
    wait(kQuietMs);
    starts = 0;

    std::vector<double> seamMs;
    Keys ours = playKeys([&] { player.play(clip); },
                         [&] {
                             if (starts == int(seamMs.size()) + 1) // this key's clip started
                                 seamMs.push_back(ms(player.lastStart()->keyToSound));
                             player.close();
                         });
    ours.seamMs = seamMs;
    size_t key = 0;
    Keys bare = playKeys([&] { effects[key]->play(); }, [&] { effects[key++]->stop(); });
    recording.stop();

    std::printf("clip %s, %.2f s as kept; %d keys each, %d ms heard and %d ms quiet per key\n",
                qPrintable(clip), double(samples.size()) / 2 / kClipRate, kKeys, kHeardMs, kQuietMs);
    if (recording.recording()) {
        findSounds(ours, recording);
        findSounds(bare, recording);
    } else
        std::printf("no sound server: the thread's cost alone\n");
    report("ours", ours, recording.recording());
    report("QSoundEffect", bare, recording.recording());
    printRatio(ours, bare, recording.recording());
    return 0;
}
