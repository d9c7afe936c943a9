#pragma once

#include <functional>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include "medical/RuleTable.h"

// Small rule tables for the medical tests. By default cell (column c, technique index t) holds
// 100 * c + t, so every looked-up value says where it came from.
inline int fixtureLevel(int column, int technique)
{
    return 100 * column + technique;
}

using CellText = std::function<QString(int column, int technique)>;

inline QString defaultCell(int column, int technique)
{
    return QString::number(fixtureLevel(column, technique));
}

inline QByteArray ruleFileBytes(const CellText& cell = defaultCell)
{
    QByteArray bytes;
    for (int c = 0; c < RuleTable::kColumns; ++c) {
        for (int t = 0; t < RuleTable::kTechniques; ++t) {
            bytes += cell(c, t).toLatin1() + "\r\n";
        }
    }
    return bytes;
}

inline RuleTable ruleTable(const CellText& cell = defaultCell)
{
    QByteArray bytes = ruleFileBytes(cell);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RuleTable table;
    table.load(buffer);
    return table;
}
