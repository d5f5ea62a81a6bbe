// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a record file holds, reading it never crashes and gives either nothing or a record
// that is written and read back as the same record.

#include "../FuzzRule.h"
#include "RecordFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace cromadix;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::requireReadBack(bytes, decodeRecord, encodeRecord, &DecodedRecord::record,
                          RecordFileState::Good);
    return 0;
}
