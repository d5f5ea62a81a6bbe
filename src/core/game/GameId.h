// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// Each game gets an identity when it begins, kept with it in the saved game and in the record
// when it ends, so that a game is never counted twice whatever order a crash leaves the two
// files in. 128 random bits from the system's source, as 32 lowercase hex digits.
QString newGameId();
// An identity as newGameId writes it.
bool isGameId(const QString &id);

} // namespace cromadix
