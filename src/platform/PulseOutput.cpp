#include "platform/ClipPlayer.h"

#include <pulse/pulseaudio.h>

#include <optional>

namespace tally {

namespace {

constexpr pa_sample_spec kClipSpec{PA_SAMPLE_S16LE, kClipRate, 1};
// The latency asked of the server: the clip is written whole at once, so this is only how far
// ahead of the ear the server mixes.
constexpr int kLatencyMs = 20;

class MainLoopLock {
public:
    explicit MainLoopLock(pa_threaded_mainloop* loop)
        : loop_(loop)
    {
        pa_threaded_mainloop_lock(loop_);
    }
    ~MainLoopLock() { pa_threaded_mainloop_unlock(loop_); }
    MainLoopLock(const MainLoopLock&) = delete;
    MainLoopLock& operator=(const MainLoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// Plays through the desktop's sound server (PulseAudio, or PipeWire in its place), one stream per
// clip, the clip written whole the moment the stream is ready. It connects at the first clip, and
// again at the first clip after the server went away, so speech comes back with the server. (Qt's
// own audio output of Qt 6.4 gives up on a server that is not back within three seconds.) Without
// a server a clip costs one refused connection and plays nothing.
class PulseOutput final : public SoundOutput {
public:
    ~PulseOutput() override
    {
        if (!loop_)
            return;
        {
            const MainLoopLock lock(loop_);
            endStream();
            endContext();
        }
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    void start(const QByteArray& samples, std::function<void()> started) override
    {
        if (!startLoop())
            return;
        const MainLoopLock lock(loop_);
        endStream();
        clip_ = Clip{samples, std::move(started)};
        if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
            openStream();
        else if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
            connectServer(); // the clip plays once connected
    }

    void stop() override
    {
        if (!loop_)
            return;
        const MainLoopLock lock(loop_);
        endStream();
    }

private:
    struct Clip {
        QByteArray samples;
        std::function<void()> started;
    };

    bool startLoop()
    {
        if (loop_)
            return true;
        loop_ = pa_threaded_mainloop_new();
        if (loop_ && pa_threaded_mainloop_start(loop_) == 0)
            return true;
        if (loop_)
            pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return false;
    }

    void connectServer()
    {
        endContext();
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Vemko Tally");
        if (!context_) {
            clip_.reset();
            return;
        }
        pa_context_set_state_callback(context_, onContextState, this);
        // No server started on our behalf: where none runs, speech stays silent.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            endContext();
            clip_.reset();
        }
    }

    void endContext()
    {
        if (!context_)
            return;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(std::exchange(context_, nullptr));
    }

    void openStream()
    {
        stream_ = pa_stream_new(context_, "เสียงพูด", &kClipSpec, nullptr);
        if (!stream_) {
            clip_.reset();
            return;
        }
        pa_stream_set_state_callback(stream_, onStreamState, this);
        const auto latency = static_cast<uint32_t>(pa_usec_to_bytes(kLatencyMs * 1000, &kClipSpec));
        const auto serverChooses = static_cast<uint32_t>(-1);
        const pa_buffer_attr buffer{serverChooses, latency, serverChooses, serverChooses, serverChooses};
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0)
            endStream();
    }

    // Ends the stream and with it what it still had to play.
    void endStream()
    {
        clip_.reset();
        if (!stream_)
            return;
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(std::exchange(stream_, nullptr));
    }

    void writeClip()
    {
        pa_stream_write(stream_, clip_->samples.constData(), size_t(clip_->samples.size()), nullptr, 0,
                        PA_SEEK_RELATIVE);
        // Draining plays a clip shorter than the server's start-up buffer too, and says when it ends.
        if (pa_operation* drain = pa_stream_drain(stream_, onDrained, this))
            pa_operation_unref(drain);
        if (clip_->started)
            clip_->started();
    }

    // The callbacks run on the main loop's thread with its lock held.
    static void onContextState(pa_context* context, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY && output->clip_ && !output->stream_)
            output->openStream();
        else if (!PA_CONTEXT_IS_GOOD(state))
            output->endStream(); // the server went away; the next clip connects again
    }

    static void onStreamState(pa_stream* stream, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        if (stream != output->stream_)
            return;
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY && output->clip_)
            output->writeClip();
        else if (!PA_STREAM_IS_GOOD(state))
            output->endStream();
    }

    static void onDrained(pa_stream* stream, int success, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        if (success && stream == output->stream_)
            output->endStream();
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::optional<Clip> clip_; // waiting for the server or playing
};

} // namespace

std::unique_ptr<SoundOutput> soundServerOutput()
{
    return std::make_unique<PulseOutput>();
}

} // namespace tally
