#pragma once

// The whole screen as the program sees it: its size in twips (1440 per logical inch) and the
// font test. Screens are designed in twips; on a display of `logicalDpi` dots per inch one
// device-independent pixel is 1440 / logicalDpi twips (15 at 96 dpi, 12 at 120 dpi).
class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;

    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual double logicalDpi() const = 0;

    double twipsPerPixel() const { return 1440.0 / logicalDpi(); }
    double toPixels(double twips) const { return twips / twipsPerPixel(); }
    double toTwips(double pixels) const { return pixels * twipsPerPixel(); }

    // Small fonts: the reference system font is at most 16 pixels high. That font is 16 pixels
    // high at 96 dpi and grows with the dpi (20 at 120 dpi), so the test reads the dpi.
    bool isSmallFonts() const { return systemFontHeightPixels(logicalDpi()) <= 16; }

    static int systemFontHeightPixels(double dpi);
};

// The real screen, read from the primary screen through Qt.
class ScreenMetrics : public DisplayMetrics {
public:
    int widthTwips() const override;
    int heightTwips() const override;
    double logicalDpi() const override;
};
