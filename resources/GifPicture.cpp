#include "GifPicture.h"

#include <array>
#include <optional>
#include <vector>

namespace cromadix
{

namespace
{

constexpr QRgb kNoAlpha = 0x00ffffff;
constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
// Far more than any picture of a window needs; larger ones are left to Qt's reader.
constexpr qsizetype kMaxPixels = 1 << 24;

// Bytes read front to back; every read checks what is left.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data) : data_(data) {}

    std::optional<int> byte()
    {
        if (at_ >= data_.size())
            return std::nullopt;
        return quint8(data_[at_++]);
    }
    std::optional<int> word() // little-endian, as every GIF number
    {
        const auto low = byte();
        const auto high = byte();
        if (!low || !high)
            return std::nullopt;
        return *low | *high << 8;
    }
    std::optional<QByteArrayView> bytes(qsizetype n)
    {
        if (n > data_.size() - at_)
            return std::nullopt;
        const QByteArrayView out = data_.sliced(at_, n);
        at_ += n;
        return out;
    }
    qsizetype left() const { return data_.size() - at_; }
    // Skips a chain of data sub-blocks, up to and with its empty block.
    bool skipSubBlocks()
    {
        for (;;) {
            const auto length = byte();
            if (!length)
                return false;
            if (*length == 0)
                return true;
            if (!bytes(*length))
                return false;
        }
    }

private:
    QByteArrayView data_;
    qsizetype at_ = 0;
};

// The LZW codes of an image, least significant bit first, gathered from its sub-blocks.
class CodeReader
{
public:
    explicit CodeReader(ByteReader &in) : in_(in) {}

    std::optional<int> code(int bits)
    {
        while (count_ < bits) {
            if (left_ == 0) {
                const auto length = in_.byte();
                if (!length || *length == 0)
                    return std::nullopt;
                left_ = *length;
            }
            const auto next = in_.byte();
            if (!next)
                return std::nullopt;
            --left_;
            pending_ |= quint32(*next) << count_;
            count_ += 8;
        }
        const int out = int(pending_ & ((1u << bits) - 1));
        pending_ >>= bits;
        count_ -= bits;
        return out;
    }

private:
    ByteReader &in_;
    quint32 pending_ = 0;
    int count_ = 0;
    int left_ = 0; // bytes left in the current sub-block
};

// Decompresses exactly pixels.size() colour indices; false if the data ends first or breaks
// the code rules.
// |minCodeSize| is from 2 to 8.
bool decompress(ByteReader &in, int minCodeSize, std::vector<quint8> &pixels)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // Each code stands for its prefix's string and one more index.
    std::array<quint16, kTableSize> prefix{};
    std::array<quint8, kTableSize> suffix{};
    std::array<quint16, kTableSize> length{};
    for (int i = 0; i < clear; ++i) {
        suffix[std::size_t(i)] = quint8(i);
        length[std::size_t(i)] = 1;
    }

    CodeReader codes(in);
    int bits = minCodeSize + 1;
    int next = end + 1;
    int previous = -1;
    std::size_t at = 0;
    while (at < pixels.size()) {
        const auto read = codes.code(bits);
        if (!read || *read == end)
            return false;
        const int code = *read;
        if (code == clear) {
            bits = minCodeSize + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code >= clear)
                return false;
            pixels[at++] = quint8(code);
            previous = code;
            continue;
        }
        // A code not yet in the table can only be the one about to be added: the previous
        // string followed by its own first index.
        const bool known = code < next;
        if (!known && code != next)
            return false;
        const int stringCode = known ? code : previous;
        const std::size_t stringLength = length[std::size_t(stringCode)];
        const std::size_t total = stringLength + (known ? 0 : 1);
        if (total > pixels.size() - at)
            return false; // more indices than the picture has pixels
        // Written back to front, then the first index is known.
        int walk = stringCode;
        for (std::size_t i = stringLength; i-- > 0;) {
            pixels[at + i] = suffix[std::size_t(walk)];
            walk = prefix[std::size_t(walk)];
        }
        const quint8 first = pixels[at];
        if (!known)
            pixels[at + stringLength] = first;
        at += total;
        if (next < kTableSize) {
            prefix[std::size_t(next)] = quint16(previous);
            suffix[std::size_t(next)] = first;
            length[std::size_t(next)] = quint16(length[std::size_t(previous)] + 1);
            ++next;
            if (next == 1 << bits && bits < kMaxCodeBits)
                ++bits;
        }
        previous = code;
    }
    return true;
}

// Rows of an interlaced image arrive in four passes.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(std::size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    return rows;
}

std::optional<std::vector<QRgb>> colourTable(ByteReader &in, int sizeBits)
{
    const int count = 2 << sizeBits;
    const auto bytes = in.bytes(3 * qsizetype(count));
    if (!bytes)
        return std::nullopt;
    std::vector<QRgb> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        table[std::size_t(i)] = qRgb(quint8((*bytes)[3 * i]), quint8((*bytes)[3 * i + 1]),
                                     quint8((*bytes)[3 * i + 2]));
    return table;
}

} // namespace

QImage decodeStillGif(QByteArrayView gif)
{
    ByteReader in(gif);
    const auto signature = in.bytes(6);
    if (!signature || (*signature != "GIF89a" && *signature != "GIF87a"))
        return {};
    const auto width = in.word();
    const auto height = in.word();
    const auto screenFlags = in.byte();
    if (!width || !height || !screenFlags || *width == 0 || *height == 0 || !in.bytes(2))
        return {};
    std::vector<QRgb> colours;
    if (*screenFlags & 0x80) {
        auto table = colourTable(in, *screenFlags & 0x07);
        if (!table)
            return {};
        colours = std::move(*table);
    }

    int transparent = -1;
    for (;;) {
        const auto block = in.byte();
        if (!block)
            return {};
        if (*block == 0x21) { // an extension; only the graphic control one matters here
            const auto label = in.byte();
            if (!label)
                return {};
            if (*label == 0xf9) {
                const auto control = in.bytes(5);
                if (!control || quint8((*control)[0]) != 4)
                    return {};
                transparent = (quint8((*control)[1]) & 0x01) ? quint8((*control)[4]) : -1;
            } else if (*label == 0xff) {
                // An application's block opens with an 11-byte name; readers that take another
                // size for it part ways on where the next block begins.
                const auto header = in.byte();
                if (!header || *header != 11 || !in.bytes(11))
                    return {};
            }
            if (!in.skipSubBlocks())
                return {};
            continue;
        }
        if (*block != 0x2c) // the trailer, or no GIF block at all: no picture to show
            return {};
        break;
    }

    const auto left = in.word();
    const auto top = in.word();
    const auto frameWidth = in.word();
    const auto frameHeight = in.word();
    const auto frameFlags = in.byte();
    if (!left || !top || !frameWidth || !frameHeight || !frameFlags)
        return {};
    // A first image smaller than the picture shows the background around it: left to Qt.
    if (*left != 0 || *top != 0 || *frameWidth != *width || *frameHeight != *height)
        return {};
    if (*frameFlags & 0x80) {
        auto table = colourTable(in, *frameFlags & 0x07);
        if (!table)
            return {};
        colours = std::move(*table);
    }
    if (colours.empty())
        return {};

    const auto minCodeSize = in.byte();
    if (!minCodeSize || *minCodeSize < 2 || *minCodeSize > 8)
        return {};
    // No code gives more than a table's worth of pixels, so the data left bounds the picture
    // before anything is allocated for it.
    const qsizetype pixels = qsizetype(*width) * *height;
    const qsizetype mostCodes = in.left() * 8 / (*minCodeSize + 1);
    if (pixels > kMaxPixels || pixels > mostCodes * kTableSize)
        return {};
    std::vector<quint8> indices(static_cast<std::size_t>(pixels));
    if (!decompress(in, *minCodeSize, indices))
        return {};

    QImage image(*width, *height, transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const std::vector<int> rows = rowOrder(*height, *frameFlags & 0x40);
    const quint8 *index = indices.data();
    for (const int y : rows) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < *width; ++x, ++index) {
            if (*index >= colours.size())
                return {}; // an index past the colour table
            // The transparent colour keeps its own red, green and blue, with no alpha.
            line[x] = *index == transparent ? colours[*index] & kNoAlpha : colours[*index];
        }
    }
    return image;
}

} // namespace cromadix
