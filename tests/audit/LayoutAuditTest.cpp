#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTimer>

#include "ProgramScreens.h"
#include "controls/Artwork.h"
#include "controls/Dialogs.h"
#include "controls/HoverButton.h"
#include "controls/InterfaceFont.h"
#include "controls/Picture.h"
#include "core/Translation.h"
#include "playback/SessionCatalogue.h"
#include "playback/frmAsanaVideo.h"
#include "reminders/ReminderDialog.h"
#include "reminders/WorkBreakDialog.h"
#include "support/Doubles.h"

// Every screen of the program on the displays people have, checked as a person would look at
// it: every caption, option and label shows its whole text, no two controls cover each other,
// every control lies inside its window and every window on the display. A finding names the
// display, the screen and the control.
namespace {

struct DisplaySetUp {
    const char* name;
    int width; // device pixels
    int height;
    int dpi; // the desktop's font dpi
};

const DisplaySetUp kSetUps[] = {
    {"1280x1024_96dpi", 1280, 1024, 96},
    {"1024x768_96dpi", 1024, 768, 96},
    {"800x600_96dpi", 800, 600, 96},
    {"640x480_96dpi", 640, 480, 96},
    {"800x600_120dpi", 800, 600, 120},
    {"1280x1024_120dpi", 1280, 1024, 120},
    {"1920x1080_144dpi", 1920, 1080, 144},
};

// Each set-up in each language of the program: English, the language its texts are written in,
// and Hindi, whose texts are often longer and whose letters stand taller.
struct AuditCase {
    DisplaySetUp setUp;
    const char* language; // empty: English
};

std::vector<AuditCase> auditCases()
{
    std::vector<AuditCase> cases;
    for (const char* language : {"", "hi"}) {
        for (const DisplaySetUp& setUp : kSetUps) {
            cases.push_back({setUp, language});
        }
    }
    return cases;
}

// The program's texts in the case's language while this lives, from the build's translations,
// as the desktop's locale would choose them.
class InLanguage {
public:
    explicit InLanguage(const char* language)
    {
        if (*language != '\0') {
            const QString wanted = QString::fromLatin1(language);
            translation_.emplace(translation::folderIn(QStringLiteral(PRAVANTA_BINARY_DIR)),
                QStringList{wanted});
            EXPECT_EQ(translation_->language(), wanted) << "no translation built for " << language;
        }
    }

private:
    std::optional<Translation> translation_;
};

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The longest user name the registration takes, in the capitals it stores.
const QString kLongestUserName = QStringLiteral("VENKATARAMAN");

// A desktop with larger fonts scales the whole program (Qt on X11 does so from Xft.dpi): the
// program sees a 96-dpi display of fewer, larger pixels.
FixedMetrics metricsOf(const DisplaySetUp& setUp)
{
    return FixedMetrics(
        setUp.width * 1440 / setUp.dpi, setUp.height * 1440 / setUp.dpi, 96, setUp.dpi / 96.0);
}

class Audit {
public:
    Audit(QString setUp, QString screen) : setUp_(std::move(setUp)), screen_(std::move(screen)) { }

    void window(QWidget* window, QSize display)
    {
        // The client area: a window manager's frame is the desktop's, not the screen's.
        const QRect frame = window->geometry();
        if (frame.width() > display.width() || frame.height() > display.height()) {
            add(window,
                QStringLiteral("window %1x%2 larger than the display %3x%4")
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(display.width())
                    .arg(display.height()));
        }
        // The window manager writes the title in a bold face, beside the window's close,
        // maximise and minimise buttons, each about a title bar's height square.
        QFont bold = window->font();
        bold.setBold(true);
        const QFontMetrics title(bold);
        fits(window, window->windowTitle() + QStringLiteral(" (title)"),
            title.horizontalAdvance(window->windowTitle()) + 3 * 2 * title.height(), frame.width());
        container(window);
    }

    const QStringList& findings() const { return findings_; }

private:
    void add(const QWidget* control, const QString& what)
    {
        findings_ << QStringLiteral("%1 %2 %3: %4")
                         .arg(setUp_, screen_,
                             control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName(),
                             what);
    }

    static QList<QWidget*> controlsOf(QWidget* container)
    {
        QList<QWidget*> shown;
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->isVisibleTo(container)) {
                shown << child;
            }
        }
        return shown;
    }

    void container(QWidget* container)
    {
        const QList<QWidget*> controls = controlsOf(container);
        const QRect inside(QPoint(), container->size());
        for (QWidget* control : controls) {
            // The background artwork may run past the window (the login's moves left with the
            // controls on a small display): what it loses is only picture.
            const bool background = control->objectName() == QStringLiteral("Image1");
            if (!background && !inside.contains(control->geometry())) {
                add(control,
                    QStringLiteral("outside %1 (%2,%3 %4x%5 in %6x%7)")
                        .arg(container->objectName())
                        .arg(control->x())
                        .arg(control->y())
                        .arg(control->width())
                        .arg(control->height())
                        .arg(inside.width())
                        .arg(inside.height()));
            }
            text(control);
            if (auto* scroll = qobject_cast<QScrollArea*>(control)) {
                this->container(scroll->widget());
            } else if (qobject_cast<QGroupBox*>(control) ||
                control->metaObject() == &QWidget::staticMetaObject || control->layout()) {
                // A part laid out by a Qt layout (the feeling question) holds controls too.
                this->container(control);
            }
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (mayOverlap(controls[i], controls[j])) {
                    continue;
                }
                if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                    add(controls[i], QStringLiteral("overlaps %1").arg(controls[j]->objectName()));
                }
            }
        }
    }

    // A background picture carries the controls drawn on it; a hover pair's twin stands on
    // its normal picture.
    static bool mayOverlap(const QWidget* a, const QWidget* b)
    {
        const auto background = [](const QWidget* w) {
            return qobject_cast<const Picture*>(w) != nullptr;
        };
        if (background(a) || background(b)) {
            return true;
        }
        const QWidget* window = a->window();
        for (const HoverPair* pair : window->findChildren<HoverPair*>()) {
            const QWidget* normal = pair->normal();
            const QWidget* twin = pair->twin();
            if ((a == normal && b == twin) || (a == twin && b == normal)) {
                return true;
            }
        }
        return false;
    }

    void fits(const QWidget* control, const QString& text, int need, int room)
    {
        if (need > room) {
            add(control,
                QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room));
        }
    }

    void text(QWidget* control)
    {
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
                return;
            }
            const QRect room = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = metrics.boundingRect(room, flags, label->text());
            fits(label, label->text(), need.width(), room.width());
            fits(label, label->text() + QStringLiteral(" (height)"), need.height(), room.height());
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            fits(option, option->text(), option->sizeHint().width(), option->width());
            fits(option, option->text() + QStringLiteral(" (height)"), metrics.height(),
                option->height());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            QString caption = button->text();
            caption.remove(QLatin1Char('&'));
            fits(button, caption, metrics.horizontalAdvance(caption) + margin, button->width());
            fits(button, button->text() + QStringLiteral(" (height)"), metrics.height(),
                button->height());
        } else if (auto* picture = qobject_cast<PictureButton*>(control)) {
            const QRectF face = artwork::buttonFace(picture->rect());
            const QFontMetrics caption(artwork::buttonFont(picture->font(), face));
            fits(picture, picture->text(), caption.horizontalAdvance(picture->text()),
                qRound(face.width()));
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.rect = frame->rect();
            const QRect label = frame->style()->subControlRect(
                QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            fits(frame, frame->title(), label.right() + 1, frame->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.rect = combo->rect();
            const QRect field = combo->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            QStringList texts{combo->currentText()};
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
            QString widest;
            for (const QString& entry : texts) {
                if (metrics.horizontalAdvance(entry) > metrics.horizontalAdvance(widest)) {
                    widest = entry;
                }
            }
            // The edit field keeps a small margin on each side of its text.
            fits(combo, widest, metrics.horizontalAdvance(widest) + 4, field.width());
            fits(combo, combo->currentText() + QStringLiteral(" (height)"), metrics.height(),
                field.height());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (edit->echoMode() == QLineEdit::Normal && !edit->text().isEmpty()) {
                fits(edit, edit->text(), metrics.horizontalAdvance(edit->text()) + 4,
                    edit->contentsRect().width());
            }
        }
    }

    QString setUp_;
    QString screen_;
    QStringList findings_;
};

std::string caseName(const AuditCase& audit)
{
    std::string name = audit.setUp.name;
    if (*audit.language != '\0') {
        name += std::string("_") + audit.language;
    }
    return name;
}

void PrintTo(const AuditCase& audit, std::ostream* out)
{
    *out << caseName(audit);
}

class LayoutAudit : public ::testing::TestWithParam<AuditCase> { };

TEST_P(LayoutAudit, EveryScreenWholeOnTheDisplay)
{
    const DisplaySetUp& setUp = GetParam().setUp;
    const InLanguage language(GetParam().language);
    useInterfaceFont();
    QStringList findings;
    for (const QString& name : programScreenNames()) {
        TestRig rig(metricsOf(setUp));
        rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
        rig.session.CurrentUserName = kLongestUserName;
        rig.users.entries[kLongestUserName].user.userName = kLongestUserName;
        addProgramScreens(rig.forms, rig.services);
        Screen& screen = rig.forms.screen(name);
        screen.show();
        processEvents();
        ASSERT_TRUE(screen.window()) << name.toStdString();
        Audit audit(QString::fromLatin1(setUp.name), name);
        const QSize display(qRound(rig.display.toPixels(rig.display.widthTwips())),
            qRound(rig.display.toPixels(rig.display.heightTwips())));
        audit.window(screen.window(), display);
        findings << audit.findings();
        rig.forms.endProgram();
        processEvents();
    }
    std::printf("%s: %lld findings\n", setUp.name, static_cast<long long>(findings.size()));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The technique player in each of its states, over the whole session catalogue: each session as
// it starts, with the feeling question asked beside what plays (and the session's part, when it
// has parts), then each of its parts once the question is put aside; and the personal program
// with its question, on its longest item.
TEST_P(LayoutAudit, ThePlayerShowsEverySessionWhole)
{
    const DisplaySetUp& setUp = GetParam().setUp;
    const InLanguage language(GetParam().language);
    useInterfaceFont();
    TestRig rig(metricsOf(setUp));
    rig.session.AppPath = QStringLiteral(PRAVANTA_BINARY_DIR);
    rig.session.CurrentUserName = kLongestUserName;
    rig.users.entries[kLongestUserName].user.userName = kLongestUserName;
    addProgramScreens(rig.forms, rig.services);
    auto& player = rig.forms.get<frmAsanaVideo>();
    const QSize display(qRound(rig.display.toPixels(rig.display.widthTwips())),
        qRound(rig.display.toPixels(rig.display.heightTwips())));
    QStringList findings;
    const auto look = [&](const QString& state) {
        processEvents();
        Audit audit(QString::fromLatin1(setUp.name), player.name() + QLatin1Char(' ') + state);
        audit.window(player.window(), display);
        findings << audit.findings();
    };
    const auto putAside = [&player] {
        auto* choices = player.window()->findChild<QWidget*>(QStringLiteral("feelingChoices"));
        ASSERT_TRUE(choices && choices->isVisible());
        choices->findChild<QAbstractButton*>(QStringLiteral("cmdFeelingLater"))->click();
        ASSERT_FALSE(choices->isVisible());
    };
    for (const PracticeSession& session : sessionCatalogue::all()) {
        const QString name =
            QStringLiteral("%1 %2 %3 minutes")
                .arg(session.kind == PracticeSession::Kind::Relief ? QStringLiteral("relief")
                                                                   : QStringLiteral("prevention"),
                    session.place)
                .arg(session.minutes);
        if (session.kind == PracticeSession::Kind::Relief) {
            player.playCourse(session.minutes, session.place);
        } else {
            player.playCourse1(session.minutes, session.place);
        }
        player.show();
        look(name + QStringLiteral(", asked"));
        putAside();
        for (qsizetype part = 1; part <= session.files.size(); ++part) {
            look(name + QStringLiteral(", part %1").arg(part));
            rig.media.made.last()->finish();
        }
        player.unload();
    }
    // Up to the longest name a program item has.
    for (int item = 1; item <= 3; ++item) {
        rig.session.PlaylistFiles[item] =
            QStringLiteral("\\Courses\\Course7\\item%1.avi").arg(item);
    }
    rig.session.PlaylistCaptions[1] = QStringLiteral("Omkar Chanting");
    rig.session.PlaylistCaptions[2] = QStringLiteral("Janu Sanchalana Type III");
    rig.session.PlaylistCaptions[3] = QStringLiteral("Vajrasana (chain)");
    player.PlayAsana();
    player.show();
    look(QStringLiteral("program, asked"));
    rig.forms.endProgram();
    processEvents();
    std::printf("%s: %lld findings\n", setUp.name, static_cast<long long>(findings.size()));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The boxes the program shows beside its screens: the reminders, the work breaks, the one-key
// choices (to continue a program, to replace a user from a file), a password asked for, and a
// message, each made as the program makes it and looked at while it is open.
TEST_P(LayoutAudit, EveryBoxOfTheProgramWholeOnTheDisplay)
{
    const DisplaySetUp& setUp = GetParam().setUp;
    const InLanguage language(GetParam().language);
    useInterfaceFont();
    const FixedMetrics metrics = metricsOf(setUp);
    const QSize display(qRound(metrics.toPixels(metrics.widthTwips())),
        qRound(metrics.toPixels(metrics.heightTwips())));
    QStringList findings;
    const auto look = [&](QWidget* box, const QString& name) {
        Audit audit(QString::fromLatin1(setUp.name), name);
        audit.window(box, display);
        findings << audit.findings();
    };
    ReminderDialog reminders(ReminderSetting{true, 0b1111111, QTime(7, 30)}, nullptr);
    reminders.show();
    processEvents();
    look(&reminders, QStringLiteral("dlgReminders"));
    reminders.close();
    WorkBreakSetting breaks;
    breaks.on = true;
    breaks.reliefMinutes = 15;
    breaks.preventionMinutes = 30;
    WorkBreakDialog workBreaks(breaks, nullptr);
    workBreaks.show();
    processEvents();
    look(&workBreaks, QStringLiteral("dlgWorkBreaks"));
    workBreaks.close();

    MessageBoxDialogs dialogs;
    const auto lookWhileOpen = [&](const QString& name, const std::function<void()>& ask) {
        QTimer::singleShot(0, [&look, name] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box) << name.toStdString();
            look(box, name);
            box->close();
        });
        ask();
    };
    const QString longest = QStringLiteral("A user named VENKATARAMAN is already registered here. "
                                           "Replace that user, with all of their practice, by "
                                           "the one in the file, or add the one in the file "
                                           "under another name?");
    lookWhileOpen(QStringLiteral("dlgContinueProgram"), [&dialogs] {
        dialogs.chooseOne(QStringLiteral("Continue your program?"),
            QStringLiteral("Your last program stopped at Janu Sanchalana Type III. Press 1 to "
                           "continue where you stopped, or 2 (or Esc) to start from the "
                           "beginning."),
            {QStringLiteral("Continue where you stopped"),
                QStringLiteral("Start from the beginning")},
            {});
    });
    lookWhileOpen(QStringLiteral("dlgUserFileReplace"), [&dialogs, &longest] {
        dialogs.chooseOne(QStringLiteral("Add a user from a file"), longest,
            {QStringLiteral("Replace VENKATARAMAN"), QStringLiteral("Another name")}, {});
    });
    lookWhileOpen(QStringLiteral("dlgUserFilePassword"), [&dialogs] {
        dialogs.askText(QStringLiteral("Add a user from a file"),
            QStringLiteral("The password of VENKATARAMAN, as registered here:"), true);
    });
    // Titles longer than their texts: a refused registration, and Esc on the login screen.
    lookWhileOpen(QStringLiteral("dlgInvalidUserName"), [&dialogs] {
        dialogs.ask(
            {QStringLiteral("Please Enter User Name"), QStringLiteral("Invalid User Name")});
    });
    lookWhileOpen(QStringLiteral("dlgEndSession"), [&dialogs] {
        dialogs.ask(
            {QString(), QStringLiteral("End Pravanta Session?"), Dialogs::Buttons::OkCancel});
    });
    lookWhileOpen(QStringLiteral("dlgUserFileMessage"), [&dialogs] {
        dialogs.tell(QStringLiteral("Your data has been saved in "
                                    "/home/venkataraman/VENKATARAMAN.pravanta.json."));
    });
    std::printf("%s: %lld findings\n", setUp.name, static_cast<long long>(findings.size()));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, LayoutAudit, ::testing::ValuesIn(auditCases()),
    [](const ::testing::TestParamInfo<AuditCase>& info) { return caseName(info.param); });

} // namespace
