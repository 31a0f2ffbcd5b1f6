#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <span>

namespace tally {

// The samples of a spoken clip as the program keeps them: 16-bit signed, one channel.
using Samples = std::span<const qint16>;

Samples samplesOf(const QByteArray& pcm);

// The first sample a listener hears: the first at 1 % of full scale or more; the sample count when
// none is.
qsizetype firstAudibleSample(Samples samples);

// The samples from just before the first audible one: the silence a synthesizer or a recorder puts
// before the voice would otherwise stand between a key and its sound. A few milliseconds stay, so
// that the voice's soft start is not cut.
QByteArray withoutLeadingSilence(const QByteArray& pcm, int sampleRate);

// The loudness of a clip: the mean power of its voiced 20 ms stretches (those above -50 dB of full
// scale) in dB of full scale; -100 for a silent clip. Pauses do not lower it.
double voicedLevelDb(Samples samples, int sampleRate);

// The samples (one channel, 16-bit) as the bytes of a WAV file.
QByteArray waveFileOf(const QByteArray& pcm, int sampleRate);

// The clip at the voiced level given, its loudest sample kept below peakDb so that nothing clips.
QByteArray atVoicedLevel(const QByteArray& pcm, int sampleRate, double levelDb, double peakDb);

} // namespace tally
