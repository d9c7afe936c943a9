#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// What the benchmarks read of a process from /proc.

// A field of /proc/PID/status in kB ("VmHWM", "VmRSS"); -1 when it cannot be read.
inline long statusKb(const QString& pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// The fields of /proc/PID/stat after the command's name in brackets, from the state on (the
// parent is [1], user and system time in clock ticks [11] and [12]); empty when unreadable.
inline QList<QByteArray> statFields(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

// User and system processor time of a process so far, in clock ticks; -1 when unreadable.
inline long cpuTicks(const QString& pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}
