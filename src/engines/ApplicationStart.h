#pragma once

// What the program settles before its QApplication exists, for the engines it loads later from
// its plugins. The program's start calls it first thing, and so do the tests of the real engines,
// so that they meet the engines as the program starts them.
void prepareApplication();
