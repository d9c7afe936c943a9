#pragma once

#include <QString>
#include <QVariant>

#include "app/IndexedArray.h"

// The state that every screen shares during one run. One Session is created in main and handed
// to whatever needs it; nothing of it is written to disk by the session itself.
struct Session {
    // Start-up and session flags.
    QString AppPath; // program folder, never ending in a separator
    QString CurrentUserName;
    bool TooYoungUser = false;
    bool MedicalDetailsSaved = false;
    QString UserIsFemale; // "", "True" or "False"
    bool BgMusicOn = false;
    QString CurrentBgMusicClip; // relative to AppPath
    bool TourNewUser = false;
    bool TourFromRequest = false;

    // In-memory rows of the user store for the current user: untyped values, numbered from 0.
    ZeroBased<QVariant, 17> UsersRow;
    ZeroBased<QVariant, 22> UserAsanaRow;
    ZeroBased<QVariant, 17> QuestionIndexRow;

    // Technique catalogue names, filled by LoadAsanaNames.
    OneBased<QString, 19> AsanaNames;

    // Answer state of the medical questionnaire: created once per run, never reset.
    OneBased<qint16, 19> AnswerColumn; // question -> rule-table column of its latest answer
    OneBased<qint16, 16> QuestionAnswered; // question -> q once answered, 0 before
    OneBased<OneBased<qint16, 16>, 19> TechniqueAnswerValues; // technique -> question -> level
    bool FreshPrescription = false;

    // The personal program's copy of UserAsanaRow, taken when the program or practice screen loads.
    ZeroBased<QVariant, 21> ProgramRecord;

    // Texts of the personal program's techniques, kept for the run ("Not Allowed." bars one).
    OneBased<QString, 13> PrescriptionTexts;

    // Playlist of the whole program; the first empty file ends it.
    OneBased<QString, 19> PlaylistFiles;
    OneBased<QString, 19> PlaylistCaptions;
};
