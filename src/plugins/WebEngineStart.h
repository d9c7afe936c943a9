#pragma once

#include <QQuickWindow>
#include <QtGlobal>

#include "plugins/SoftwareDrawing.h"

// Qt WebEngine shows its pages through Qt Quick. With Qt Quick's software renderer the web engine
// composites each page in memory and the view paints it as a picture (see SoftwareDrawing.h). The
// web engine also asks once whether OpenGL may be used from several threads, which Qt finds out
// by making a trial OpenGL context; with nothing drawn through OpenGL the answer does not matter,
// so that trial is left out.
//
// All of it must be settled before the first page or profile; later calls change nothing.
inline void startWebEngine()
{
    drawWithoutOpenGL();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
}
