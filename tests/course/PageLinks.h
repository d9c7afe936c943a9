#pragma once

#include <QByteArray>
#include <QStringList>

// The targets of a page's relative links (href and src attributes, and the "Local" entries of a
// help contents file), without their #fragment. Web addresses, mail links and links within the
// page are left out.
QStringList relativeLinks(const QByteArray& page);

// Each of `pages` (absolute paths) with every relative link that names no file, as
// "page -> link"; `root` is the folder no link may leave.
QStringList brokenLinks(const QStringList& pages, const QString& root);
