#include "engines/ApplicationStart.h"

#include <QCoreApplication>
#include <QtGlobal>

void prepareApplication()
{
    // Qt WebEngine, made from the browser plugin long after the application, shares the global
    // OpenGL context that Qt makes with the application only when asked to here. Without one the
    // engine reads a context that does not exist as it starts (with Qt's default logging, which
    // reports that context's format) and the program dies at its first course page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The program draws nothing through OpenGL: its screens, the course pages (composited in
    // memory, plugins/WebEngineStart.h) and the video pictures are painted by the processor. On
    // X that shared context would still load Mesa's OpenGL and its LLVM before the login, some
    // 60 MB for the rest of the run; without X's OpenGL the context stays an empty one, which is
    // all the web engine reads of it. A desktop's own choice of the variable is kept.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
}
