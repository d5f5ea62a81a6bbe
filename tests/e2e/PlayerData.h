// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameHarness.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace cromadix::e2e
{

// The player's data folder (XDG_DATA_HOME), kept across the runs of one test as a player's runs
// keep theirs; renewed, empty, for each test.
class PlayerData
{
public:
    void renew() { dir_ = std::make_unique<QTemporaryDir>(); }
    // How to launch the game on this folder.
    GameHarness::Launch launch() const
    {
        GameHarness::Launch how;
        how.environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_->path());
        return how;
    }
    // A file the game keeps there: "game.json", "record.json".
    QString file(const QString &name) const
    {
        return QDir(dir_->path()).filePath(QStringLiteral("Cromadix/Cromadix/") + name);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace cromadix::e2e
