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
    const DecodedRecord decoded = decodeRecord(bytes);
    if (decoded.state != RecordFileState::Good) {
        FUZZ_REQUIRE("a file that is not read gives an empty record",
                     decoded.record == PlayerRecord{}, bytes);
        return 0;
    }
    const DecodedRecord again = decodeRecord(encodeRecord(decoded.record));
    FUZZ_REQUIRE("a record read is written as a good file", again.state == RecordFileState::Good,
                 bytes);
    FUZZ_REQUIRE("a record read is written and read back the same", again.record == decoded.record,
                 bytes);
    return 0;
}
