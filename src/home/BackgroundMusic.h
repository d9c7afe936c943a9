#pragma once

#include <array>

#include <QString>

// The background music's rules: which clip goes with a course page, which file a clip is, and
// how the volume control's positions map to the player's volume.
namespace music {

struct ClipRow {
    const char* keyword; // looked for in the page's address, case and all
    const char* clip; // what CurrentBgMusicClip holds while it plays
};

// In the order they are tried. The first six are the stress course's spoken clips, named by
// their course path; the last seven are music, named by their file in the music folder.
inline constexpr std::array<ClipRow, 13> kClipTable{{
    {"importance", "\\Courses\\Course6\\importance\\stress4.wav"},
    {"meaning", "\\Courses\\Course6\\meaning\\stress2.wav"},
    {"reasons", "\\Courses\\Course6\\reasons\\stress1.wav"},
    {"types", "\\Courses\\Course6\\types\\stress3.wav"},
    {"symptoms", "\\Courses\\Course6\\symptoms\\stress5.wav"},
    {"mechanism", "\\Courses\\Course6\\mechanism\\stress6.wav"},
    {"relaxation", "\\RelaxationBgMusic.wav"},
    {"shavasana", "\\ShavasanaBgMusic.wav"},
    {"yoganidra", "\\YoganidraBgMusic.wav"},
    {"om_chanting", "\\OmBgMusic.wav"},
    {"pranayama", "\\PranaBgMusic.wav"},
    {"meditation", "\\MediBgMusic.wav"},
    {"yogasana", "\\YogaBgMusic.wav"},
}};

// The file to open for `clip`: a spoken clip is a course path of its own (AppPath & clip), a
// music clip lies in the music folder (AppPath & "\Courses\WaveFiles\" & clip, the doubled
// separator included). Empty when no clip is chosen.
QString clipFile(const QString& appPath, const QString& clip);

// The player's volume for a position of the volume control (0 to 10; outside, the nearest end):
// 10 is full volume, 1 to 9 lower it by a decibel a step, 0 silences.
int volumeAt(int position);
// The position that shows `volume`, the nearest one for a volume between positions.
int positionOf(int volume);

} // namespace music
