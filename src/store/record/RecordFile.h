// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayerRecord.h"

#include <QByteArray>

namespace cromadix
{

// The record file: one JSON object, marked with its format and version.
// Version 1 kept the wins by row as a list, the first row's first; version 2 keys them by the
// row's number, so that the file does not depend on how many rows the board has; version 3 adds
// the identities of the last games counted ("counted", at most PlayerRecord::kCountedKept);
// version 4 the days' challenges apart ("daily", see DailyRecord).
inline constexpr int kRecordVersion = 4;
// The largest file that is read as a record. A record of this version is a few hundred bytes;
// a change of the format that makes it grow must raise this with the version.
inline constexpr qint64 kRecordMaxBytes = 64 * 1024;
// The highest row number a file may hold wins at.
inline constexpr int kRecordMaxRow = 999;

enum class RecordFileState {
    Good,
    Damaged, // not JSON, not ours, cut short, or figures that cannot be
    Newer,   // written by a later version of the game
};

struct DecodedRecord {
    RecordFileState state = RecordFileState::Damaged;
    PlayerRecord record; // empty unless Good
};

DecodedRecord decodeRecord(const QByteArray &bytes);
QByteArray encodeRecord(const PlayerRecord &record);

} // namespace cromadix
