// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTitle.h"

#include "WindowTexts.h"

#include <algorithm>

namespace cromadix
{

QString windowTitleFor(const QString &name)
{
    // A name of blanks and control characters alone is no name.
    const bool blank =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 32; });
    return blank ? texts::kAppTitle : texts::titleWithName(name);
}

} // namespace cromadix
