#pragma once

#include <deque>
#include <memory>

#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>

#include "app/Forms.h"
#include "app/Services.h"
#include "app/Session.h"
#include "controls/Dialogs.h"
#include "controls/DisplayMetrics.h"
#include "desktop/Clock.h"
#include "support/FakeComponents.h"
#include "support/FakeHelpViewer.h"
#include "support/FakePrinting.h"
#include "support/FakeUserStores.h"

// Records every message box and answers from a script. A box that offers a choice with no
// scripted answer fails the test: every question a test meets must be answered on purpose.
class ScriptedDialogs : public Dialogs {
public:
    Answer ask(const Message& message, QWidget* owner = nullptr) override;

    void answerNext(Answer answer) { script_.push_back(answer); }

    // File choices are answered from `files`, front first; none left answers as a cancel.
    QString chooseFile(FileUse use, const QString& title, const QString& suggested,
        const QString& filter, QWidget* owner = nullptr) override;
    QStringList files;
    QStringList fileTitles; // of every file dialog asked for

    // One-key choices are answered from `choices`, front first; none left answers as Esc.
    int chooseOne(const QString& title, const QString& question, const QStringList& choices,
        const QStringList& tips, QWidget* owner = nullptr) override;
    QList<int> choices;
    QStringList questions; // of every one-key choice asked for

    // Text questions are answered from `texts`, front first; none left answers as a cancel.
    QString askText(const QString& title, const QString& question, bool secret,
        QWidget* owner = nullptr) override;
    QStringList texts;
    QStringList textQuestions; // of every text asked for, "(secret)" after a hidden one

    QList<Message> shown;
    // Called as each box shows, before it is answered: for a test of what stands behind it.
    std::function<void(const Message&)> whileShown;

private:
    std::deque<Answer> script_;
};

// A screen of a chosen size, dpi and device pixel ratio: 800 x 600 pixels at 96 dpi, unscaled,
// unless a test says otherwise.
class FixedMetrics : public DisplayMetrics {
public:
    FixedMetrics(
        int widthTwips = 12000, int heightTwips = 9000, double dpi = 96, double pixelRatio = 1)
        : width_(widthTwips), height_(heightTwips), dpi_(dpi), pixelRatio_(pixelRatio)
    {
    }
    int widthTwips() const override { return width_; }
    int heightTwips() const override { return height_; }
    double logicalDpi() const override { return dpi_; }
    double devicePixelRatio() const override { return pixelRatio_; }

private:
    int width_;
    int height_;
    double dpi_;
    double pixelRatio_;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDate today = QDate(2026, 12, 13)) : today_(today) { }
    QDate today() const override { return today_; }
    void set(QDate today) { today_ = today; }

private:
    QDate today_;
};

// A whole program's services made of doubles; ending the program is counted, not done.
struct TestRig {
    explicit TestRig(FixedMetrics display = FixedMetrics());

    template <typename T> void addScreen()
    {
        forms.add(QString::fromLatin1(T::kName),
            [this](Forms& f) { return std::make_unique<T>(f, services); });
    }

    int programEnds = 0;
    Session session;
    ScriptedDialogs dialogs;
    FixedMetrics display;
    FixedClock clock;
    FakeBrowsers browsers;
    FakeMediaPlayers media;
    FakePrinting printing;
    FakeUserStores users; // with one fake per store
    FakeHelpViewer help;
    Forms forms;
    Services services;
};

// Lets queued work (deferred deletes, single-shot timers) run.
void processEvents();
