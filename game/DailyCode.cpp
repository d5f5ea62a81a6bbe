/*
 * Turns a day into a challenge number, the number into a code index and the index into palette
 * picks, so one day and palette yield the same code each time.
 */
#include "DailyCode.h"

#include <cmath>
#include <vector>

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
    // The second modulo lifts a negative remainder, so days before the first challenge, numbered 0
    // and below, still give n from 0 to kOrderedCodes - 1.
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

Code challengeCode(const Palette &colores, int number)
{
    std::vector<TColor> left(colores.begin(), colores.end());
    Code code{};
    const auto picks = picksOfCodeIndex(challengeCodeIndex(number));
    for (int k = 0; k < kCodeLength; ++k) {
        code[k] = left[picks[k]];
        // A pick is a position among the colours still left, so erasing the taken entry keeps it
        // from being used twice.
        left.erase(left.begin() + picks[k]);
    }
    return code;
}

} // namespace cromadix
