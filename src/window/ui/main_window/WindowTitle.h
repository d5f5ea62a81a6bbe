// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cromadix
{

// "Cromadix" for a name that is empty once characters up to code 32 are trimmed from its ends;
// otherwise "Cromadix   [" + the name as typed + "]".
QString windowTitleFor(const QString &name);

} // namespace cromadix
