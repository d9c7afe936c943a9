/*
 * Builds a WAV file in memory: a 44-byte RIFF header for 8 kHz mono 16-bit PCM, then a square wave
 * of amplitude 800 with a 16-sample period, which is 500 Hz.
 */
#include "support/ToneWav.h"

#include <QDataStream>
#include <QIODevice>

QByteArray toneWav(int milliseconds)
{
    constexpr quint32 rate = 8000;
    const quint32 samples = rate * static_cast<quint32>(milliseconds) / 1000;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts the 36 header bytes after this field plus two bytes a sample, so 100 ms
    // gives 800 samples and 1636.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) {
        out << qint16(i % 16 < 8 ? 800 : -800);
    }
    return bytes;
}
