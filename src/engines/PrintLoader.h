#pragma once

#include <QPluginLoader>
#include <QString>

#include "engines/Printing.h"

class PrintPlugin;

// Finds the printing plugin in the program folder when the user first prints. A plugin that is
// missing or refuses is remembered, and printing is then unavailable for the run.
class PrintLoader : public Printing {
public:
    static constexpr auto kPluginName = "pravanta_print";

    explicit PrintLoader(QString pluginFolder);
    PrintLoader(const PrintLoader&) = delete;
    PrintLoader& operator=(const PrintLoader&) = delete;

    Outcome print(const GridContents& sheet, QWidget* owner) override;

private:
    PrintPlugin* plugin();

    QString pluginFolder_;
    QPluginLoader loader_;
    bool tried_ = false;
    PrintPlugin* plugin_ = nullptr;
};
