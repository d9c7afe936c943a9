#include "controls/InterfaceFont.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

namespace {
// Where the font is missing, another narrow sans takes its place rather than a wide one.
constexpr const char* kFamilies[] = {"PT Sans Narrow", "DejaVu Sans Condensed"};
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
