// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Codes.h"

#include <QStringList>

#include <algorithm>

namespace cromadix::e2e
{

// Relies on both codes holding four different pegs: a guessed peg then occurs at most once in the
// secret, so a plain search counts near without tallying colours. Secret 0 1 2 3 against guess 0 2
// 1 7 gives exact 1 and near 2; the 7 adds nothing.
Score scoreOf(const Code &secret, const Code &guess)
{
    Score s;
    for (int i = 0; i < 4; ++i) {
        if (guess[i] == secret[i])
            ++s.exact;
        else if (std::find(secret.begin(), secret.end(), guess[i]) != secret.end())
            ++s.near;
    }
    return s;
}

// Built on the first call and handed out by reference afterwards. The nested loops set the order
// that firstConsistent and the index in ruledOut depend on.
const QList<Code> &allCodes()
{
    static const QList<Code> codes = [] {
        QList<Code> all;
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 8; ++b)
                for (int c = 0; c < 8; ++c)
                    for (int d = 0; d < 8; ++d)
                        if (a != b && a != c && a != d && b != c && b != d && c != d)
                            all.append(Code{a, b, c, d});
        return all;
    }();
    return codes;
}

namespace
{
bool fits(const Code &candidate, const QList<Played> &rows)
{
    return std::all_of(rows.begin(), rows.end(), [&](const Played &row) {
        return scoreOf(candidate, row.guess) == row.score;
    });
}
} // namespace

// With no rows every candidate fits, so the opening guess is 0 1 2 3.
std::optional<Code> firstConsistent(const QList<Played> &rows)
{
    for (const Code &candidate : allCodes())
        if (fits(candidate, rows))
            return candidate;
    return std::nullopt;
}

std::optional<Code> ruledOut(const QList<Played> &rows, int variety)
{
    QList<Code> excluded;
    for (const Code &candidate : allCodes())
        if (!fits(candidate, rows))
            excluded.append(candidate);
    if (excluded.isEmpty())
        return std::nullopt;
    // Spread the picks over the excluded codes so the rows do not all look alike.
    return excluded[(qsizetype(variety) * 211) % excluded.size()];
}

QString pegName(int peg)
{
    static const char *const names[] = {"red",    "lime",   "blue",  "fuchsia",
                                        "yellow", "orange", "brown", "black"};
    if (peg >= 0 && peg < 8)
        return QString::fromLatin1(names[peg]);
    return peg == -1 ? QStringLiteral("silver") : QStringLiteral("?");
}

QString describe(const Code &code)
{
    QStringList names;
    for (int peg : code)
        names << pegName(peg);
    return names.join(QLatin1Char(' '));
}

QString describe(const Score &score)
{
    return QStringLiteral("%1 green, %2 black").arg(score.exact).arg(score.near);
}

} // namespace cromadix::e2e
