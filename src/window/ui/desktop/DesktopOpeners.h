// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DonationLink.h"
#include "FolderOpener.h"

#include <QObject>
#include <QString>

#include <functional>

namespace cromadix
{

// Hands an address to the desktop's opener, xdg-open, run as a program of its own: no shell,
// and no waiting, so the window stays live while the desktop looks for a handler. xdg-open with
// no handler, or none installed, fails only after it has started, so its failure is known when
// it ends: |failed| is then called, unless |context| is gone by then. False when it could not
// be started at all.
bool runDesktopOpener(const QUrl &address, QObject &context, std::function<void()> failed);

// The openers the window uses when no test gives its own; a failure found once the opener has
// ended is handed to |report| with the same text an immediate one is thrown with.
class DesktopFolderOpener final : public FolderOpener
{
public:
    DesktopFolderOpener(QObject &context, std::function<void(const QString &)> report);
    bool openFolder(const QString &path) override;

private:
    QObject &context_;
    std::function<void(const QString &)> report_;
};

class DesktopUrlOpener final : public UrlOpener
{
public:
    DesktopUrlOpener(QObject &context, std::function<void(const QString &)> report);
    bool openUrl(const QUrl &url) override;

private:
    QObject &context_;
    std::function<void(const QString &)> report_;
};

} // namespace cromadix
