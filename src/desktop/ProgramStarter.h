#pragma once

#include <QString>

// Starts another program and does not wait for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // False when the program could not be started.
    virtual bool start(const QString& program) = 0;
};

// Starts the program as a process of its own, which outlives this one.
class DetachedProgramStarter : public ProgramStarter {
public:
    bool start(const QString& program) override;
};
