// The measures of a spoken clip's samples that make every clip start at its voice and sound
// as loud as the others.
#include "platform/ClipSamples.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace tally;

namespace {

// A rate of the test's own, passed to every measure, so these results do not depend on kClipRate.
constexpr int kRate = 22050;

// ms of silence, then ms of a 440 Hz tone of the amplitude given, then ms of silence.
QByteArray tone(int silentMs, int toneMs, double amplitude, int pauseMs = 0)
{
    // Counts are in samples of two bytes each; tone(200, 500, 16384, 800) makes 4410 silent, 11025
    // voiced and 17640 trailing samples.
    const int before = kRate * silentMs / 1000;
    const int voiced = kRate * toneMs / 1000;
    QByteArray pcm(qsizetype(before + voiced + kRate * pauseMs / 1000) * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < voiced; ++i)
        samples[before + i] =
            qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
    return pcm;
}

double peakDb(const QByteArray& pcm)
{
    int peak = 0;
    for (qint16 sample : samplesOf(pcm))
        peak = std::max(peak, std::abs(int(sample)));
    // Peak relative to 32768, so 16384 gives about -6.02 dB.
    return 20 * std::log10(peak / 32768.0);
}

} // namespace

class TestClipSamples : public QObject {
    Q_OBJECT
private slots:
    void voicedLevel_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<double>("level");
        // The voiced level is an RMS measure: a sine peaking at half scale has RMS 16384/√2, and
        // 20·log10(11585/32768) is about -9.03.
        QTest::newRow("a tone at half of full scale") << tone(0, 500, 16384) << -9.03;
        // Leading and trailing silence leave the level at -9.03, since only voiced stretches
        // count.
        QTest::newRow("pauses do not lower it") << tone(200, 500, 16384, 800) << -9.03;
        // 20·log10(328/32768) is about -40.0, and the sine's 3.01 dB from peak to RMS gives -43.0.
        QTest::newRow("a soft voice") << tone(0, 500, 328) << -43.0;
        QTest::newRow("silence") << tone(300, 0, 0) << -100.0;
    }
    void voicedLevel()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(double, level);
        QVERIFY(std::abs(voicedLevelDb(samplesOf(pcm), kRate) - level) < 0.1);
    }

    void levelled_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("peak");
        // A levelled sine peaks about 3 dB over its -20 dB level, hence -17.
        QTest::newRow("a soft voice is raised") << tone(0, 500, 800) << -20.0 << -17.0;
        QTest::newRow("a loud voice is lowered") << tone(0, 500, 30000) << -20.0 << -17.0;
        QByteArray click = tone(0, 500, 800);
        reinterpret_cast<qint16*>(click.data())[10] = 32000;
        // One sample near full scale caps the gain at the -1 dB ceiling, so the voice stays near
        // its own level instead of reaching -20.
        QTest::newRow("a click keeps it below the ceiling") << click << -34.9 << -1.0;
    }
    void levelled()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(double, level);
        QFETCH(double, peak);
        // The voice is brought to -20 dB with the peak held at most -1 dB.
        const QByteArray levelled = atVoicedLevel(pcm, kRate, -20.0, -1.0);
        QVERIFY(std::abs(voicedLevelDb(samplesOf(levelled), kRate) - level) < 0.2);
        QVERIFY(std::abs(peakDb(levelled) - peak) < 0.2);
    }

    // The voice starts 5 ms after the trimmed clip does, whatever silence came before it.
    void leadingSilence_data()
    {
        QTest::addColumn<int>("silentMs");
        QTest::newRow("none") << 0;
        QTest::newRow("a synthesizer's") << 60;
        QTest::newRow("a recorder's second") << 1000;
    }
    void leadingSilence()
    {
        QFETCH(int, silentMs);
        const QByteArray trimmed = withoutLeadingSilence(tone(silentMs, 300, 8000), kRate);
        const qsizetype voiceInTone = firstAudibleSample(samplesOf(tone(0, 300, 8000)));
        // Without leading silence the clip stays as it was. Otherwise the voice starts
        // kRate·5/1000 = 110 samples in, whatever silence came before.
        QCOMPARE(firstAudibleSample(samplesOf(trimmed)), silentMs == 0 ? voiceInTone : kRate * 5 / 1000);
    }
};

QTEST_GUILESS_MAIN(TestClipSamples)
#include "tst_clipsamples.moc"
