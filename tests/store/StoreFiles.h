#pragma once

#include <memory>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include "store/UserStores.h"

// What the tests of the stores on a real file share: the people and practice they store, and
// the file looked at and changed from outside, as another program would.

UserRecord someone(const QString& name);
// Pollution and exercise left unanswered at registration.
UserRecord unanswered();
StoredProgram aProgram();
JournalEntry practice(JournalEntry::Kind kind, const QString& item, const QDateTime& startedAt);
ReminderSetting weekdaysAt(QTime at);

QByteArray contents(const QString& path);
void write(const QString& path, const QByteArray& bytes);
// Runs statements on the file at `path` outside the store, as another program would; false when
// one of them fails.
bool runSql(const QString& path, const QStringList& statements);
// A store made from a script of tests/store/fixtures; false when a statement of it fails.
bool makeStoreFromScript(const QString& path, const QString& script);
// A store as the program left it before stores carried a version.
bool makeStoreBeforeVersions(const QString& path);
// A store as the program writes it at version 4, with one user (ASHA, password "old store pw")
// who has a program, a rated practice, a choice and a reminder.
bool makeStoreOfVersion4(const QString& path);
// The same at version 5, the user with work breaks as well: fixtureWorkBreaks().
bool makeStoreOfVersion5(const QString& path);
WorkBreakSetting fixtureWorkBreaks();
// The same at version 6, the user with a record of breaks as well: fixtureBreaks(), on
// 14 December 2026.
bool makeStoreOfVersion6(const QString& path);
QList<WorkBreakEvent> fixtureBreaks();
// The rows a statement gives on the file, read outside the store; none when it fails.
QList<QVariantList> rowsOf(const QString& path, const QString& sql);
int userVersion(const QString& path);

// A test with a folder of its own for the store's file.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

    QString path() const { return temp_.filePath(QStringLiteral("data/users.sqlite")); }
    std::unique_ptr<UserStores> open() { return std::make_unique<UserStores>(path()); }

    QTemporaryDir temp_;
};
