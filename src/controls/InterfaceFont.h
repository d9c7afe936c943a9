#pragma once

#include <thread>

#include <QFont>

// The font of every caption, label and entry. The screens' twips were drawn for a narrow
// 8-point interface font; PT Sans Narrow (the Debian package fonts-paratype, which the program
// depends on) has those proportions, so the designed places hold their texts. Devanagari comes
// from Lohit Devanagari (fonts-lohit-deva), the family after them.
QFont interfaceFont();

// Makes it the application's font; call once the QApplication exists.
void useInterfaceFont();

// Reads the system's font configuration and finds the interface font on a second thread, made
// before the QApplication: the display connection is made meanwhile, and the first text drawn
// (the splash screen's) no longer waits for the configuration files. The thread is joined when
// this goes, or at finish(), which must come before the QApplication goes: Qt's font database
// takes the configuration away with it.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    void finish();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread thread_;
};
