// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's choices in its own games, written by tools/hint_table/make_hint_table.cpp
// (tools/hint_table/make-hint-table.sh); do not edit. Each is a code as palette numbers,
// depth first from the first row, for the positions with more than 60 codes left.
// Games by hints alone over all 1680 secrets: 7931 rows; 1:1 2:13 3:96 4:473 5:863 6:229 7:5.

#include "HintTable.h"

namespace cromadix::hint
{

namespace
{
// clang-format off
const std::uint16_t codes[] = {
    1234, 2567, 5378, 2356, 5471, 4572, 7345, 2345, 1567, 1356, 7532, 1345,
    1256,
};
// clang-format on
} // namespace

const std::span<const std::uint16_t> kTable(codes);

} // namespace cromadix::hint
