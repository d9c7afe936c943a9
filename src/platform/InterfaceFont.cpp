#include "platform/InterfaceFont.h"

#include <QApplication>

QFont interfaceFont()
{
    QFont font;
    // Where the font is missing, another narrow sans takes its place rather than a wide one.
    font.setFamilies({QStringLiteral("PT Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(8);
    return font;
}

void useInterfaceFont()
{
    QApplication::setFont(interfaceFont());
}
