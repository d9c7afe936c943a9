/*
 * Checks that a built course file is complete and of the expected kind by reading only its headers
 * and container layout, never decoding the media. headerProblem reads the whole file, rejects one
 * that cannot be opened or is empty, then hands the bytes to one checker chosen by FileKind. Each
 * checker returns an empty string when the file passes, or a short text naming the first problem
 * it met. The sound and video checkers share the little-endian readers and the RIFF rule that an
 * odd-sized chunk is followed by one pad byte. The video checker first gathers streams through a
 * recursive walk over the header lists, then judges them.
 */
#include "MediaHeaders.h"

#include <optional>

#include <QFile>
#include <QList>
#include <QtEndian>

namespace {

// Reads without a bounds check: callers must make sure at + 2 (or at + 4 for u32) does not pass
// data.size().
quint16 u16(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 u32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

QString waveProblem(const QByteArray& data)
{
    // The 12-byte minimum covers every byte the header tests read.
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") {
        return QStringLiteral("no RIFF/WAVE header");
    }
    // The RIFF size counts the bytes after its 8-byte header, so a 1000-byte file must declare
    // 992; a cut or padded file fails here.
    if (u32(data, 4) != quint32(data.size() - 8)) {
        return QStringLiteral("RIFF size %1 for a file of %2 bytes")
            .arg(u32(data, 4))
            .arg(data.size());
    }
    // Left unset until a usable fmt chunk is seen, so a data chunk that comes first is caught.
    std::optional<quint16> format;
    for (qsizetype at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = u32(data, at + 4);
        // A declared size that passes the end is reported rather than read.
        if (at + 8 + size > data.size()) {
            return QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
        }
        // The format tag is the first 16-bit field of the fmt body; an fmt chunk under 16 bytes is
        // skipped and leaves the format unset.
        if (id == "fmt " && size >= 16) {
            format = u16(data, at + 8);
        } else if (id == "data") {
            if (!format) {
                return QStringLiteral("sound data before its format");
            }
            if (*format != 1) {
                return QStringLiteral("format %1, not PCM").arg(*format);
            }
            // The first data chunk decides the result; chunks after it are never looked at.
            return size > 0 ? QString() : QStringLiteral("no sound");
        }
        // Example: a chunk at 12 with size 17 puts the next header at 12 + 8 + 17 + 1 = 38.
        at += 8 + size + (size & 1);
    }
    return QStringLiteral("no data chunk");
}

// The AVI header list: each stream's type with its codec (video FourCC or sound format tag).
struct AviStream {
    // The first 4 bytes of a strh body, compared with "vids" and "auds".
    QByteArray type;
    QByteArray videoCodec;
    quint16 soundFormat = 0;
};

// Walks the chunks between at and end, descending into each LIST; a chunk that overruns its
// enclosing list ends that level quietly, keeping the streams already found.
void walkRiff(const QByteArray& data, qsizetype at, qsizetype end, QList<AviStream>& streams)
{
    while (at + 8 <= end) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = u32(data, at + 4);
        const qsizetype body = at + 8;
        if (body + size > end) {
            return;
        }
        // The movi list holds the frames, not headers, so it is skipped; other lists are walked
        // after their 4-byte list type.
        if (id == "LIST" && size >= 4 && data.mid(body, 4) != "movi") {
            walkRiff(data, body + 4, body + size, streams);
        } else if (id == "strh" && size >= 8) {
            // Each strh opens a new stream, and the strf that follows fills in the codec, so this
            // relies on strh coming before its strf.
            streams.append({data.mid(body, 4), {}, 0});
        } else if (id == "strf" && !streams.isEmpty()) {
            AviStream& s = streams.last();
            if (s.type == "vids" && size >= 20) {
                // The codec is read at offset 16 of the stream format body; a shorter body leaves
                // it empty.
                s.videoCodec = data.mid(body + 16, 4);
            } else if (s.type == "auds" && size >= 2) {
                s.soundFormat = u16(data, body);
            }
        }
        at = body + size + (size & 1);
    }
}

QString videoProblem(const QByteArray& data)
{
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "AVI ") {
        return QStringLiteral("no RIFF/AVI header");
    }
    if (u32(data, 4) != quint32(data.size() - 8)) {
        return QStringLiteral("RIFF size %1 for a file of %2 bytes")
            .arg(u32(data, 4))
            .arg(data.size());
    }
    QList<AviStream> streams;
    // The walk covers the whole file after the 12-byte RIFF header.
    walkRiff(data, 12, data.size(), streams);
    const QList<QByteArray> mpeg4 = {"FMP4", "XVID", "DIVX", "DX50", "MP4V"};
    int video = 0;
    int sound = 0;
    for (const AviStream& s : streams) {
        if (s.type == "vids") {
            ++video;
            // Codecs are compared upper-cased, so "xvid" passes; a video stream whose strf was
            // missing or short has an empty codec and is reported here.
            if (!mpeg4.contains(s.videoCodec.toUpper())) {
                return QStringLiteral("video codec %1, not MPEG-4")
                    .arg(QString::fromLatin1(s.videoCodec));
            }
        } else if (s.type == "auds") {
            ++sound;
            // A sound stream without a usable strf keeps format 0 and fails here.
            if (s.soundFormat != 1) {
                return QStringLiteral("sound format %1, not PCM").arg(s.soundFormat);
            }
        }
    }
    // Exactly one video and one sound stream are required; none or two of either fails.
    if (video != 1 || sound != 1) {
        return QStringLiteral("%1 video and %2 sound streams").arg(video).arg(sound);
    }
    return {};
}

QString wmaProblem(const QByteArray& data)
{
    static const QByteArray header = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");
    static const QByteArray audioMedia = QByteArray::fromHex("409e69f84d5bcf11a8fd00805f5c442b");
    if (!data.startsWith(header)) {
        return QStringLiteral("no ASF header");
    }
    // In the stream properties object the sound format follows the stream type GUID after
    // 38 bytes of error correction type, time offset, lengths, flags and reserved space.
    const qsizetype type = data.indexOf(audioMedia);
    // Only the first match of the second 16-byte value counts; 56 bytes are needed from it: 16 of
    // the value, 38 skipped, 2 of format, so the format sits at offset 54.
    if (type < 0 || type + 56 > data.size()) {
        return QStringLiteral("no sound stream");
    }
    const quint16 format = u16(data, type + 54);
    // The format is printed in hex after a literal "0x".
    return format == 0x0161 ? QString()
                            : QStringLiteral("sound format 0x%1, not WMA 2").arg(format, 0, 16);
}

// Taken by value because a compressed movie is replaced by its unpacked bytes.
QString movieProblem(QByteArray data)
{
    if (data.size() < 8 || !(data.startsWith("FWS") || data.startsWith("CWS"))) {
        return QStringLiteral("no SWF header");
    }
    // The length at offset 4 is the whole unpacked file, its 8-byte header included.
    const quint32 length = u32(data, 4);
    if (data.startsWith("CWS")) {
        // qUncompress wants the unpacked size in front, big-endian.
        QByteArray packed(4, '\0');
        // Example: a header length of 1000 gives a prefix of 992, since the first 8 bytes are not
        // compressed.
        qToBigEndian<quint32>(length - 8, packed.data());
        // If unpacking fails qUncompress gives an empty array, data shrinks to 8 bytes and the
        // length check below reports it.
        data = data.left(8) + qUncompress(packed + data.mid(8));
    }
    if (length != quint32(data.size())) {
        return QStringLiteral("header says %1 bytes, file has %2").arg(length).arg(data.size());
    }
    // The frame rectangle holds 4 fields of nbits each after a 5-bit count, then the frame
    // rate and the frame count, then the tags.
    const int nbits = quint8(data[8]) >> 3;
    // Example: nbits 15 gives 5 + 60 = 65 bits, (65 + 7) / 8 = 9 bytes, so the tags start at 8 + 9
    // + 4 = 21.
    qsizetype at = 8 + (5 + 4 * nbits + 7) / 8 + 4;
    bool video = false;
    bool sound = false;
    while (at + 2 <= data.size()) {
        // A tag header keeps the code in its upper 10 bits and the length in its lower 6; a length
        // of 0x3f means a 32-bit length follows.
        const quint16 head = u16(data, at);
        const int code = head >> 6;
        qsizetype size = head & 0x3f;
        at += 2;
        if (size == 0x3f) {
            if (at + 4 > data.size()) {
                // A long length cut off by the end leads to "no end tag".
                break;
            }
            size = u32(data, at);
            at += 4;
        }
        if (at + size > data.size()) {
            return QStringLiteral("tag %1 runs past the end").arg(code);
        }
        at += size;
        if (code == 0) {
            // The end tag must close the file exactly; bytes after it fail.
            if (at != data.size()) {
                return QStringLiteral("end tag before the end of the file");
            }
            if (!video || !sound) {
                return QStringLiteral("video stream %1, sound stream %2").arg(video).arg(sound);
            }
            return {};
        }
        // The flags only ever turn on, so the stream tags may appear anywhere before the end tag.
        video = video || code == 60; // DefineVideoStream
        sound = sound || code == 18 || code == 45; // SoundStreamHead, SoundStreamHead2
    }
    return QStringLiteral("no end tag");
}

QString pageProblem(const QByteArray& data)
{
    // Lower-cased so tags match in any case.
    const QByteArray lower = data.toLower();
    if (!lower.contains("<html") || !lower.contains("</html>")) {
        return QStringLiteral("not a complete HTML page");
    }
    if (!lower.contains("<title>") || lower.contains("<title></title>")) {
        return QStringLiteral("no title");
    }
    return {};
}

QString helpProblem(const QByteArray& data)
{
    // Only the header signature and the version at offset 4 are checked; the help contents are not
    // walked.
    if (data.size() < 0x60 || !data.startsWith("ITSF") || u32(data, 4) != 3) {
        return QStringLiteral("no ITSF version 3 header");
    }
    return {};
}

} // namespace

QString headerProblem(const QString& path, FileKind kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("cannot be read");
    }
    // The whole file is read into memory before any check.
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        return QStringLiteral("empty");
    }
    switch (kind) {
    case FileKind::Wave:
        return waveProblem(data);
    case FileKind::Video:
        return videoProblem(data);
    case FileKind::Wma:
        return wmaProblem(data);
    case FileKind::Movie:
        return movieProblem(data);
    case FileKind::Page:
        return pageProblem(data);
    case FileKind::Help:
        return helpProblem(data);
    }
    // Reached only for a value outside the listed kinds.
    return QStringLiteral("unknown kind");
}
