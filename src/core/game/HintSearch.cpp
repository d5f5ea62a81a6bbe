// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintSearch.h"

#include <algorithm>
#include <array>
#include <climits>

namespace cromadix::hint
{

namespace
{

// A guess that could be the secret wins once and splits the rest among at most 13 answers, so
// the n codes of a set need at least the rows of a tree filled level by level: 1 at the first
// row, 13 at the second, 169 at the third...
int leastRows(int n)
{
    static const std::vector<int> table = [] {
        std::vector<int> t(1681);
        for (int n = 1; n < int(t.size()); ++n) {
            int left = n, depth = 1, level = 1;
            while (left > 0) {
                const int here = std::min(left, level);
                t[n] += here * depth;
                left -= here;
                level *= kAnswers - 12; // the 13 answers but the win
                ++depth;
            }
        }
        return t;
    }();
    return table[n];
}

struct Counts {
    std::array<int, kAnswers> of{};
};

Counts split(const CodeSet &set, const PaletteCode &guess)
{
    const auto &codes = distinctCodes();
    Counts c;
    for (std::uint16_t s : set)
        ++c.of[answerIndex(scoreDistinct(codes[s], guess))];
    return c;
}

// The work of one search of a set beyond scoring its codes, in codes scored.
constexpr int kCallCost = 64;

class Search
{
public:
    explicit Search(long long work) : work_(work) {}

    bool exhausted() const { return exhausted_; }

    // The fewest rows in total for |set|, or a figure no smaller than |bound| when it cannot be
    // done in fewer than |bound|. With |choice|, the guess that does it.
    int rows(const CodeSet &set, unsigned played, int bound, std::uint16_t *choice = nullptr)
    {
        const int n = int(set.size());
        if (n <= 2 && !choice)
            return leastRows(n);
        if (leastRows(n) >= bound && !choice)
            return leastRows(n);

        // Each search of a set costs about as much again as scoring some codes, whatever its size.
        if (!spend(kCallCost))
            return bound;
        const auto &codes = distinctCodes();
        struct Candidate {
            int least; // rows by the lower bound of each answer
            int squares;
            std::uint16_t guess;
            bool exact; // every answer leaves at most two: the bound is the count
        };
        std::vector<Candidate> candidates;
        for (std::uint16_t g : set) {
            if (!firstOfItsKind(codes[g], played))
                continue;
            if (!spend(n))
                return bound;
            const Counts c = split(set, codes[g]);
            Candidate cand{n, 0, g, true};
            for (int a = 0; a < kAnswers; ++a) {
                if (a == kWin || c.of[a] == 0)
                    continue;
                cand.least += leastRows(c.of[a]);
                cand.squares += c.of[a] * c.of[a];
                cand.exact = cand.exact && c.of[a] <= 2;
            }
            // Nothing does better than the bound for the whole set: take the first that reaches it.
            if (cand.exact && cand.least == leastRows(n)) {
                if (choice)
                    *choice = g;
                return cand.least;
            }
            if (cand.least < bound || choice)
                candidates.push_back(cand);
        }
        std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
            if (a.least != b.least)
                return a.least < b.least;
            if (a.squares != b.squares)
                return a.squares < b.squares;
            return a.guess < b.guess;
        });

        int best = choice ? INT_MAX : bound;
        for (const Candidate &cand : candidates) {
            if (cand.least >= best)
                break;
            int total = cand.least;
            if (!cand.exact) {
                const PaletteCode &guess = codes[cand.guess];
                if (!spend(n))
                    return bound;
                std::array<CodeSet, kAnswers> parts;
                for (std::uint16_t s : set)
                    parts[answerIndex(scoreDistinct(codes[s], guess))].push_back(s);
                // The largest first: it decides most, so a poor guess is left soonest.
                std::array<int, kAnswers> order{};
                for (int a = 0; a < kAnswers; ++a)
                    order[a] = a;
                std::stable_sort(order.begin(), order.end(),
                                 [&](int a, int b) { return parts[a].size() > parts[b].size(); });
                const unsigned nowPlayed = played | guess.colours;
                for (int a : order) {
                    if (a == kWin || parts[a].size() <= 2)
                        continue;
                    const int least = leastRows(int(parts[a].size()));
                    const int others = total - least;
                    total = others + rows(parts[a], nowPlayed, best - others);
                    if (exhausted_)
                        return bound;
                    if (total >= best)
                        break;
                }
            }
            if (total < best) {
                best = total;
                if (choice)
                    *choice = cand.guess;
            }
        }
        return best;
    }

private:
    bool spend(int n)
    {
        if (work_ < 0)
            return true;
        work_ -= n;
        exhausted_ = exhausted_ || work_ < 0;
        return !exhausted_;
    }

    long long work_;
    bool exhausted_ = false;
};

} // namespace

CodeSet answering(const CodeSet &set, const PaletteCode &guess, int answer)
{
    const auto &codes = distinctCodes();
    CodeSet part;
    for (std::uint16_t s : set)
        if (answerIndex(scoreDistinct(codes[s], guess)) == answer)
            part.push_back(s);
    return part;
}

bool firstOfItsKind(const PaletteCode &code, unsigned played)
{
    unsigned used = 0; // unplayed colours met so far, as bits
    for (std::uint8_t c : code.at) {
        const unsigned bit = 1u << c;
        if (played & bit)
            continue;
        // It must be the lowest unplayed colour not yet met.
        if (((bit - 1) & ~played & ~used) != 0)
            return false;
        used |= bit;
    }
    return true;
}

std::optional<ExactChoice> fewestRows(const CodeSet &set, unsigned played, long long work)
{
    if (set.empty())
        return std::nullopt;
    Search search(work);
    ExactChoice choice;
    choice.rows = search.rows(set, played, INT_MAX, &choice.guess);
    if (search.exhausted())
        return std::nullopt;
    return choice;
}

std::uint16_t fewestOnAverage(const CodeSet &set, unsigned played)
{
    const auto &codes = distinctCodes();
    int bestWorst = INT_MAX;
    long long bestSquares = LLONG_MAX;
    std::uint16_t best = set.front();
    for (std::uint16_t g : set) {
        if (!firstOfItsKind(codes[g], played))
            continue;
        const Counts c = split(set, codes[g]);
        const int worst = *std::max_element(c.of.begin(), c.of.end());
        long long squares = 0;
        for (int n : c.of)
            squares += n * n;
        if (worst < bestWorst || (worst == bestWorst && squares < bestSquares)) {
            bestWorst = worst;
            bestSquares = squares;
            best = g;
        }
    }
    return best;
}

} // namespace cromadix::hint
