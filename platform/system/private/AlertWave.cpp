/*
 * Computes a chime sample by sample behind a wave header, whose sizes come from the same constants
 * as the loop and have to change with it.
 */
#include "platform/system/private/AlertWave.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr quint32 SampleRate = 22050;
constexpr quint32 SampleCount = SampleRate * 7 / 10;
constexpr quint16 SampleBytes = 2;

/// A note that is struck at time 0 and dies away; the short rise avoids a click.
double Note(double hertz, double seconds) {
    if (seconds < 0)
        return 0;
    const double loudness = std::min(seconds / 0.005, 1.0) * std::exp(-9 * seconds);
    return loudness * std::sin(2 * std::numbers::pi * hertz * seconds);
}

} // namespace

QByteArray AlertWave() {
    constexpr quint32 DataBytes = SampleCount * SampleBytes;
    constexpr quint16 Pcm = 1;
    constexpr quint16 Channels = 1;

    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the head of the
    // data chunk, then the samples.
    out << quint32(36 + DataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << Pcm << Channels << SampleRate << SampleRate * SampleBytes << SampleBytes
        << quint16(8 * SampleBytes);
    out.writeRawData("data", 4);
    out << DataBytes;
    for (quint32 sample = 0; sample < SampleCount; ++sample) {
        const double seconds = double(sample) / SampleRate;
        // Each note stays between -1 and 1, so the sum reaches at most 32000 and fits 16 bits.
        out << qint16(16000 * (Note(880, seconds) + Note(1320, seconds - 0.16)));
    }
    return wave;
}
