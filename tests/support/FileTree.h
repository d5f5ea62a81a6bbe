#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Files as a test sees them: read whole, written whole, and a folder tree with every file's bytes.
namespace cromadix::test
{

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry under root with its bytes: what a failed save must leave exactly as it was.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(QDir(root).relativeFilePath(path),
                       it.fileInfo().isDir() ? QByteArray("<folder>") : readAll(path));
    }
    return entries;
}

// Whether a folder without write permission stops this user; it does not stop root.
inline bool permissionBitsApply()
{
    const QString probe = QDir::temp().filePath(
        QStringLiteral("cromadix-permissions-%1").arg(QCoreApplication::applicationPid()));
    if (!QDir().mkpath(probe))
        return false;
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::ExeOwner);
    const bool stopped = !QDir(probe).mkdir(QStringLiteral("dentro"));
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(probe).removeRecursively();
    return stopped;
}

} // namespace cromadix::test
