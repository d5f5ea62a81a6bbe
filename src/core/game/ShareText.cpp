// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShareText.h"

#include "BoardSize.h"
#include "DailyTexts.h"

#include <QStringList>

#include <algorithm>

namespace cromadix
{

namespace
{

// H:MM:SS whatever the locale, so that a pasted result reads the same everywhere.
QString clockText(qint64 ms)
{
    // A negative time counts as zero and part seconds are dropped: 151,999 ms is 151 s, written
    // 0:02:31.
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The marks are grouped by kind, not by position: exact 1 and partial 2 give green, black, black,
// none, so the line does not tell which peg earned which key.
QString keysLine(const Score &score)
{
    QString line;
    for (int k = 1; k <= kCodeLength; ++k)
        line += k <= score.exact                   ? texts::kShareGreen
                : k <= score.exact + score.partial ? texts::kShareBlack
                                                   : texts::kShareNone;
    return line;
}

} // namespace

QString shareText(const GameResult &result)
{
    QStringList head{texts::kShareGame, result.challenge != 0
                                            ? texts::challengeName(result.challenge)
                                            : texts::kShareOrdinary};
    const QString outOf = QStringLiteral("/%1").arg(kRows);
    // The row count is taken from the list itself, so a won game must have its winning row in it.
    if (result.outcome == GameOutcome::Won)
        head << QString::number(result.rows.size()) + outOf;
    else
        head << texts::kShareNotFound + outOf;
    // A game given up has already got the not-found mark above; this field is added after it.
    if (result.outcome == GameOutcome::GivenUp)
        head << texts::kShareGaveUp;
    head << clockText(result.elapsedMs)
         << (result.hintUsed ? texts::kShareWithHint : texts::kShareWithoutHint);

    QStringList lines{head.join(texts::kShareSeparator)};
    for (const Score &score : result.rows)
        lines << keysLine(score);
    // Joining leaves no newline at the end, and a game with no checked rows gives the heading
    // alone.
    return lines.join(QLatin1Char('\n'));
}

} // namespace cromadix
