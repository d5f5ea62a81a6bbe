// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEnd.h"
#include "PlayerRecord.h"

#include <QDeadlineTimer>
#include <QString>

#include <optional>
#include <vector>

namespace cromadix
{

// The player's record kept in one small file, record.json, in the player's data folder.
// Read once at start-up; written after each game by merging under a lock: the file is read
// again, this run's games not yet in it are added, and the result replaces it at once
// (temporary file, flush, rename, the folder synced). So copies of the game running together never
// lose a game, and a kill at any moment leaves either the old record or the new one. A file that
// cannot be used, or anything but a regular file standing in its place, is kept aside under a new
// name, never written over nor written through. Messages for the player come back as texts; none is
// shown here.
class RecordStore
{
public:
    // How long a save waits for another copy of the game to let go of the file before the
    // player is told.
    static constexpr int kLockPatienceMs = 3000;

    explicit RecordStore(const QString &folder);
    static QString defaultFolder(); // QStandardPaths::AppDataLocation

    QString filePath() const { return path_; }

    // Reads the record. A message when the file had to be kept aside or cannot be used.
    std::optional<QString> load();
    // Reads the file again, for the games other copies of the game have saved since; this run's
    // games not yet in it stay on top. A file that cannot be read now is left to the next save.
    void reread();
    // What the player has done, this run's games included even when they could not be saved.
    const PlayerRecord &record() const { return current_; }
    // Whether the game of this identity is counted, in the file or in this run.
    bool counted(const QString &gameId) const { return current_.hasCounted(gameId); }
    // Records a finished game and saves. A message when saving fails, the first time in a run,
    // or when the file had to be kept aside.
    std::optional<QString> add(const GameEnd &end);
    // Empties the record, in the file too. A message when that fails; the record is then
    // left as it was.
    std::optional<QString> clear();

    // A save or a clear never waits while another copy of the game holds the file: it is left
    // waiting instead, and retry() tries it again, to be called from the event loop while
    // waiting() holds. After kLockPatienceMs the wait ends with the message of a failed save.
    bool waiting() const { return waitingUntil_.has_value(); }
    std::optional<QString> retry();
    // Before the program ends: what is still waiting is tried until it is saved or given up.
    std::optional<QString> finish();

private:
    struct Saved {
        bool ok = false;
        bool busy = false;             // another copy holds the file
        QString failure;               // why not, when not ok
        std::optional<QString> notice; // a file kept aside on the way
    };
    Saved save();
    std::optional<QString> attempt();
    void removeLeftoverLocks() const;
    QString lockPath() const { return path_ + QStringLiteral(".lock"); }

    QString folder_;
    QString path_;
    PlayerRecord onDisk_;                // as last read or written
    std::vector<GameEnd> pending_;       // this run's games not yet in the file
    std::optional<std::size_t> clearAt_; // a clear not yet written: pending_ from here came after
    PlayerRecord current_;               // onDisk_ with pending_ added
    std::optional<QDeadlineTimer> waitingUntil_;
    bool readOnly_ = false; // the file cannot be read nor kept aside: never write over it
    bool failureTold_ = false;
};

} // namespace cromadix
