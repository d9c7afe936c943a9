#pragma once

#include <QFont>

// The font of every caption, label and entry. The screens' twips were drawn for a narrow
// 8-point interface font; PT Sans Narrow (the Debian package fonts-paratype, which the program
// depends on) has those proportions, so the designed places hold their texts.
QFont interfaceFont();

// Makes it the application's font; call once the QApplication exists.
void useInterfaceFont();
