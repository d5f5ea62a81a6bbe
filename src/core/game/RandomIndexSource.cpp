// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomIndexSource.h"

#include <chrono>

namespace cromadix
{

// Hands out uniform indices from one engine, which starts at the fixed seed, or at 0 without one,
// until Randomize() reseeds it.
RandomIndexSource::RandomIndexSource(std::optional<std::uint32_t> fixedSeed)
    : fixedSeed_(fixedSeed), engine_(fixedSeed.value_or(0))
{
}

void RandomIndexSource::Randomize()
{
    if (fixedSeed_) {
        engine_.seed(*fixedSeed_);
        return;
    }
    std::random_device device;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{device(), device(), std::uint32_t(ticks), std::uint32_t(ticks >> 32)};
    engine_.seed(seq);
}

int RandomIndexSource::next(int n)
{
    // Both ends are inclusive, so n = 8 gives 0..7; n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace cromadix
