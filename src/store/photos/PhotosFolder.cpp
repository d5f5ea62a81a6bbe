// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotosFolder.h"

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

QStringList systemProgramFolders()
{
    return {QStringLiteral("/usr"), QStringLiteral(CROMADIX_INSTALLED_PROGRAM_FOLDER)};
}

bool isWithin(const QString &dir, const QStringList &folders)
{
    const auto resolved = [](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return QDir::cleanPath(canonical.isEmpty() ? QDir(path).absolutePath() : canonical);
    };
    const QString inside = resolved(dir);
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString top = resolved(folder);
        if (inside == top || inside.startsWith(top.endsWith(u'/') ? top : top + u'/'))
            return true;
    }
    return false;
}

PhotosFolder choosePhotosFolder(const QString &exeDir, const QString &picturesDir,
                                const QStringList &systemFolders)
{
    const PhotosFolder inPictures{QDir(picturesDir).filePath(QStringLiteral("Cromadix")), true};
    if (isWithin(exeDir, systemFolders))
        return inPictures;
    const QString beside = photosFolderPath(exeDir);
    preparePhotosFolder(beside);
    // Asked of the system (access()), so a read-only file system counts, and root may write.
    const QFileInfo folder(beside);
    if (folder.isDir() && folder.isWritable() && folder.isExecutable())
        return {beside, false};
    return inPictures;
}

void makeFolderOnFirstUse(const PhotosFolder &folder)
{
    if (folder.inPictures && !QFileInfo(folder.path).isDir())
        QDir().mkpath(folder.path);
}

} // namespace cromadix
