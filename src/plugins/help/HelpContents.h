#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of a help file's topics list.
struct HelpTopic {
    QString name;
    QString page; // a path inside the help file with its leading "/", maybe with "#part"; or empty
    int depth = 0; // 0 for the top level, 1 for the topics under it, ...
};

// The topics a help file's contents file lists, in its order. That file is a sitemap page: nested
// lists (<UL>) of objects, each with a "Name" parameter and, for a topic with a page, a "Local"
// one. The bytes come from the help file, so nothing about them is trusted: what does not read as
// a topic is passed over, and no more than MaxTopics are read.
QList<HelpTopic> readHelpContents(const QByteArray& sitemap);

inline constexpr int kMaxHelpTopics = 4096;
