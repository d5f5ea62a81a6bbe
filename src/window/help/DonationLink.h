// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace cromadix
{

// Opens web addresses; replaceable so that tests see the address without a browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not open it (no browser, for one).
    virtual bool openUrl(const QUrl &url) = 0;
};

// The donation page: http, the host a build setting, the path "/pay.html".
QUrl donationUrl();

// Hands the donation page to |opener|; throws std::runtime_error, its text in Spanish naming
// the page, when it could not be opened.
void openDonationPage(UrlOpener &opener);

// The donation text as shown: every CR LF removed, nothing put in its place.
QString donationText();

} // namespace cromadix
