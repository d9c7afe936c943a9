/*
 * Carries out the start of a run in a fixed order: the splash shows, the program folder is found,
 * the display size is checked, then the splash is unloaded and the login screen is shown modally.
 */
#include "app/Startup.h"

#include <QCoreApplication>

#include "app/CoursePath.h"
#include "app/Services.h"
#include "app/frmSplash.h"
#include "core/ScreenNames.h"

bool screenTooSmall(int widthTwips, int heightTwips)
{
    // Both sides must exceed their limits, so for example exactly 10800 by 8640 twips still counts
    // as too small.
    return !(heightTwips > 8640 && widthTwips > 10800);
}

void CheckScreenResolution(Services& services)
{
    if (screenTooSmall(services.display.widthTwips(), services.display.heightTwips())) {
        services.dialogs.tell(QCoreApplication::translate("Startup",
            "You may not be able to see Pravanta properly unless "
            "you set the resolution to 800 X 600 or higher."));
    }
}

void ShowLoginScreen(Services& services)
{
    services.forms.screen(QString::fromLatin1(frmSplash::kName)).unload();
    services.forms.screen(screens::frmLogin).showModal();
}

void Main(Services& services)
{
    services.forms.get<frmSplash>().showAtOnce();
    GetAppPath(services.session);
    CheckScreenResolution(services);
    ShowLoginScreen(services);
}
