// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace cromadix::pictures
{

// The donation banner, 152 x 80: the word mark, a "Donar" button and the ways to pay.
QImage donationBanner();

} // namespace cromadix::pictures
