#pragma once

#include <QByteArray>

// A short mono 16-bit PCM WAV file of a quiet tone, for the tests that play real sound.
QByteArray toneWav(int milliseconds);
