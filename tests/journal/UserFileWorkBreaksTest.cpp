/*
 * Checks that a user's optional work break setting travels in the user file and that out-of-range
 * values are refused. withWorkBreaks builds an archive with only the fields every file holds, plus
 * a full setting. changedBreaks writes that archive, changes one key of its workBreaks object and
 * writes the JSON again, so each refusal comes from that key. An archive with no setting is
 * written without a workBreaks key and reads back as none.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "journal/UserFile.h"

namespace {

// A user with only what every file holds, and work breaks.
UserArchive withWorkBreaks()
{
    UserArchive archive;
    archive.user.userName = QStringLiteral("ASHA");
    archive.user.registeredOn = QDate(2026, 11, 2);
    archive.passwordHash =
        QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                       "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ"); // "old store pw"
    archive.program.createdOn = QStringLiteral(" 11/2/2026");
    // The window runs from evening across midnight to early morning and keeps its seconds, so the
    // round trip checks both.
    WorkBreakSetting breaks;
    breaks.on = true;
    breaks.days = 0x3F;
    breaks.from = QTime(21, 30);
    breaks.until = QTime(5, 45, 30);
    breaks.minutes = 90;
    breaks.reliefMinutes = 10;
    breaks.preventionMinutes = 15;
    breaks.preventionAt = QTime(1, 0);
    archive.workBreaks = breaks;
    return archive;
}

QByteArray changedBreaks(const char* key, const QJsonValue& value)
{
    // Starts from a valid written file, so only the one key differs.
    QJsonObject file = QJsonDocument::fromJson(userFile::write(withWorkBreaks())).object();
    QJsonObject breaks = file["workBreaks"].toObject();
    breaks[QLatin1String(key)] = value;
    file["workBreaks"] = breaks;
    return QJsonDocument(file).toJson();
}

TEST(UserFileWorkBreaks, TravelWithTheUserAndAFileWithoutThemReadsAsNone)
{
    const auto read = userFile::read(userFile::write(withWorkBreaks()));
    ASSERT_TRUE(std::holds_alternative<UserArchive>(read)) << std::get<QString>(read).toStdString();
    EXPECT_EQ(std::get<UserArchive>(read), withWorkBreaks());

    // Files written before work breaks, and by a user who never set them, have none.
    UserArchive none = withWorkBreaks();
    // reset empties the optional, so equality needs read to give an empty one too.
    none.workBreaks.reset();
    const QByteArray without = userFile::write(none);
    EXPECT_FALSE(without.contains("workBreaks"));
    const auto older = userFile::read(without);
    ASSERT_TRUE(std::holds_alternative<UserArchive>(older));
    EXPECT_EQ(std::get<UserArchive>(older), none);
}

TEST(UserFileWorkBreaks, WorkBreaksOutOfRangeAreRefused)
{
    const auto damaged = [](const char* what) {
        return QStringLiteral("This user file is damaged (%1 cannot be read). Nothing has been "
                              "changed.")
            .arg(QLatin1String(what));
    };
    QJsonObject notAnObject = QJsonDocument::fromJson(userFile::write(withWorkBreaks())).object();
    notAnObject["workBreaks"] = true;
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // A wrong type or an overlong text names its key, such as on or until. A value of the right
    // type but outside the range names workBreaks as a whole. The 90, 10 and 15 minutes in
    // withWorkBreaks read, while 19, 121, 7 and 60 do not.
    const Case cases[] = {
        {"not an object", QJsonDocument(notAnObject).toJson(), damaged("workBreaks")},
        {"on in words", changedBreaks("on", "yes"), damaged("on")},
        {"minutes below the range", changedBreaks("minutes", 19), damaged("workBreaks")},
        {"minutes beyond the range", changedBreaks("minutes", 121), damaged("workBreaks")},
        {"a relief session not offered", changedBreaks("reliefMinutes", 7), damaged("workBreaks")},
        {"a prevention session not offered", changedBreaks("preventionMinutes", 60),
            damaged("workBreaks")},
        {"a day beyond Sunday", changedBreaks("days", 0x80), damaged("workBreaks")},
        {"a time that is none", changedBreaks("from", "25:00:00"), damaged("workBreaks")},
        {"a time far longer than any", changedBreaks("until", QString(2000, u'1')),
            damaged("until")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = userFile::read(c.bytes);
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_EQ(std::get<QString>(read), c.message);
    }
}

} // namespace
