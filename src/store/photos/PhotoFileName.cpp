// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoFileName.h"

#include <QDir>
#include <QTextBoundaryFinder>

namespace cromadix
{

namespace
{

bool refusedInFileNames(QChar c)
{
    switch (c.unicode()) {
    case u'/':
    case u'\\':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    // The bidirectional embeddings, overrides and isolates, which would show the name's end
    // (its extension) in another order than it is stored.
    case u'\u202A':
    case u'\u202B':
    case u'\u202C':
    case u'\u202D':
    case u'\u202E':
    case u'\u2066':
    case u'\u2067':
    case u'\u2068':
    case u'\u2069':
        return true;
    default:
        // Category Cc covers NUL, 1-31, 127 and 128-159.
        return c.category() == QChar::Other_Control;
    }
}

// Bytes of the UTF-8 form of s[from, to), which holds no lone surrogate.
qsizetype utf8Bytes(const QString &s, qsizetype from, qsizetype to)
{
    qsizetype bytes = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = s.at(i).unicode();
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : QChar::isSurrogate(c) ? 2 : 3; // a pair: 4
    }
    return bytes;
}

// The longest run of whole characters from the start of s that takes at most maxBytes bytes.
QString cutToBytes(const QString &s, qsizetype maxBytes)
{
    if (utf8Bytes(s, 0, s.size()) <= maxBytes)
        return s;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, s);
    qsizetype kept = 0;
    qsizetype bytes = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        // Qt's finder stops inside a surrogate pair that follows some scripts (Myanmar): never
        // cut there, or the name would end in half a character.
        if (next < s.size() && s.at(next).isLowSurrogate() && s.at(next - 1).isHighSurrogate())
            continue;
        bytes += utf8Bytes(s, kept, next);
        if (bytes > maxBytes)
            break;
        kept = next;
    }
    return s.left(kept);
}

} // namespace

QString safeNamePart(const QString &name)
{
    QString safe = name;
    const qsizetype n = safe.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = safe.at(i);
        if (c.isHighSurrogate() && i + 1 < n && safe.at(i + 1).isLowSurrogate()) {
            ++i; // a whole pair: a character outside the BMP, kept
            continue;
        }
        if (c.isSurrogate() || refusedInFileNames(c))
            safe[i] = u'_';
    }
    for (qsizetype i = 0; i < n && safe.at(i) == u'.'; ++i)
        safe[i] = u'_';
    return safe;
}

QString photoFileName(const QString &name, const QString &stamp, int maxBytes)
{
    const QString tail = u'_' + stamp + QStringLiteral(".bmp");
    const qsizetype left = maxBytes - utf8Bytes(tail, 0, tail.size());
    return cutToBytes(safeNamePart(name), qMax<qsizetype>(left, 0)) + tail;
}

QString photoFilePath(const QString &folder, const QString &name, const QString &stamp)
{
    return folder + QDir::separator() + photoFileName(name, stamp, photoNameBudget(folder));
}

} // namespace cromadix
