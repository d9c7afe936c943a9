#pragma once

class GridContents;
class QPagedPaintDevice;

// Prints a grid's sheet on one page as drawn text and lines, so the page is sharp and its text
// can be searched. The used part of the sheet is printed at its size on screen, or smaller when
// the page is too small for it. False when the device cannot be painted on.
bool printSheet(QPagedPaintDevice& device, const GridContents& sheet);
