/*
 * Logs each help request and reports that nothing was shown.
 */
#include "support/FakeHelpViewer.h"

bool FakeHelpViewer::showTopic(const QString& file, const QString& topic, QWidget* owner)
{
    requests.append({file, owner, topic});
    return false;
}
