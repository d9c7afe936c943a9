/*
 * Tests printing of the program sheet: printSheet paints a grid's sheet onto a QPrinter, and
 * PrintLoader loads the printing plugin from a folder and reports a Printing::Outcome. The first
 * test builds a full program table, prints it to a PDF in a temporary folder and reads it back
 * with the external pdftotext tool, once as laid-out text and once as word boxes. The other tests
 * check that an unwritable output file makes printSheet fail, that rejecting the printer dialog
 * gives Cancelled, and that a folder without the plugin gives Unavailable.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "SheetPainter.h"
#include "app/Session.h"
#include "engines/PrintLoader.h"
#include "program/ProgramTable.h"
#include "support/MemoryGrid.h"

namespace {

constexpr int kSlots[13] = {9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21};

TEST(PrintSheetTest, TheProgramTablePrintsAsSearchableTextInAPdf)
{
    Session session;
    session.CurrentUserName = QStringLiteral("Asha");
    for (int slot : kSlots) {
        // Code 300 on every technique slot, so every group appears in the printed table.
        session.ProgramRecord[slot] = 300;
    }
    MemoryGrid grid(30, 10);
    // An empty QImage is passed as the background image.
    ProgramTable(grid, session).BuildProgramGrid(PProgram(session), QDate(2026, 12, 13), QImage());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("program.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // printSheet reports whether the sheet was painted onto the printer's file.
    ASSERT_TRUE(printSheet(printer, grid.sheet()));

    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Waits at most ten seconds, so a missing or stuck pdftotext fails the test rather than
    // hanging it.
    ASSERT_TRUE(pdftotext.waitForFinished(10000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Asana Program", "Personal Yoga Program for Asha", "Preparation",
             "Omkar (5 Times)", "Tadasana", "Janusanchalana Type III", "Vajrasana (Chain)", "08:30",
             "Total Time=36 Min.", "As of Dec 13, 2026"}) {
        // With -layout the tool pads columns with spaces; simplified() folds them, and folds the
        // two spaces the title puts before the user name, before matching.
        EXPECT_TRUE(text.simplified().contains(QString::fromLatin1(expected)))
            << expected << "\n"
            << text.toStdString();
    }
    // The closing Omkar follows Group 4's Shavasana.
    EXPECT_LT(text.indexOf(QStringLiteral("Vajrasana")), text.lastIndexOf(QStringLiteral("Omkar")));

    // Every word at least 15 mm (42.5 points) inside the page's edges.
    QProcess boxes;
    // With -bbox the output is HTML that gives the page size and one box per word, in points.
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ASSERT_TRUE(boxes.waitForFinished(10000));
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression page(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpressionMatch size = page.match(html);
    ASSERT_TRUE(size.hasMatch()) << html.left(400).toStdString();
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    // 15 mm is 15 / 25.4 inches, times 72 points per inch, about 42.52 points.
    constexpr double kLeast = 15 / 25.4 * 72;
    int words = 0;
    // The increment counts one word per matched box.
    for (auto it = word.globalMatch(html); it.hasNext(); ++words) {
        const QRegularExpressionMatch box = it.next();
        EXPECT_GE(box.captured(1).toDouble(), kLeast);
        EXPECT_GE(box.captured(2).toDouble(), kLeast);
        EXPECT_LE(box.captured(3).toDouble(), width - kLeast);
        EXPECT_LE(box.captured(4).toDouble(), height - kLeast);
    }
    // Without this count, a page with no matched words would pass every bound check.
    EXPECT_GT(words, 20);
}

TEST(PrintSheetTest, ADeviceThatCannotBePaintedOnFails)
{
    MemoryGrid grid(3, 3);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the printer's output file cannot be opened and painting fails.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/program.pdf"));
    EXPECT_FALSE(printSheet(printer, grid.sheet()));
}

TEST(PrintLoaderTest, ThePluginShowsThePrinterDialogAndACancelPrintsNothing)
{
    // Points at the build's binary folder, where the printing plugin is looked for.
    PrintLoader loader(QStringLiteral(PRAVANTA_BINARY_DIR));
    MemoryGrid grid(3, 3);
    QWidget owner;
    bool dialogSeen = false;
    // A zero-delay timer fires once the event loop runs, which is inside the printer dialog's
    // modal loop, so it finds that dialog and rejects it.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->reject();
        }
    });
    EXPECT_EQ(loader.print(grid.sheet(), &owner), Printing::Outcome::Cancelled);
    EXPECT_TRUE(dialogSeen);
}

TEST(PrintLoaderTest, WithoutThePluginPrintingIsUnavailable)
{
    QTemporaryDir empty;
    PrintLoader loader(empty.path());
    MemoryGrid grid(3, 3);
    EXPECT_EQ(loader.print(grid.sheet(), nullptr), Printing::Outcome::Unavailable);
    // A second call still reports Unavailable.
    EXPECT_EQ(loader.print(grid.sheet(), nullptr), Printing::Outcome::Unavailable);
}

} // namespace
