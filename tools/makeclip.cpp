// Makes one spoken clip of the program folder ready for encoding: reads the synthesizer's WAV file,
// drops the silence before the voice and brings the voice to the loudness every clip shares.
// Usage: tally-makeclip SPOKEN.wav CLIP.wav
#include "platform/ClipSamples.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <optional>

using namespace tally;

namespace {

// Every clip's voice stands at this loudness, its loudest sample below the ceiling.
constexpr double kVoicedLevelDb = -20.0;
constexpr double kPeakCeilingDb = -1.0;

struct Wave {
    int sampleRate = 0;
    QByteArray pcm; // 16-bit, one channel
};

quint32 word32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 word16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A RIFF WAVE file of 16-bit samples in one channel, as the synthesizer writes it.
std::optional<Wave> readWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool mono16 = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = std::min<qsizetype>(word32(bytes, at + 4), bytes.size() - at - 8);
        if (id == "fmt " && size >= 16) {
            mono16 =
                word16(bytes, at + 8) == 1 && word16(bytes, at + 10) == 1 && word16(bytes, at + 22) == 16;
            wave.sampleRate = int(word32(bytes, at + 12));
        } else if (id == "data")
            wave.pcm = bytes.mid(at + 8, size & ~qsizetype(1));
        at += 8 + size + (size & 1);
    }
    if (!mono16 || wave.sampleRate <= 0)
        return std::nullopt;
    return wave;
}

bool writeWave(const QString& path, const Wave& wave)
{
    const QByteArray bytes = waveFileOf(wave.pcm, wave.sampleRate);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: tally-makeclip SPOKEN.wav CLIP.wav\n", stderr);
        return 2;
    }
    std::optional<Wave> wave = readWave(args[1]);
    if (!wave) {
        std::fprintf(stderr, "%s: not a WAV file of 16-bit samples in one channel\n", qPrintable(args[1]));
        return 1;
    }
    wave->pcm = atVoicedLevel(withoutLeadingSilence(wave->pcm, wave->sampleRate), wave->sampleRate,
                              kVoicedLevelDb, kPeakCeilingDb);
    if (!writeWave(args[2], *wave)) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
