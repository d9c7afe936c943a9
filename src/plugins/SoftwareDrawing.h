#pragma once

#include <QCoreApplication>

// The program draws everything in memory, as its screens do, and nothing through OpenGL: pages,
// video pictures and the windows that hold them. On a machine without a graphics driver of its
// own, OpenGL means Mesa's software renderer and LLVM, which once loaded stay for the rest of the
// run (some 60 MB). Qt then also converts video pictures on the processor, where it would
// otherwise make an OpenGL context for each conversion thread. Settled before the plugins make
// their first page or picture.
inline void drawWithoutOpenGL()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}
