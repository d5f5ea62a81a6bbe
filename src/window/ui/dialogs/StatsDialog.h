// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayerRecord.h"

#include <QDialog>

class QFormLayout;
class QLabel;
class QPushButton;

namespace cromadix
{

class WinsChart;

// The player's record in figures and a chart of wins by rows. "Borrar estadísticas" asks
// first; only a yes emits clearConfirmed(), and whoever keeps the record clears it and shows
// the result with setRecord().
class StatsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StatsDialog(QWidget *parent = nullptr);

    // |today| is the number of today's challenge, by which a streak of days missed a day.
    void setRecord(const PlayerRecord &record, int today);

    // Figures as they are written: a count, "62,5 %", "0:02:07", "4,3"; "—" when there is none.
    static QString percent(std::optional<double> fraction);
    static QString duration(std::optional<qint64> ms);
    static QString decimal(std::optional<double> value);

signals:
    void clearConfirmed();

private:
    QLabel *addFigure(QFormLayout *form, const QString &caption, const char *name);
    void askToClear();

    QLabel *played_, *won_, *lost_, *givenUp_, *abandoned_, *withHint_;
    QLabel *winRate_, *bestTime_, *averageTime_, *averageRows_, *currentStreak_, *bestStreak_;
    QLabel *challenges_, *dayStreak_, *bestDay_;
    QList<std::pair<QLabel *, QLabel *>> figures_; // caption, value
    WinsChart *chart_;
    QPushButton *clear_;
};

} // namespace cromadix
