#pragma once

#include <QList>
#include <QWidget>

#include "store/UserRecords.h"

// How stressed the user felt before and after their latest rated practices, oldest on the left:
// for each its bars as answered, before in grey and after in green, the taller the more stressed.
// A screen reader reads it as a chart whose description is the answers in words.
class FeelingTrendView : public QWidget {
    Q_OBJECT
public:
    explicit FeelingTrendView(QWidget* parent = nullptr);

    // The rated practices to show, oldest first (see feeling::trend).
    void setTrend(const QList<JournalEntry>& trend);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<JournalEntry> trend_;
};
