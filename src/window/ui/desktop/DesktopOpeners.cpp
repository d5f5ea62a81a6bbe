// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopOpeners.h"

#include "ErrorTexts.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace cromadix
{

bool runDesktopOpener(const QUrl &address, QObject &context, std::function<void()> failed)
{
    // None installed is known at once.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    // Not a child of the window: a window closed meanwhile must not end the file manager's
    // launch. The process object goes when the opener ends.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(address.toEncoded())});
    // Its messages ("no method available…") go to the game's own log, nothing is kept here.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return false;
    }
    QObject::connect(process, &QProcess::finished, &context,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, &context,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash also ends it, and is told there
                         process->deleteLater();
                         failed();
                     });
    return true;
}

DesktopFolderOpener::DesktopFolderOpener(QObject &context,
                                         std::function<void(const QString &)> report)
    : context_(context), report_(std::move(report))
{
}

bool DesktopFolderOpener::openFolder(const QString &path)
{
    return runDesktopOpener(QUrl::fromLocalFile(path), context_, [report = report_, path] {
        report(texts::kPhotosFolderNotOpened.arg(QDir::toNativeSeparators(path)));
    });
}

DesktopUrlOpener::DesktopUrlOpener(QObject &context, std::function<void(const QString &)> report)
    : context_(context), report_(std::move(report))
{
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    return runDesktopOpener(url, context_, [report = report_, page = url.toString()] {
        report(texts::pageNotOpened(page));
    });
}

} // namespace cromadix
