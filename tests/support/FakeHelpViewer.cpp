#include "support/FakeHelpViewer.h"

bool FakeHelpViewer::showHelp(const QString& file, QWidget* owner)
{
    requests.append({file, owner});
    return false;
}
