#include "home/frmWelcome.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include "app/Services.h"
#include "app/SessionEnd.h"
#include "platform/Twips.h"

namespace {
constexpr double kWidth = 11880;
constexpr double kHeight = 8400;

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "Image1",
        .kind = K::Picture,
        .left = 0,
        .top = 0,
        .width = kWidth,
        .height = kHeight,
        .text = "backdrop"},
    {.name = "lblTopImages",
        .kind = K::Label,
        .left = 8400,
        .top = 700,
        .width = 3240,
        .height = 240,
        .text = "Help             Credits           Exit"},
    {.name = "imghelp",
        .kind = K::HoverPair,
        .left = 8400,
        .top = 240,
        .width = 1000,
        .height = 400,
        .text = "Help",
        .twin = "imgHelpOvr"},
    {.name = "imgCredits",
        .kind = K::HoverPair,
        .left = 9480,
        .top = 240,
        .width = 1000,
        .height = 400,
        .text = "Credits",
        .twin = "imgCreditsOvr"},
    {.name = "imgExit",
        .kind = K::HoverPair,
        .left = 10560,
        .top = 240,
        .width = 1000,
        .height = 400,
        .text = "Exit",
        .twin = "imgExitOvr"},
    {.name = "imgHome",
        .kind = K::HoverPair,
        .left = 240,
        .top = 1200,
        .width = 2040,
        .height = 450,
        .text = "Home",
        .twin = "imgHomeOvr"},
    {.name = "imgYoga",
        .kind = K::HoverPair,
        .left = 240,
        .top = 1800,
        .width = 2040,
        .height = 450,
        .text = "Yoga",
        .twin = "imgYogaOvr"},
    {.name = "imgPProgram",
        .kind = K::HoverPair,
        .left = 240,
        .top = 2400,
        .width = 2040,
        .height = 450,
        .text = "Personal Program",
        .twin = "imgPProgramOvr"},
    {.name = "imgPracticeSession",
        .kind = K::HoverPair,
        .left = 240,
        .top = 3000,
        .width = 2040,
        .height = 450,
        .text = "Practice Sessions",
        .twin = "imgPracticeSessionOvr"},
};

// Where webshow stands on the screen.
constexpr QRectF kWebshow(2520, 900, 9120, 6600);
} // namespace

frmWelcome::frmWelcome(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(Name)), services_(services)
{
}

void frmWelcome::createControls(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Welcome"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);

    webshow_ = services_.browsers.create(window);
    QWidget* area = webshow_ ? webshow_->widget() : nullptr;
    if (!area) {
        // Without the browser component the pages cannot show; say so where they would be.
        auto* missing = new QLabel(
            tr("The course pages cannot be shown: the browser component is not installed."),
            window);
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        area = missing;
    }
    area->setObjectName(QStringLiteral("webshow"));
    area->setAccessibleName(tr("Course pages"));
    twips::setGeometry(area, kWebshow, services_.display);
    // The browser goes with the window; a newer load may have made another one by then.
    connect(window, &QObject::destroyed, this, [this, browser = webshow_] {
        if (webshow_ == browser) {
            webshow_ = nullptr;
        }
    });

    const auto onClick = [this](const char* name, void (frmWelcome::*handler)()) {
        connect(controls_.get<QAbstractButton>(QString::fromLatin1(name)),
            &QAbstractButton::clicked, this, handler);
    };
    onClick("imgHomeOvr", &frmWelcome::imgHomeOvr_Click);
    onClick("imgYogaOvr", &frmWelcome::imgYogaOvr_Click);
    onClick("imgExitOvr", &frmWelcome::imgExitOvr_Click);
}

void frmWelcome::Form_Load()
{
    controls_.widget(QStringLiteral("lblTopImages"))->hide();
    if (services_.session.TooYoungUser) {
        controls_.widget(QStringLiteral("imgPProgram"))->setEnabled(false);
        controls_.widget(QStringLiteral("imgPracticeSession"))->setEnabled(false);
    }
    ShowPage(indexPage());
}

void frmWelcome::Form_KeyUp(int key)
{
    if (key == Qt::Key_Escape) {
        confirmSessionEnd(SessionEnd::HomeEscape, services_.dialogs, forms(), window());
    }
}

void frmWelcome::ShowPage(const QString& target)
{
    load();
    if (QWidget* area = control(QStringLiteral("webshow"))) {
        area->show();
    }
    if (webshow_) {
        webshow_->navigate(target);
    }
}

void frmWelcome::SetOffline(bool offline)
{
    load();
    if (webshow_) {
        webshow_->setOffline(offline);
    }
}

void frmWelcome::ShowCredits()
{
    SetOffline(false);
    ShowPage(services_.session.AppPath + QStringLiteral("\\Courses\\credits.htm"));
    show();
    setFocus();
}

QString frmWelcome::indexPage() const
{
    return services_.session.AppPath + QStringLiteral("\\Courses\\index.htm");
}

void frmWelcome::imgHomeOvr_Click()
{
    for (const char* screen : {"frmPProgram", "frmPracticeSession", "frmAsanaVideo"}) {
        forms().unloadIfLoaded(QString::fromLatin1(screen));
    }
    if (MediaPlayer* music = services_.media.background()) {
        music->Stop();
    }
    services_.session.BgMusicOn = false;
    forms().show(QStringLiteral("frmLogin"));
    unload();
}

void frmWelcome::imgYogaOvr_Click()
{
    for (const char* screen : {"frmPProgram", "frmPracticeSession", "frmAsanaVideo"}) {
        forms().unloadIfLoaded(QString::fromLatin1(screen));
    }
    ShowPage(indexPage());
}

void frmWelcome::imgExitOvr_Click()
{
    forms().endProgram();
}
