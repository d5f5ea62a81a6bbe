#pragma once

#include "GameObserver.h"
#include "PlayerRecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace cromadix
{

// The player's record kept in one small file, record.json, in the player's data folder.
// Read once at start-up; written after each game by merging under a lock: the file is read
// again, this run's games not yet in it are added, and the result replaces it at once
// (temporary file, flush, rename). So copies of the game running together never lose a
// game, and a kill at any moment leaves either the old record or the new one.
// A file that cannot be used is kept aside under a new name, never written over. Messages
// for the player come back as texts; none is shown here.
class RecordStore
{
public:
    explicit RecordStore(const QString &folder);
    static QString defaultFolder(); // QStandardPaths::AppDataLocation

    QString filePath() const { return path_; }

    // Reads the record. A message when the file had to be kept aside or cannot be used.
    std::optional<QString> load();
    // What the player has done, this run's games included even when they could not be saved.
    const PlayerRecord &record() const { return current_; }
    // Records a finished game and saves. A message when saving fails, the first time in a run,
    // or when the file had to be kept aside.
    std::optional<QString> add(const GameEnd &end);
    // Empties the record, in the file too. A message when that fails; the record is then
    // left as it was.
    std::optional<QString> clear();

private:
    struct Saved {
        bool ok = false;
        QString failure;               // why not, when not ok
        std::optional<QString> notice; // a file kept aside on the way
    };
    Saved save(bool clearing);
    std::optional<QString> keepAside(const QString &kind);

    QString folder_;
    QString path_;
    PlayerRecord onDisk_;          // as last read or written
    std::vector<GameEnd> pending_; // this run's games not yet in the file
    PlayerRecord current_;         // onDisk_ with pending_ added
    bool readOnly_ = false;        // the file cannot be read nor kept aside: never write over it
    bool failureTold_ = false;
};

} // namespace cromadix
