#include "FolderOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace cromadix
{

void DesktopFolderOpener::openFolder(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace cromadix
