#pragma once

// Qt WebEngine composites its pages through an OpenGL context shared with the application's.
// A program that links it from the start sets that up before its QApplication exists; ours loads
// the engine on first use, so the shared context is made here, before the first page or profile.
// Without it the engine dereferences a missing context on a real display and the program crashes.
namespace QtWebEngineCore {
void initialize();
}

inline void startWebEngine()
{
    QtWebEngineCore::initialize(); // does nothing after the first call
}
