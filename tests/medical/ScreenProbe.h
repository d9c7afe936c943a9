#pragma once

#include <functional>

#include <QStringList>

#include "app/Forms.h"
#include "support/Doubles.h"

// Stands in for a screen of another subsystem (home, registration, login, personal program):
// it records when it loads and when its public operations ShowCredits and SavePrescription are
// called.
class ScreenProbe : public Screen {
    Q_OBJECT
public:
    ScreenProbe(Forms& forms, const QString& name, QStringList& log)
        : Screen(forms, name), log_(log)
    {
    }

    Q_INVOKABLE void ShowCredits() { log_.append(name() + QStringLiteral(".ShowCredits")); }
    Q_INVOKABLE bool SavePrescription()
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
