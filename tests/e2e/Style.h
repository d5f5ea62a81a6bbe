// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QString>

namespace cromadix::e2e
{

// A colour of the style the game ships (resources/styles/), by the palette role the file names
// it with ("DisabledButtonText"), read from the file itself so the suites never hold a copy.
// A missing file or role ends the program with the reason: no test could judge colours then.
QRgb styleColour(const QString &role);

} // namespace cromadix::e2e
