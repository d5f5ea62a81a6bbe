// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyCode.h"

#include "Rules.h"

#include <cmath>

namespace cromadix
{

namespace
{
const QDate kFirstChallenge(2026, 1, 1);
} // namespace

int challengeNumber(const QDate &day)
{
    return int(kFirstChallenge.daysTo(day)) + 1;
}

QDate challengeDate(int number)
{
    return kFirstChallenge.addDays(number - 1);
}

int challengeAt(TDateTime localNow)
{
    return challengeNumber(QDate(1899, 12, 30).addDays(qint64(std::floor(localNow))));
}

int challengeCodeIndex(int number)
{
    const long long n = ((number % kOrderedCodes) + kOrderedCodes) % kOrderedCodes;
    return int((kDailyFactor * n + kDailyOffset) % kOrderedCodes);
}

std::array<int, kCodeLength> picksOfCodeIndex(int index)
{
    std::array<int, kCodeLength> picks{};
    int weight = kOrderedCodes;
    int left = kPaletteSize;
    for (int &pick : picks) {
        weight /= left--;
        pick = index / weight;
        index %= weight;
    }
    return picks;
}

namespace
{

// The picks of a code index, handed to the draw as if drawn.
class PicksOf : public IndexSource
{
public:
    explicit PicksOf(int index) : picks_(picksOfCodeIndex(index)) {}
    void Randomize() override {}
    int next(int) override { return picks_[next_++]; }

private:
    std::array<int, kCodeLength> picks_;
    std::size_t next_ = 0;
};

} // namespace

Code challengeCode(const Palette &colores, int number)
{
    // Drawn by the draw itself, so the picks mean what they mean for every game.
    PicksOf picks(challengeCodeIndex(number));
    return drawCode(colores, picks);
}

} // namespace cromadix
