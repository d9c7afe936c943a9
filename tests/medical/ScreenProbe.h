#pragma once

#include <functional>

#include <QStringList>

#include "app/CoursePages.h"
#include "app/Forms.h"
#include "app/PrescriptionKeeper.h"
#include "support/Doubles.h"

// Stands in for a screen of another subsystem (home, registration, login, personal program):
// it records when it loads and when the operations other subsystems call on it (showPage,
// showCredits, savePrescription) are called.
class ScreenProbe : public Screen, public CoursePages, public PrescriptionKeeper {
    Q_OBJECT
public:
    ScreenProbe(Forms& forms, const QString& name, QStringList& log)
        : Screen(forms, name), log_(log)
    {
    }

    void showPage(const QString& target) override
    {
        log_.append(name() + QStringLiteral(".showPage ") + target);
    }
    void showCredits() override { log_.append(name() + QStringLiteral(".showCredits")); }
    bool savePrescription() override
    {
        log_.append(name() + QStringLiteral(".savePrescription"));
        return true;
    }

    std::function<void()> onLoad;

protected:
    void createControls(QWidget*) override { }
    void Form_Load() override
    {
        log_.append(name());
        if (onLoad) {
            onLoad();
        }
    }

private:
    QStringList& log_;
};

// Registers a probe under `name` and returns it (created, not loaded).
ScreenProbe& addProbe(TestRig& rig, const char* name, QStringList& log);
