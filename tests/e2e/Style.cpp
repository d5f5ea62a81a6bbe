// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include <QColor>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace cromadix::e2e
{

QRgb styleColour(const QString &role)
{
    // Parsed once, on the first call, and kept for the rest of the program.
    static const QJsonObject palette = [] {
        QFile file(QStringLiteral(CROMADIX_E2E_STYLE));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the style %s: %s", CROMADIX_E2E_STYLE,
                   qPrintable(file.errorString()));
        return QJsonDocument::fromJson(file.readAll()).object().value("palette").toObject();
    }();
    // A role that is absent, or a file that is not valid JSON, gives an empty string here, which
    // makes an invalid colour and ends the program below.
    const QColor colour(palette.value(role).toString());
    if (!colour.isValid())
        qFatal("the style %s has no colour for %s", CROMADIX_E2E_STYLE, qPrintable(role));
    // rgb() is opaque, as Snapshot's comparisons need.
    return colour.rgb();
}

} // namespace cromadix::e2e
