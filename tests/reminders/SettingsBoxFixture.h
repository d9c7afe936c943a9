#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "journal/frmProgress.h"
#include "support/Doubles.h"
#include "support/FakeReminderDesktop.h"

// My Progress open for ASHA, with RAVI registered beside her, on a desktop that records what it
// is asked: the settings boxes of the reminders and the work breaks open from its buttons.
class SettingsBoxTest : public ::testing::Test {
protected:
    SettingsBoxTest()
    {
        rig.session.CurrentUserName = QStringLiteral("ASHA");
        rig.users.entries["ASHA"] = FakeUserData::Entry{};
        rig.users.entries["RAVI"] = FakeUserData::Entry{};
        rig.services.reminders = &desktop;
        rig.addScreen<frmProgress>();
        rig.forms.get<frmProgress>().show();
    }
    ~SettingsBoxTest() override { processEvents(); }

    // Clicks `button` of My Progress; the box named `box` it opened, or none.
    QDialog* openBox(const char* button, const char* box)
    {
        rig.forms.get<frmProgress>().control<QAbstractButton>(button)->click();
        return rig.forms.get<frmProgress>().window()->findChild<QDialog*>(QString::fromLatin1(box));
    }
    static QPushButton* ok(QDialog* dialog)
    {
        return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

    TestRig rig;
    FakeReminderDesktop desktop;
};
