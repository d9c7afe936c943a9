#pragma once

#include <QColor>

// The program's colours: those of its artwork (the splash, the backdrops and the picture
// buttons) and the greens and golds of the course pages.
namespace palette {

inline const QColor kSaffron(0xF2, 0x9E, 0x4C);
inline const QColor kDawn(0xFD, 0xF1, 0xDC);
inline const QColor kMist(0xE3, 0xF0, 0xEE); // the foot of the backdrop
inline const QColor kTeal(0x1F, 0x6F, 0x78);
inline const QColor kDeepTeal(0x12, 0x45, 0x4C);
inline const QColor kLotus(0xE5, 0x6B, 0x8A);
// The course pages' headings, rules and paper.
inline const QColor kLeaf(0x2E, 0x5D, 0x4B);
inline const QColor kGold(0xE8, 0xC4, 0x68);
inline const QColor kSand(0xD9, 0xD2, 0xBF);
inline const QColor kPaper(0xFB, 0xF8, 0xF0);

} // namespace palette
