#pragma once

#include <optional>

#include <QString>

// Turns a course path as the program forms it -- the program folder followed by a path such as
// "\Courses\Course7\yogasana\tadasana.avi" -- into a real file inside the program folder.
// Backslashes are separators, doubled separators collapse, each component is matched without
// regard to case, and nothing outside the program folder is ever returned.
class CourseFiles {
public:
    explicit CourseFiles(QString appPath);

    const QString& appPath() const { return appPath_; }

    // The existing file or folder the path names, as an absolute path; nothing when it does not
    // exist, contains "..", or would lie outside the program folder (a link inside it that points
    // out counts as outside). `path` may start with the program folder (AppPath &
    // "\Courses\...") or be the part after it ("\Courses\..."). An exact-case path is found
    // without listing any folder.
    std::optional<QString> resolve(const QString& path) const;

private:
    // The program folder as an absolute path, from which the course path is walked.
    QString root() const;

    QString appPath_;
    QString absoluteRoot_; // empty when the program folder is relative
};
