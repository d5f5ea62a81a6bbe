// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DonationLink.h"

#include "ErrorTexts.h"
#include "HelpTexts.h"

#include <stdexcept>

#ifndef CROMADIX_DONATION_HOST
// Builds the donation page's address, hands it to the opener it is given and turns a refusal into
// an exception; this host serves only when the build defines none.
#define CROMADIX_DONATION_HOST "www.example.com"
#endif

namespace cromadix
{

QUrl donationUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral(CROMADIX_DONATION_HOST));
    url.setPath(QStringLiteral("/pay.html"));
    return url;
}

void openDonationPage(UrlOpener &opener)
{
    const QUrl page = donationUrl();
    if (!opener.openUrl(page))
        throw std::runtime_error(texts::pageNotOpened(page.toString()).toStdString());
}

QString donationText()
{
    // A copy, because remove() edits the string it is called on.
    QString text = texts::kDonationText;
    return text.remove(QStringLiteral("\r\n"));
}

} // namespace cromadix
