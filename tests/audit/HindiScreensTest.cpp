#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "ProgramScreens.h"
#include "controls/InterfaceFont.h"
#include "controls/Picture.h"
#include "core/Translation.h"
#include "support/Doubles.h"

// A person whose desktop is set to Hindi reads no English on the program's screens: every
// caption, list, tip and name a screen reader reads is in Hindi. Names (the user's), numbers and
// a few words that are the same in both languages (the keys' names, PDF) stand as they are.
namespace {

const QString kUserName = QStringLiteral("VENKATARAMAN");

// Latin words a Hindi screen may show, each for its reason.
const QStringList kSameInHindi = {
    kUserName, // the user's own name
    QStringLiteral("Space"), QStringLiteral("Esc"), // the keys, as their caps are lettered
    QStringLiteral("PDF"), QStringLiteral("json"), // a kind of file and its extension
    QStringLiteral("II"), QStringLiteral("III"), // the catalogue's numbering of a technique
    QStringLiteral("Pravanta"), // the program's name, as its About box and title give it
};

// Controls whose texts the program keeps as data (the technique catalogue, the learning schedule,
// the heart form's distances) or names by their artwork, and shows as they are stored.
// They are still shown in English: each comes off the list once it is shown through the
// translation, and the list keeps them in sight rather than letting them pass unnamed.
const QStringList kNotYetTranslated = {
    QStringLiteral("Image1"), // the backdrop's artwork name, read by a screen reader
    QStringLiteral("frmFurtherProgram lstProgram"), QStringLiteral("frmFurtherProgram "),
    QStringLiteral("frmPProgram flexSchedule"), QStringLiteral("frmPracticeSession flex"),
    QStringLiteral("frmHeart Combo1"), QStringLiteral("frmProgress lblNext"),
};

bool notYetTranslated(const QString& screen, const QString& control)
{
    return kNotYetTranslated.contains(control) ||
        kNotYetTranslated.contains(screen + QLatin1Char(' ') + control);
}

QString plain(const QString& text, bool rich)
{
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text a window shows or gives a screen reader, each with the control it belongs to.
QStringList textsOf(QWidget* window)
{
    QStringList texts;
    const auto add = [&texts](const QWidget* control, const QString& text) {
        if (!text.isEmpty()) {
            texts << control->objectName() + QStringLiteral(": ") + text;
        }
    };
    add(window, window->windowTitle());
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (control != window && !control->isVisibleTo(window)) {
            continue;
        }
        add(control, control->toolTip());
        add(control, control->accessibleName());
        add(control, control->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            add(label, plain(label->text(), Qt::mightBeRichText(label->text())));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            add(button, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            add(frame, frame->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(combo, combo->itemText(i));
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (edit->echoMode() == QLineEdit::Normal) {
                add(edit, edit->text());
            }
            add(edit, edit->placeholderText());
        } else if (auto* picture = qobject_cast<Picture*>(control)) {
            for (const Picture::Lettering& lettering : picture->lettering()) {
                add(picture, lettering.words);
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int col = 0; col < model->columnCount(); ++col) {
                    const QModelIndex cell = model->index(row, col);
                    add(view, model->data(cell, Qt::DisplayRole).toString());
                    add(view, model->data(cell, Qt::ToolTipRole).toString());
                }
            }
        }
    }
    return texts;
}

// The English words left in a text: runs of two Latin letters or more that are not names.
QStringList englishIn(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    // The control's name before the colon is the program's, never shown.
    const QString shown = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
    for (const QRegularExpressionMatch& match : word.globalMatch(shown)) {
        if (!kSameInHindi.contains(match.captured())) {
            found << match.captured();
        }
    }
    return found;
}

class ScreensInHindi : public ::testing::Test {
protected:
    ScreensInHindi()
        : translation_(translation::folderIn(QStringLiteral(PRAVANTA_BINARY_DIR)),
              {QStringLiteral("hi")})
    {
    }

    // The program's screens with a user logged in, as the program has them.
    static void prepare(TestRig& rig)
    {
        rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
        rig.session.CurrentUserName = kUserName;
        rig.users.entries[kUserName].user.userName = kUserName;
        addProgramScreens(rig.forms, rig.services);
    }

    void SetUp() override
    {
        ASSERT_EQ(translation_.language(), QStringLiteral("hi")) << "no Hindi translation built";
        useInterfaceFont();
        // Dates as a desktop set to Hindi writes them.
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    }

    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // What a window shows that is still English, one line per text.
    static QStringList leftovers(QWidget* window, const QString& where)
    {
        QStringList found;
        for (const QString& text : textsOf(window)) {
            if (notYetTranslated(where, text.left(text.indexOf(QStringLiteral(": "))))) {
                continue;
            }
            const QStringList english = englishIn(text);
            if (!english.isEmpty()) {
                found << QStringLiteral("%1 %2 (%3)").arg(where, text, english.join(u' '));
            }
        }
        return found;
    }

    Translation translation_;
};

TEST_F(ScreensInHindi, EveryScreenShowsItsTextsInHindi)
{
    QStringList found;
    for (const QString& name : programScreenNames()) {
        TestRig rig;
        prepare(rig);
        Screen& screen = rig.forms.screen(name);
        screen.show();
        processEvents();
        ASSERT_TRUE(screen.window()) << name.toStdString();
        found << leftovers(screen.window(), name);
        rig.forms.endProgram();
        processEvents();
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// The test itself: an English text on a screen is found, with the word that gives it away.
TEST(EnglishLeftovers, AnEnglishWordIsFoundAndNamesAreNot)
{
    const struct {
        const char* text;
        QStringList english;
    } cases[] = {
        {"imgOK: ठीक है", {}},
        {"imgExit: Exit", {QStringLiteral("Exit")}},
        {"lblUser: नमस्ते VENKATARAMAN", {}},
        {"grid: ताड़ासन 3 मिनट Min.", {QStringLiteral("Min")}},
        {"lblKeys: कुंजियाँ: Space, Esc", {}},
        {"cmb: जानुसंचालन - II", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(englishIn(QString::fromUtf8(c.text)), c.english) << c.text;
    }
}

} // namespace
