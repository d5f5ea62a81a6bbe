#include "PhotoFolder.h"

#include <QDir>
#include <QFileInfo>

namespace cromadix
{

QString photosFolderPath(const QString &exeDir)
{
    const QChar sep = QDir::separator();
    // A root folder already ends with its separator; do not double it.
    const bool hasSeparator = exeDir.endsWith(sep) || exeDir.endsWith(u'/');
    return exeDir + (hasSeparator ? QString() : QString(sep)) + QStringLiteral("fotos");
}

void preparePhotosFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return;
    QDir().mkdir(path); // not mkpath: only the folder itself is ours to create
}

} // namespace cromadix
