#pragma once

#include <QStringList>

class Forms;
struct Services;

// Registers every screen of the program on `forms`, each made on first use over `services`.
void addProgramScreens(Forms& forms, Services& services);

// The names of those screens, in the order they are registered.
QStringList programScreenNames();
