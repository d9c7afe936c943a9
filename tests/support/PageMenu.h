#pragma once

#include <optional>

#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Right-clicks a web view's page at `at`, as a user opening its context menu would, and returns
// the texts of the entries the menu offers (separators left out), or nothing when no menu came
// within the time; the menu is closed again. A page still settling after a navigation may let a
// click pass without a menu, so the click is repeated, as a user would, until a menu comes.
inline std::optional<QStringList> pageMenuEntries(QWidget* view, QPoint at)
{
    QPointer<QMenu> menu;
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && !(menu && menu->isVisible())) {
        QWidget* input = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(input, Qt::RightButton, {}, at);
        const QDeadlineTimer attempt(1500);
        while (!attempt.hasExpired()) {
            menu = view->findChild<QMenu*>();
            if (menu && menu->isVisible()) {
                break;
            }
            QTest::qWait(20);
        }
    }
    if (!menu || !menu->isVisible()) {
        return std::nullopt;
    }
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            entries << action->text();
        }
    }
    menu->close();
    return entries;
}
