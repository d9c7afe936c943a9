#pragma once

#include <QString>

// What a built course file must be, judged from its headers alone (nothing is decoded).
enum class FileKind {
    Wave, // RIFF/WAVE, plain PCM
    Video, // RIFF/AVI with one MPEG-4 video and one PCM sound stream
    Wma, // ASF holding Windows Media Audio 2
    Movie, // SWF with a video stream and a sound stream
    Page, // an HTML page
    Help, // a compiled HTML help file
};

// Empty when the file at `path` is a complete file of that kind, else what is wrong with it.
QString headerProblem(const QString& path, FileKind kind);
