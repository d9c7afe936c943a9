#pragma once

#include <functional>

#include <QStringList>

#include "app/CoursePages.h"
#include "app/Forms.h"
#include "app/PrescriptionKeeper.h"
#include "support/Doubles.h"

// Stands in for a screen of another subsystem (home, registration, login, personal program):
// it records when it loads and when the operations other subsystems call on it (ShowPage,
// ShowCredits, SavePrescription) are called.
class ScreenProbe : public Screen, public CoursePages, public PrescriptionKeeper {
    Q_OBJECT
public:
    ScreenProbe(Forms& forms, const QString& name, QStringList& log)
        : Screen(forms, name), log_(log)
    {
    }

    void ShowPage(const QString& target) override
    {
        log_.append(name() + QStringLiteral(".ShowPage ") + target);
    }
    void ShowCredits() override { log_.append(name() + QStringLiteral(".ShowCredits")); }
    bool SavePrescription() override
    {
        log_.append(name() + QStringLiteral(".SavePrescription"));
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
