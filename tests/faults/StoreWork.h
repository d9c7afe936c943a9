#pragma once

#include "store/UserRecords.h"

// What the store writer writes, so that a reader can tell a whole user from a half-written one:
// every detail, the password and each saved program follow from the user's name and the save's
// number.
namespace storeWork {

inline const QString registrationDate = QStringLiteral("12/13/2026");

// The user whose practices the writer records.
inline const QString practisingUser = QStringLiteral("PRACTISING");

inline QString passwordOf(const QString& userName)
{
    return QStringLiteral("pw ") + userName;
}

inline UserRecord userOf(const QString& userName, qint64 userNo)
{
    UserRecord user;
    user.userNo = userNo;
    user.userName = userName;
    user.firstName = QStringLiteral("First ") + userName;
    user.lastName = QStringLiteral("Last ") + userName;
    user.registeredOn = QDate(2026, 12, 13);
    user.birthDate = QStringLiteral("4/7/1980");
    user.gender = QStringLiteral("2");
    user.vehicle = QStringLiteral("3");
    user.workingPosition = QStringLiteral("1");
    user.travelTime = 2.5;
    user.pollution = true;
    user.mentalStrain = QStringLiteral("2");
    user.bgMusicClipName = QStringLiteral("\\YoganidraBgMusic.wav");
    return user;
}

// Save number `save` (from 1) of a user's program: both tables carry the number in every column.
inline StoredProgram programOf(int save)
{
    StoredProgram program;
    program.createdOn = QStringLiteral("save %1").arg(save);
    for (int k = 0; k < 19; ++k) {
        program.levels[static_cast<size_t>(k)] = save * 1000 + k;
    }
    for (int q = 0; q < 16; ++q) {
        program.answers[static_cast<size_t>(q)] = save * 100 + q;
    }
    return program;
}

} // namespace storeWork
