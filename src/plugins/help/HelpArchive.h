#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

struct chmFile;

// A help file (CHM) opened for reading its objects: the pages, style sheets and pictures, and
// the records that name its default topic and title.
class HelpArchive {
public:
    // Nothing when the file cannot be opened as a help file.
    static std::unique_ptr<HelpArchive> open(const QString& file);
    ~HelpArchive();
    HelpArchive(const HelpArchive&) = delete;
    HelpArchive& operator=(const HelpArchive&) = delete;

    // The object at `path` ("/music.htm"; case does not matter); nothing when the file holds no
    // such object or it cannot be read whole.
    std::optional<QByteArray> read(const QString& path) const;
    bool contains(const QString& path) const;

    // The page the help opens at, as a path inside the file with its leading "/", and the help's
    // title; nothing when the file does not name them.
    std::optional<QString> defaultTopic() const;
    std::optional<QString> title() const;

private:
    explicit HelpArchive(chmFile* file) : file_(file) { }

    chmFile* file_;
};
