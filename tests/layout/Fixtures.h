#pragma once

#include "MemoryControls.h"

// The login and home screens as the layout rules meet them: made as the program makes them,
// every control at its design place.
MemoryControls loginScreen();
MemoryControls homeScreen();
// The two questionnaires, with controls in the columns their rules name, at the places the
// program's own design tables give them.
MemoryControls registrationScreen();
MemoryControls questionnaireScreen();
// A detail form or player screen: the background picture, an OK pair, the player's emblem.
MemoryControls pictureScreen(QSizeF screen);

// A position as held in single precision.
inline double f(double twips)
{
    return static_cast<float>(twips);
}

// The control stands exactly at `place`, in twips.
void expectPlace(const ControlSet& controls, const QString& name, const QRectF& place);

// Every control of `actual` is as in `expected`: place, visibility, caption and font size.
void expectSameControls(const MemoryControls& actual, const MemoryControls& expected);
