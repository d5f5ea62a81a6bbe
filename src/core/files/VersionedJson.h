// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace cromadix
{

// The player's files the game writes as one JSON object {"format": "...", "version": N, ...}.

// A whole number from 0 to |max| (at most 2^53 - 1, where a JSON number stays exact);
// nothing for any other value.
std::optional<qint64> jsonWholeNumber(const QJsonValue &value, double max);

struct VersionedJson {
    enum class State { Damaged, Newer, Good } state = State::Damaged;
    QJsonObject object; // when Good
    qint64 version = 0; // when Good: 1..currentVersion
};
// Damaged unless |bytes| hold an object of |format| with a whole version from 1; Newer for any
// version past |currentVersion|, whatever else the file holds.
VersionedJson readVersionedJson(const QByteArray &bytes, const QString &format,
                                qint64 currentVersion);

} // namespace cromadix
