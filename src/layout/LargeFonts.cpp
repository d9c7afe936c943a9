/*
 * Stretches a named control, or the background picture Image1, to the screen's outer width and
 * height in twips.
 */
#include "layout/LargeFonts.h"

#include "layout/ControlSet.h"
#include "layout/ScreenAdaptation.h"

void fitToScreen(ControlSet& controls, const QString& name)
{
    const QSizeF screen = controls.screenSize();
    controls.setWidth(name, screen.width());
    controls.setHeight(name, screen.height());
}

void fitBackground(ControlSet& controls)
{
    fitToScreen(controls, QStringLiteral("Image1"));
}
