// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any name a player can type must give a photo file directly inside the photos folder.
// Each input is read twice: as UTF-16 code units (lone surrogates and all) and as UTF-8 bytes.

#include "DateTime.h"
#include "PhotoFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cromadix
{
namespace
{

[[noreturn]] void broken(const char *rule, const QString &name, const QString &result)
{
    std::fprintf(stderr, "broken: %s\n  name (UTF-16, %lld units): %s\n  result: %s\n", rule,
                 static_cast<long long>(name.size()),
                 name.toUtf8().toPercentEncoding(" ").constData(),
                 result.toUtf8().toPercentEncoding(" /").constData());
    std::abort();
}

#define REQUIRE(rule, condition, name, result)                                                     \
    do {                                                                                           \
        if (!(condition))                                                                          \
            broken(rule, name, result);                                                            \
    } while (false)

// Characters no photo file name may hold, from the list the name box's rules give: the folder
// separators, what common file systems refuse, every control code (category Cc) and the
// bidirectional controls that reorder how a name shows.
bool refused(char16_t c)
{
    return c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
           c == u'<' || c == u'>' || c == u'|' || c < 0x20 || (c >= 0x7f && c <= 0x9f) ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

bool high(char16_t c)
{
    return c >= 0xd800 && c <= 0xdbff;
}
bool low(char16_t c)
{
    return c >= 0xdc00 && c <= 0xdfff;
}

// Whether the unit at i is half of a surrogate pair standing next to its partner.
bool paired(const QString &s, qsizetype i)
{
    const char16_t c = s.at(i).unicode();
    if (high(c))
        return i + 1 < s.size() && low(s.at(i + 1).unicode());
    if (low(c))
        return i > 0 && high(s.at(i - 1).unicode());
    return true;
}

const QString kFolders[] = {QStringLiteral("/opt/cromadix/fotos"),
                            QStringLiteral("/home/Ana María/juegos de ñ/fotos")};

void checkName(const QString &name, const QString &stamp, int maxBytes)
{
    const QString safe = safeNamePart(name);
    REQUIRE("the name part keeps its length", safe.size() == name.size(), name, safe);
    bool leadingDots = true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t was = name.at(i).unicode();
        leadingDots = leadingDots && was == u'.';
        const bool mustGo =
            refused(was) || ((high(was) || low(was)) && !paired(name, i)) || leadingDots;
        REQUIRE("every unit is kept or, when unsafe, becomes '_'",
                mustGo ? safe.at(i) == u'_' : safe.at(i) == name.at(i), name, safe);
    }

    const QString file = photoFileName(name, stamp, maxBytes);
    const QString tail = u'_' + stamp + QStringLiteral(".bmp");
    REQUIRE("never empty", !file.isEmpty(), name, file);
    REQUIRE("never . or ..", file != QStringLiteral(".") && file != QStringLiteral(".."), name,
            file);
    REQUIRE("never hidden", !file.startsWith(u'.'), name, file);
    REQUIRE("the stamp and the extension whole", file.endsWith(tail), name, file);
    const QString kept = file.chopped(tail.size());
    REQUIRE("the name part is the start of the safe name", safe.startsWith(kept), name, file);
    const qsizetype tailBytes = tail.toUtf8().size();
    if (tailBytes <= maxBytes)
        REQUIRE("within the file system's limit", file.toUtf8().size() <= maxBytes, name, file);
    if (kept.size() < safe.size()) {
        // Cut between two characters, and no earlier than the limit asks.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, safe);
        characters.setPosition(kept.size());
        REQUIRE("cut between two characters", characters.isAtBoundary(), name, file);
        qsizetype next = characters.toNextBoundary();
        // The finder may stop inside a surrogate pair; the next character ends after it.
        while (next > 0 && next < safe.size() && safe.at(next).isLowSurrogate() &&
               safe.at(next - 1).isHighSurrogate())
            next = characters.toNextBoundary();
        REQUIRE("cut no earlier than needed",
                safe.left(next).toUtf8().size() + tailBytes > qMax<qsizetype>(maxBytes, tailBytes),
                name, file);
    }
    for (qsizetype i = 0; i < file.size(); ++i) {
        const char16_t c = file.at(i).unicode();
        REQUIRE("no separator, refused or control character", !refused(c), name, file);
        REQUIRE("no unpaired surrogate", paired(file, i), name, file);
    }
    // Read back as a file name is read: a leading byte order mark stays a character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString back = decoder(file.toUtf8());
    REQUIRE("valid UTF-8 both ways", !decoder.hasError() && back == file, name, file);

    // The folders do not exist, so their limit is the fallback's.
    const QString atFallback = photoFileName(name, stamp, kNameMaxFallback - kSaveFileSuffixBytes);
    for (const QString &folder : kFolders) {
        const QString path = photoFilePath(folder, name, stamp);
        const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        REQUIRE("inside the folder", full.startsWith(folder + u'/'), name, full);
        REQUIRE("directly inside the folder", QFileInfo(full).path() == folder, name, full);
        REQUIRE("one path component", full == folder + u'/' + atFallback, name, full);
    }
}

// A stamp of a moment between 1990 and 2190 picked by the input, as the window makes them.
QString stampFor(const QByteArray &bytes)
{
    const double seconds = double(qHash(bytes, 2013) % (200ull * 366 * 86'400));
    return FormatDateTime(kPhotoStampFormat, EncodeDateTime(1990, 1, 1) + seconds / 86'400);
}

} // namespace
} // namespace cromadix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString stamp = cromadix::stampFor(bytes);
    // From a limit the stamp alone overflows to more than any file system takes.
    const int maxBytes = 10 + int(qHash(bytes, 255) % 300);

    // Copied, not cast: the input need not be aligned for char16_t.
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);
    cromadix::checkName(utf16, stamp, maxBytes);

    cromadix::checkName(QString::fromUtf8(bytes), stamp, maxBytes);
    return 0;
}
