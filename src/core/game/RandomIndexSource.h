// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rules.h"

#include <optional>
#include <random>

namespace cromadix
{

// Mersenne twister behind the draw. With a fixed seed Randomize() keeps it, so tests repeat.
class RandomIndexSource : public IndexSource
{
public:
    explicit RandomIndexSource(std::optional<std::uint32_t> fixedSeed = std::nullopt);
    void Randomize() override;
    int next(int n) override;

private:
    std::optional<std::uint32_t> fixedSeed_;
    std::mt19937 engine_;
};

} // namespace cromadix
