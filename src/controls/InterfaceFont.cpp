#include "controls/InterfaceFont.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

namespace {
// Where the font is missing, another narrow sans takes its place rather than a wide one. Neither
// has Devanagari: a Hindi text's letters come from Lohit Devanagari (fonts-lohit-deva, which the
// program depends on), named here so that its conjuncts and vowel signs are shaped by a font made
// for them rather than by whichever font the system's configuration happens to offer first.
constexpr const char* kFamilies[] = {
    "PT Sans Narrow", "DejaVu Sans Condensed", "Lohit Devanagari"};
} // namespace

QFont interfaceFont()
{
    QFont font;
    QStringList families;
    for (const char* family : kFamilies) {
        families << QString::fromLatin1(family);
    }
    font.setFamilies(families);
    font.setPointSize(8);
    return font;
}

void useInterfaceFont()
{
    QApplication::setFont(interfaceFont());
}

FontConfigurationWarmUp::FontConfigurationWarmUp()
    : thread_([] {
          // Fontconfig is safe to use from several threads; Qt's own use of it later finds the
          // configuration loaded and the fonts' caches read.
          if (FcInit() != FcTrue) {
              return;
          }
          FcConfig* config = FcConfigGetCurrent();
          FcPattern* pattern = FcPatternCreate();
          for (const char* family : kFamilies) {
              FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
          }
          FcConfigSubstitute(config, pattern, FcMatchPattern);
          FcDefaultSubstitute(pattern);
          FcResult result = FcResultNoMatch;
          if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
              FcPatternDestroy(match);
          }
          FcPatternDestroy(pattern);
      })
{
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    finish();
}

void FontConfigurationWarmUp::finish()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}
