/*
 * Registers the window's font files with Qt and makes fonts of a given pixel height from the
 * family found.
 */
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace cromadix
{

QString loadWindowFontFamily()
{
    static const char *const files[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};
    QString family;
    for (const char *file : files) {
        if (!QFile::exists(QString::fromLatin1(file)))
            continue;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        // A file Qt cannot load gives no families and is passed over. The first family found is
        // kept, but the loop goes on so that the bold file is registered too.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && family.isEmpty())
            family = families.first();
    }
    return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
}

QFont windowFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace cromadix
