#pragma once

#include "MemoryControls.h"

// Screens as the layout rules meet them, each with controls in the columns its rules name, at
// the places the program's own design tables give them.
MemoryControls loginScreen();
MemoryControls registrationScreen();
MemoryControls questionnaireScreen();
MemoryControls homeScreen();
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
