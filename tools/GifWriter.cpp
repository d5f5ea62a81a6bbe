// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GifWriter.h"

#include <algorithm>
#include <climits>
#include <map>

namespace cromadix::pictures
{

namespace
{

// Median cut over the picture's colours weighted by pixel count; exact when there are few.
std::vector<QRgb> medianCut(std::vector<std::pair<QRgb, int>> colours, std::size_t maxColours)
{
    // A half-open range of the colour list. The boxes split the list between them without gaps or
    // overlap, so sorting inside one leaves the others' contents alone.
    struct Box {
        std::size_t begin, end;
    };
    auto channel = [](QRgb c, int ch) {
        return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
    };
    // Measures the red, green and blue ranges of a box and returns the largest, leaving its
    // channel in widest. The strict comparison settles ties in the order red, green, blue.
    auto spread = [&](const Box &b, int &widest) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(colours[i].first, ch));
                hi = std::max(hi, channel(colours[i].first, ch));
            }
            if (hi - lo > best) {
                best = hi - lo;
                widest = ch;
            }
        }
        return best;
    };

    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < maxColours) {
        int split = -1, splitSpread = 0, splitChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int ch = 0;
            // A box with one colour can't be split, so it counts as 0 and is never chosen. The
            // colours come from map keys and differ from each other, so a larger box has a spread
            // above 0. When no box qualifies, each colour has its own box and the palette is
            // exact.
            const int s = boxes[i].end - boxes[i].begin > 1 ? spread(boxes[i], ch) : 0;
            if (s > splitSpread) {
                split = int(i);
                splitSpread = s;
                splitChannel = ch;
            }
        }
        if (split < 0)
            break;
        const Box b = boxes[std::size_t(split)];
        // Ties on the channel fall back to the whole colour value, so the order, and with it the
        // cut, is the same on every run.
        std::sort(colours.begin() + long(b.begin), colours.begin() + long(b.end),
                  [&](const auto &l, const auto &r) {
                      const int cl = channel(l.first, splitChannel);
                      const int cr = channel(r.first, splitChannel);
                      return cl != cr ? cl < cr : l.first < r.first;
                  });
        long total = 0;
        for (std::size_t i = b.begin; i < b.end; ++i)
            total += colours[i].second;
        long below = 0;
        std::size_t cut = b.begin + 1;
        // Cuts where the pixel count reaches half, and stops one short of the end so that both
        // parts keep a colour. Counts 5, 1, 1 cut after the first colour (2 * 5 >= 7); counts 1,
        // 1, 5 never reach half before the last, which then gets a box of its own.
        for (std::size_t i = b.begin; i + 1 < b.end; ++i) {
            below += colours[i].second;
            cut = i + 1;
            if (2 * below >= total)
                break;
        }
        boxes[std::size_t(split)].end = cut;
        boxes.push_back({cut, b.end});
    }

    std::vector<QRgb> palette;
    for (const Box &b : boxes) {
        // The mean is weighted by pixel count, so common colours pull harder. A box of one colour
        // gives back that colour unchanged.
        double r = 0, g = 0, bl = 0, n = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            const double w = colours[i].second;
            r += w * qRed(colours[i].first);
            g += w * qGreen(colours[i].first);
            bl += w * qBlue(colours[i].first);
            n += w;
        }
        palette.push_back(qRgb(qRound(r / n), qRound(g / n), qRound(bl / n)));
    }
    // Numeric order makes the palette independent of the order in which boxes were split.
    std::sort(palette.begin(), palette.end());
    return palette;
}

// Packs codes of varying width into bytes, lowest bit first, as GIF wants them. The code 256 in 9
// bits gives a zero byte and leaves a single 1 bit waiting for the next code.
class BitWriter
{
public:
    // The code must fit in the given bits. At most 7 bits are left over between calls, so with
    // 12-bit codes no more than 19 of the 32 are in use.
    void write(int code, int bits)
    {
        m_pending |= quint32(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(char(m_pending & 0xff));
            m_pending >>= 8;
            m_count -= 8;
        }
    }
    // The last partial byte is filled up with zero bits.
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_pending & 0xff));
        m_pending = 0;
        m_count = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_count = 0;
};

// Replaces repeated runs of pixels by dictionary codes. The pixels 7, 7, 7 become clear, 7, 258,
// end: 258 is entered for the pair 7, 7 and is used at once for the rest.
QByteArray lzwCompress(const std::vector<quint8> &pixels)
{
    // Codes 0 to 255 stand for the pixels themselves, 256 is clear and 257 is end, so dictionary
    // entries start at 258.
    constexpr int kMinCodeSize = 8;
    constexpr int kClear = 1 << kMinCodeSize;
    constexpr int kEnd = kClear + 1;
    constexpr int kMaxCode = 4095;
    constexpr int kMaxBits = 12;

    // Zero marks a missing entry; that is unambiguous because stored codes are 258 or more.
    std::vector<quint16> table(std::size_t(kMaxCode + 1) * 256); // (prefix, pixel) -> code
    int codeSize = kMinCodeSize + 1;
    int nextCode = kEnd + 1;
    BitWriter out;
    // The reader widens its codes as soon as the code it is about to assign no longer fits;
    // widening after each code written, on the same count, keeps the two in step.
    auto put = [&](int code) {
        out.write(code, codeSize);
        // With nextCode at 512 the code in hand still goes out in 9 bits and the following one in
        // 10. At 12 bits the width stays put until the dictionary is restarted.
        if (nextCode >= (1 << codeSize) && codeSize < kMaxBits)
            ++codeSize;
    };
    auto restart = [&] {
        std::fill(table.begin(), table.end(), quint16(0));
        codeSize = kMinCodeSize + 1;
        nextCode = kEnd + 1;
    };

    put(kClear);
    if (!pixels.empty()) {
        // The prefix is the code of the longest known string that ends at the current pixel. It is
        // written only when the next pixel makes a string not yet in the table.
        int prefix = pixels.front();
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const int k = pixels[i];
            quint16 &entry = table[std::size_t(prefix) * 256 + std::size_t(k)];
            if (entry != 0) {
                prefix = entry;
                continue;
            }
            put(prefix);
            if (nextCode <= kMaxCode) {
                entry = quint16(nextCode++);
            } else {
                put(kClear); // dictionary full: start a fresh one
                // This has to come after the clear code, which the reader still expects at the old
                // width.
                restart();
            }
            prefix = k;
        }
        // The last string is still pending when the pixels run out. With no pixels at all, only
        // clear and end are written.
        put(prefix);
    }
    put(kEnd);
    return out.finish();
}

} // namespace

IndexedPicture quantise(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];

    IndexedPicture out;
    out.width = image.width();
    out.height = image.height();
    // The limit of 255 colours keeps the palette at indices 0 to 254, clear of the transparent
    // one.
    out.palette = medianCut({counts.begin(), counts.end()}, kTransparentIndex);
    std::map<QRgb, quint8> nearest;
    // The search runs once for each distinct colour, not for each pixel. A colour takes the
    // closest palette entry, which need not be the average of the box it was in; equal distances
    // go to the lower index.
    for (const auto &[colour, n] : counts) {
        int best = 0, bestDistance = INT_MAX;
        for (std::size_t i = 0; i < out.palette.size(); ++i) {
            const int dr = qRed(colour) - qRed(out.palette[i]);
            const int dg = qGreen(colour) - qGreen(out.palette[i]);
            const int db = qBlue(colour) - qBlue(out.palette[i]);
            const int distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        nearest[colour] = quint8(best);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Partly transparent pixels become fully clear. Every opaque colour was counted above,
            // so the lookup always finds its entry.
            out.indices.push_back(qAlpha(c) == 255 ? nearest[c] : quint8(kTransparentIndex));
        }
    }
    return out;
}

QImage expand(const IndexedPicture &picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int i = picture.indices[std::size_t(y * picture.width + x)];
            // The transparent index is tested first because the palette has no entry for it.
            image.setPixel(x, y, i == kTransparentIndex ? 0u : picture.palette[std::size_t(i)]);
        }
    }
    return image;
}

QByteArray encodeGif(const IndexedPicture &picture)
{
    QByteArray gif("GIF89a");
    auto byte = [&](int v) { gif.append(char(v & 0xff)); };
    // Low byte first: 300 is written as 0x2c, 0x01.
    auto word = [&](int v) {
        byte(v);
        byte(v >> 8);
    };

    word(picture.width);
    word(picture.height);
    byte(0xf7); // global table, 8 bits per primary, unsorted, 2^(7 + 1) entries
    byte(kTransparentIndex);
    byte(0); // square pixels
    // All 256 entries are written however short the palette is, since the header promises that
    // many and a reader would take the bytes that follow for colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(picture.palette.size()) ? picture.palette[std::size_t(i)]
                       : i == kTransparentIndex        ? qRgb(255, 255, 255)
                                                       : qRgb(0, 0, 0);
        byte(qRed(c));
        byte(qGreen(c));
        byte(qBlue(c));
    }

    byte(0x21); // graphic control extension
    byte(0xf9);
    byte(4);
    byte(0x01); // no disposal given, no user input, transparent index present
    word(0);    // no delay: a still picture
    byte(kTransparentIndex);
    byte(0);

    byte(0x2c); // image descriptor: whole screen, no local table, not interlaced
    word(0);
    word(0);
    word(picture.width);
    word(picture.height);
    byte(0);

    byte(8); // LZW minimum code size
    const QByteArray data = lzwCompress(picture.indices);
    // The data goes out in blocks of at most 255 bytes, each after its length: 600 bytes make
    // blocks of 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        byte(int(block.size()));
        gif.append(block);
    }
    // An empty block ends the image data, and 0x3b ends the file.
    byte(0);
    byte(0x3b);
    return gif;
}

} // namespace cromadix::pictures
