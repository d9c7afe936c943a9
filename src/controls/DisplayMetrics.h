#pragma once

// The whole screen as the program sees it: its size in twips (1440 per logical inch) and the
// dpi of the desktop's fonts, from which the layout's font test reads the system font's size.
// Screens are designed in twips; on a display of `logicalDpi` dots per inch one
// device-independent pixel is 1440 / logicalDpi twips (15 at 96 dpi, 12 at 120 dpi).
class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;

    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual double logicalDpi() const = 0;
    // Device pixels per device-independent pixel. A desktop set to larger fonts may scale the
    // whole program by this instead of raising its logical dpi (Qt does so on X11 from Xft.dpi).
    virtual double devicePixelRatio() const { return 1.0; }

    // The dpi the desktop's fonts are drawn at, whichever of the two ways it is set.
    double fontDpi() const { return logicalDpi() * devicePixelRatio(); }

    double twipsPerPixel() const { return 1440.0 / logicalDpi(); }
    double toPixels(double twips) const { return twips / twipsPerPixel(); }
    double toTwips(double pixels) const { return pixels * twipsPerPixel(); }
};

// The real screen, read from the primary screen through Qt.
class ScreenMetrics : public DisplayMetrics {
public:
    int widthTwips() const override;
    int heightTwips() const override;
    double logicalDpi() const override;
    double devicePixelRatio() const override;
};
