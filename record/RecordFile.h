#pragma once

#include "PlayerRecord.h"

#include <QByteArray>

namespace cromadix
{

// The record file: one JSON object, marked with its format and version.
inline constexpr int kRecordVersion = 1;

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
