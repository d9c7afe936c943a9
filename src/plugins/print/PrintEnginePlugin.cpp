#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

#include "SheetPainter.h"
#include "engines/PrintPlugin.h"

// Printing through Qt's printer dialog. The dialog offers every installed printer and printing
// into a PDF file, so a user without a printer can still keep the program on paper later.
class PrintEnginePlugin : public QObject, public PrintPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrintPlugin_iid)
    Q_INTERFACES(PrintPlugin)
public:
    Printing::Outcome print(const GridContents& sheet, QWidget* owner) override
    {
        // One printer for the run, so the dialog opens on the user's last choice.
        QPrintDialog dialog(&printer_, owner);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted) {
            return Printing::Outcome::Cancelled;
        }
        return printSheet(printer_, sheet) ? Printing::Outcome::Printed : Printing::Outcome::Failed;
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

#include "PrintEnginePlugin.moc"
