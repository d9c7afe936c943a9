#pragma once

#include <QString>
#include <QVariant>

#include "app/IndexedArray.h"

// The state that every screen shares during one run, in three parts: the run's own, the current
// user's and the user's program. One Session is created in main and handed to whatever needs it;
// nothing of it is written to disk by the session itself. A part is only ever reset whole, by
// assigning it afresh (see Session::forgetUser), so a field added to it is never left behind.

// What belongs to the run and outlives every visit.
struct RunState {
    QString AppPath; // program folder, never ending in a separator
    bool TourNewUser = false;
    bool TourFromRequest = false;

    // Technique catalogue names, filled by LoadAsanaNames.
    OneBased<QString, 19> AsanaNames;

    bool operator==(const RunState&) const = default;
};

// The current user: who they are, their row of the user store and their music.
struct UserState {
    QString CurrentUserName;
    bool TooYoungUser = false;
    QString UserIsFemale; // "", "True" or "False"
    bool BgMusicOn = false;
    QString CurrentBgMusicClip; // relative to AppPath

    // In-memory row of the user store for the current user: untyped values, numbered from 0.
    ZeroBased<QVariant, 17> UsersRow;

    bool operator==(const UserState&) const = default;
};

// The current user's medical answers, prescription and program.
struct ProgramState {
    bool MedicalDetailsSaved = false;

    // In-memory rows of the user store for the current user: untyped values, numbered from 0.
    ZeroBased<QVariant, 22> UserAsanaRow;
    ZeroBased<QVariant, 17> QuestionIndexRow;

    // Answer state of the medical questionnaire.
    OneBased<qint16, 19> AnswerColumn; // question -> rule-table column of its latest answer
    OneBased<qint16, 16> QuestionAnswered; // question -> q once answered, 0 before
    OneBased<OneBased<qint16, 16>, 19> TechniqueAnswerValues; // technique -> question -> level
    bool FreshPrescription = false;

    // The personal program's copy of UserAsanaRow, taken when the program or practice screen loads.
    ZeroBased<QVariant, 21> ProgramRecord;

    // Texts of the personal program's techniques ("Not Allowed." bars one).
    OneBased<QString, 13> PrescriptionTexts;

    // Playlist of the whole program; the first empty file ends it.
    OneBased<QString, 19> PlaylistFiles;
    OneBased<QString, 19> PlaylistCaptions;

    // The registration screen opens afresh: what it registers has its questionnaire still to
    // save.
    void detailsReopened() { MedicalDetailsSaved = false; }

    bool operator==(const ProgramState&) const = default;
};

struct Session : RunState, UserState, ProgramState {
    UserState& user() { return *this; }
    ProgramState& program() { return *this; }

    // Forgets the current user in the session: their name, rows, answers, program and music, and
    // whether they saved the medical questionnaire. The program folder, the technique names and
    // the tour flags belong to the run and stay.
    void forgetUser()
    {
        user() = UserState();
        forgetProgram();
    }
    // Forgets the user's medical answers and program, and whether they saved the questionnaire.
    void forgetProgram() { program() = ProgramState(); }
};
