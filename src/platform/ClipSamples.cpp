/*
 * Works on raw 16-bit mono PCM held in a QByteArray. samplesOf views the bytes as samples, and the
 * other functions build on that view: they trim leading silence, measure voiced loudness, rescale
 * a clip to a target level and wrap samples in a WAV header. Loudness is taken only over 20 ms
 * stretches whose mean power reaches -50 dB. atVoicedLevel uses that measure and caps its gain by
 * the clip's peak.
 */
#include "platform/ClipSamples.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tally {

namespace {

constexpr double kFullScale = 32768.0;
constexpr int kAudible = 328; // 1 % of full scale
constexpr int kKeptLeadMs = 5;
constexpr int kStretchMs = 20;
constexpr double kVoicedDb = -50.0;
constexpr double kSilentDb = -100.0;

double toDb(double ratio)
{
    return 20.0 * std::log10(ratio);
}

template <typename Word> QByteArray littleEndian(Word value)
{
    QByteArray bytes(sizeof(Word), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

Samples samplesOf(const QByteArray& pcm)
{
    // Integer division drops an odd trailing byte. The span points into pcm's bytes, so it holds
    // only while pcm lives unchanged.
    return {reinterpret_cast<const qint16*>(pcm.constData()),
            static_cast<size_t>(pcm.size()) / sizeof(qint16)};
}

qsizetype firstAudibleSample(Samples samples)
{
    const auto audible = std::find_if(samples.begin(), samples.end(),
                                      [](qint16 sample) { return std::abs(int(sample)) >= kAudible; });
    // When nothing is audible, find_if yields end, so the result is the sample count.
    return audible - samples.begin();
}

QByteArray withoutLeadingSilence(const QByteArray& pcm, int sampleRate)
{
    // At 44100 Hz this keeps 220 samples. With the first audible sample at 1000, from is 780 and
    // the cut starts at byte 1560. For an all-silent clip of more than 220 samples, only its last
    // 220 remain.
    const qsizetype kept = qsizetype(sampleRate) * kKeptLeadMs / 1000;
    const qsizetype from = std::max<qsizetype>(0, firstAudibleSample(samplesOf(pcm)) - kept);
    return pcm.mid(from * qsizetype(sizeof(qint16)));
}

double voicedLevelDb(Samples samples, int sampleRate)
{
    // At 44100 Hz a stretch is 882 samples and voicedPower is 1e-5. A tail shorter than a stretch
    // is never measured. The stretch > 0 test stops an endless loop for rates below 50 Hz.
    const size_t stretch = size_t(sampleRate) * kStretchMs / 1000;
    const double voicedPower = std::pow(10.0, kVoicedDb / 10.0);
    double power = 0;
    size_t voiced = 0;
    for (size_t start = 0; stretch > 0 && start + stretch <= samples.size(); start += stretch) {
        double sum = 0;
        for (qint16 sample : samples.subspan(start, stretch))
            sum += (sample / kFullScale) * (sample / kFullScale);
        if (sum / double(stretch) >= voicedPower) {
            power += sum;
            voiced += stretch;
        }
    }
    return voiced == 0 ? kSilentDb : 10.0 * std::log10(power / double(voiced));
}

QByteArray waveFileOf(const QByteArray& pcm, int sampleRate)
{
    const auto rate = quint32(sampleRate);
    const auto size = quint32(pcm.size());
    const quint16 pcmFormat = 1, channels = 1, frameBytes = 2, sampleBits = 16;
    // 36 + size is the RIFF chunk size: the 44-byte header less its first 8 bytes. 16 is the fmt
    // chunk length, and the byte rate at 44100 Hz is 88200.
    return "RIFF" + littleEndian(36 + size) + "WAVEfmt " + littleEndian(quint32(16)) +
           littleEndian(pcmFormat) + littleEndian(channels) + littleEndian(rate) +
           littleEndian(rate * frameBytes) + littleEndian(frameBytes) + littleEndian(sampleBits) + "data" +
           littleEndian(size) + pcm;
}

QByteArray atVoicedLevel(const QByteArray& pcm, int sampleRate, double levelDb, double peakDb)
{
    const Samples samples = samplesOf(pcm);
    const double level = voicedLevelDb(samples, sampleRate);
    // A silent clip comes back unchanged instead of being given a gain with no voiced level to aim
    // from.
    if (level <= kSilentDb)
        return pcm;
    // Starting at 1 keeps log10 away from zero.
    int peak = 1;
    for (qint16 sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    // With level -30, target -20, a peak of 16384 (about -6.02 dB) and peakDb -1, the gain is
    // min(10, 5.02) = 5.02 dB, about 1.78 times.
    const double gainDb = std::min(levelDb - level, peakDb - toDb(peak / kFullScale));
    const double gain = std::pow(10.0, gainDb / 20.0);
    QByteArray scaled(pcm.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(scaled.data());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = qint16(std::clamp(std::lround(samples[i] * gain), -32768L, 32767L));
    return scaled;
}

} // namespace tally
