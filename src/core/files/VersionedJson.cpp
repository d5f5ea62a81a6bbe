// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VersionedJson.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace cromadix
{

namespace
{

// The largest whole number a JSON number (a double) holds exactly.
constexpr double kMaxExact = double((qint64(1) << 53) - 1);

} // namespace

std::optional<qint64> jsonWholeNumber(const QJsonValue &value, double max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // Negated so that a NaN, in the value or in |max|, fails the test too. The floor comparison
    // turns away fractions: 2.5 gives nothing, 3.0 gives 3.
    if (!(d >= 0 && d <= std::min(max, kMaxExact)) || std::floor(d) != d)
        return std::nullopt;
    return qint64(d);
}

VersionedJson readVersionedJson(const QByteArray &bytes, const QString &format,
                                qint64 currentVersion)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    QJsonObject o = document.object();
    // A missing or non-text "format" reads as an empty string, so it needs no test of its own.
    if (o.value(QLatin1String("format")).toString() != format)
        return {};
    const auto version = jsonWholeNumber(o.value(QLatin1String("version")), kMaxExact);
    if (!version || *version < 1)
        return {};
    // Asked after the format, so that another program's file with a high version counts as
    // Damaged. With |currentVersion| 2, a version 3 is Newer and its object is left out.
    if (*version > currentVersion)
        return {VersionedJson::State::Newer, {}, 0};
    return {VersionedJson::State::Good, std::move(o), *version};
}

} // namespace cromadix
