/*
 * Opens the photos folder through the given FolderOpener once the path is known to be a folder. A
 * missing path, a path that is not a folder and a failed opening each end in a std::runtime_error
 * whose Spanish text names the path.
 */
#include "FolderOpener.h"

#include "FolderState.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <stdexcept>

namespace cromadix
{

namespace
{

[[noreturn]] void refuse(const QString &text, const QString &path)
{
    throw std::runtime_error(text.arg(QDir::toNativeSeparators(path)).toStdString());
}

} // namespace

bool DesktopFolderOpener::openFolder(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void openPhotosFolder(FolderOpener &opener, const QString &path)
{
    switch (folderState(path)) {
    case FolderState::Missing:
        // refuse is [[noreturn]], so these two cases need no break; if it could return, control
        // would fall into the case below.
        refuse(QStringLiteral("No se puede abrir la carpeta de fotos \"%1\": ya no existe."), path);
    case FolderState::NotAFolder:
        refuse(QStringLiteral("No se puede abrir la carpeta de fotos \"%1\": no es una carpeta."),
               path);
    case FolderState::Folder:
        break;
    }
    if (!opener.openFolder(path))
        refuse(QStringLiteral("No se ha podido abrir la carpeta de fotos \"%1\"."), path);
}

} // namespace cromadix
