/*
 * Builds a photo's path from a folder, a name and a stamp. Only the name is cleaned; the folder
 * and the stamp go in as given.
 */
#include "PhotoFileName.h"

#include <QDir>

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
    default:
        // Category Cc covers NUL, 1-31, 127 and 128-159.
        return c.category() == QChar::Other_Control;
    }
}

} // namespace

QString safeNamePart(const QString &name)
{
    QString safe = name;
    const qsizetype n = safe.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = safe.at(i);
        // Must come before the test below, where each half of a valid pair would also count as a
        // surrogate and be replaced.
        if (c.isHighSurrogate() && i + 1 < n && safe.at(i + 1).isLowSurrogate()) {
            ++i; // a whole pair: a character outside the BMP, kept
            continue;
        }
        // One unit replaces one unit, so n stays right: "a:b" becomes "a_b", and a lone surrogate
        // becomes "_".
        if (c.isSurrogate() || refusedInFileNames(c))
            safe[i] = u'_';
    }
    return safe;
}

QString photoFileName(const QString &name, const QString &stamp)
{
    return safeNamePart(name) + u'_' + stamp + QStringLiteral(".bmp");
}

QString photoFilePath(const QString &folder, const QString &name, const QString &stamp)
{
    return folder + QDir::separator() + photoFileName(name, stamp);
}

} // namespace cromadix
