// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatsDialog.h"

#include "StatsTexts.h"
#include "UserLocale.h"
#include "WindowTexts.h"
#include "WinsChart.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace cromadix
{

namespace
{

// Figures are written as the player's locale writes numbers, as the clock follows its dates:
// Spanish when none is chosen.
QLocale numbers()
{
    return QLocale(QString::fromLatin1(gameLocale("LC_NUMERIC")));
}

} // namespace

// Builds the form, the chart and the buttons, then fills them through setRecord(). The order of
// the addFigure() calls is both the order of the rows on screen and the order in which setRecord()
// joins them for a screen reader, so moving a call moves the figure in both.
StatsDialog::StatsDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(texts::statsTitle());
    auto *form = new QFormLayout;
    played_ = addFigure(form, texts::statsPlayed(), "played");
    won_ = addFigure(form, texts::statsWon(), "won");
    lost_ = addFigure(form, texts::statsLost(), "lost");
    givenUp_ = addFigure(form, texts::statsGivenUp(), "givenUp");
    abandoned_ = addFigure(form, texts::statsAbandoned(), "abandoned");
    withHint_ = addFigure(form, texts::statsWithHint(), "withHint");
    winRate_ = addFigure(form, texts::statsWinRate(), "winRate");
    bestTime_ = addFigure(form, texts::statsBestTime(), "bestTime");
    averageTime_ = addFigure(form, texts::statsAverageTime(), "averageTime");
    averageRows_ = addFigure(form, texts::statsAverageRows(), "averageRows");
    currentStreak_ = addFigure(form, texts::statsCurrentStreak(), "currentStreak");
    bestStreak_ = addFigure(form, texts::statsBestStreak(), "bestStreak");
    challenges_ = addFigure(form, texts::statsChallenges(), "challenges");
    dayStreak_ = addFigure(form, texts::statsDayStreak(), "dayStreak");
    bestDay_ = addFigure(form, texts::statsBestDay(), "bestDay");

    auto *chartTitle = new QLabel(texts::statsChartTitle());
    chart_ = new WinsChart;
    chart_->setObjectName(QStringLiteral("chart"));
    // Tied to the chart, so that a screen reader does not read it alone as the dialog's text.
    chartTitle->setBuddy(chart_);

    auto *buttons = new QDialogButtonBox;
    // A button box sends no accepted or rejected signal for a button of ResetRole, so this one
    // needs its own connection to clicked; the close button goes through rejected.
    clear_ = buttons->addButton(texts::statsClear(), QDialogButtonBox::ResetRole);
    clear_->setObjectName(QStringLiteral("clear"));
    QPushButton *close = buttons->addButton(texts::statsClose(), QDialogButtonBox::RejectRole);
    // Enter closes the dialog unless another button has the focus, so a stray key does not start
    // the clearing.
    close->setDefault(true);
    connect(clear_, &QPushButton::clicked, this, &StatsDialog::askToClear);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(chartTitle);
    layout->addWidget(chart_);
    layout->addWidget(buttons);
    // The dialog keeps to the layout's size hint: the player cannot resize it, and it adapts when
    // longer figures are set.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must stay last: setRecord() writes through the label, chart and button pointers, which hold
    // nothing usable until the lines above have set them.
    setRecord({}, 0);
}

// Makes one row and returns its value label, which the caller keeps for setRecord() to fill. Both
// labels start without a parent and get the dialog as theirs once the form joins its layout. The
// pair is also kept in figures_, so a new row joins the spoken text without further code.
QLabel *StatsDialog::addFigure(QFormLayout *form, const QString &caption, const char *name)
{
    auto *value = new QLabel;
    value->setObjectName(QLatin1String(name));
    auto *label = new QLabel(caption);
    label->setBuddy(value);
    form->addRow(label, value);
    figures_ << std::pair{label, value};
    return value;
}

// Replaces everything shown, so it may be called again at any time. The labels and the chart have
// to be updated before the spoken text is put together, since that is read back from them.
void StatsDialog::setRecord(const PlayerRecord &r, int today)
{
    const DailyRecord &d = r.daily;
    challenges_->setText(texts::statsChallengesValue(d.played, d.won));
    dayStreak_->setText(texts::statsDayStreakValue(d.streakOn(today), d.bestStreak));
    // A bestDay of 0 means that there is no best day yet.
    bestDay_->setText(d.bestDay ? texts::statsBestDayValue(d.bestDay, d.bestDayRows)
                                : texts::statsNone());
    played_->setNum(r.played());
    won_->setNum(r.won());
    lost_->setNum(r.lost);
    givenUp_->setNum(r.givenUp);
    abandoned_->setNum(r.abandoned);
    withHint_->setNum(r.withHint);
    winRate_->setText(percent(r.winRate()));
    bestTime_->setText(duration(r.bestWinMs));
    averageTime_->setText(duration(r.averageWinMs()));
    averageRows_->setText(decimal(r.averageWinRows()));
    currentStreak_->setNum(r.currentStreak);
    bestStreak_->setNum(r.bestStreak);
    chart_->setWins(r.winsByRow);
    // Nothing to clear while the record equals a newly made one, so the button goes grey again
    // once an emptied record is shown.
    clear_->setEnabled(!(r == PlayerRecord{}));
    // The figures and the chart as one text, which a screen reader reads as the dialog opens.
    QStringList said;
    for (const auto &[label, value] : figures_)
        said << label->text() + QLatin1Char(' ') + value->text();
    said << chart_->accessibleDescription();
    setAccessibleDescription(said.join(QStringLiteral(". ")));
}

// Takes a share of one, not a percentage: 0.625 becomes 62.5, written with one decimal, and
// statsRate() adds the text around it.
QString StatsDialog::percent(std::optional<double> fraction)
{
    if (!fraction)
        return texts::statsNone();
    return texts::statsRate(numbers().toString(*fraction * 100, 'f', 1));
}

// Parts of a second are cut off, not rounded: 127999 ms gives 127 s, hence 0 hours, 127 / 60 % 60
// = 2 minutes and 127 % 60 = 7 seconds, "0:02:07". Hours are neither padded nor wrapped at a day,
// so 25 hours read "25:00:00".
QString StatsDialog::duration(std::optional<qint64> ms)
{
    if (!ms)
        return texts::statsNone();
    const qint64 s = *ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Only a missing value gives the text for none; a zero is still written as a number with one
// decimal.
QString StatsDialog::decimal(std::optional<double> value)
{
    return value ? numbers().toString(*value, 'f', 1) : texts::statsNone();
}

void StatsDialog::askToClear()
{
    QMessageBox box(QMessageBox::Question, texts::kAppTitle, texts::statsClearQuestion(),
                    QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(texts::statsClearYes(), QMessageBox::DestructiveRole);
    QPushButton *no = box.addButton(texts::statsClearNo(), QMessageBox::RejectRole);
    // Enter and Escape, or closing the box, all count as a no; clearing takes a deliberate choice
    // of the other button.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // With buttons added by hand the result of exec() does not tell which was pressed, so the
    // clicked button itself is compared.
    if (box.clickedButton() == yes)
        emit clearConfirmed();
}

} // namespace cromadix
