#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// A help file (CHM) read for the help window: the pages, style sheets and pictures, and the
// records that name its default topic and title. The file itself is read by the help reader,
// a program of its own (HelpReader.cpp), so that a damaged help file can crash nothing but it;
// what it hands back is kept here in memory.
class HelpArchive {
public:
    // The help reader's name, in the plugin's own folder.
    static constexpr auto kReaderName = "pravanta_help_reader";
    // How long the reader may take before it is stopped and the file counted as unreadable. The
    // sample help file takes a few milliseconds; the user waits for this at most.
    static constexpr int kReaderTimeoutMs = 3000;

    // Reads `file` with the help reader `reader`. Nothing when the file cannot be read as a
    // help file, the reader fails, falls over or takes longer than `timeoutMs`, or is not there.
    static std::unique_ptr<HelpArchive> open(
        const QString& file, const QString& reader, int timeoutMs = kReaderTimeoutMs);
    // The objects the help reader wrote (HelpStream.h); nothing unless the stream is whole and
    // well formed.
    static std::unique_ptr<HelpArchive> fromStream(QByteArrayView stream);

    HelpArchive(const HelpArchive&) = delete;
    HelpArchive& operator=(const HelpArchive&) = delete;

    // The object at `path` ("/music.htm"; case does not matter); nothing when the file holds no
    // such object or it could not be read whole.
    std::optional<QByteArray> read(const QString& path) const;
    bool contains(const QString& path) const;

    // The page the help opens at and the file's topics list, as paths inside the file with their
    // leading "/", and the help's title; nothing when the file does not name them.
    std::optional<QString> defaultTopic() const;
    std::optional<QString> contentsFile() const;
    std::optional<QString> title() const;

private:
    HelpArchive() = default;

    // Keyed by the object's name with ASCII letters in lower case, as help files ignore case.
    QHash<QByteArray, QByteArray> objects_;
};
