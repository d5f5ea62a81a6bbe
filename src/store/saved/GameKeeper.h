// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameSnapshot.h"
#include "OwnFile.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace cromadix
{

// The game in play kept in game.json in the player's data folder, beside the record, so that a
// game left by closing the window, a logout or a crash comes back at the next start.
//
// Written after every change by a thread of its own, so a move never waits for the disk: a new
// file is written, synced and renamed over the old one, so a kill at any moment leaves the old
// state or the new one. Changes that come faster than the disk takes them are merged: the file
// always holds a state the game really had, the latest one once the thread is idle.
//
// One copy of the game at a time keeps its game: the first to need the file takes the system's
// lock on game.json.lock until it ends, which a crash releases too. Another copy plays on without
// keeping anything and never reads, writes nor removes the file. A file that is not a plain file,
// or not a game that could have been played, is never trusted: it is set aside under a new name,
// never written over. Messages for the player come back as texts; none is shown here.
//
// With the record, one account: each game carries its identity, and a game that ends is
// counted in the record (synced) before its file is removed (synced). A file whose game the
// record has counted was left by a kill between the two: it is removed at the next start, not
// played again. A state that cannot be written takes the older one with it (removed, or marked
// stale in place), so that it never comes back as if it were the game the player left.
class GameKeeper : public QObject
{
    Q_OBJECT
public:
    explicit GameKeeper(const QString &folder, QObject *parent = nullptr);
    ~GameKeeper() override; // what is pending is written first

    QString filePath() const { return path_; }

    struct Loaded {
        std::optional<GameSnapshot> game; // the game to go on with
        std::optional<QString> message;   // a file set aside, or the game not kept
    };
    // Reads the game left by the last run, once, at start-up. A game for which |counted| holds
    // has ended already: its file is removed and nothing is resumed.
    Loaded load(const std::function<bool(const QString &gameId)> &counted = {});

    // The game as it is now, or nullopt when no game needs keeping (none in play, or nothing
    // played yet): the file is written, or removed. Returns at once. A message the first time
    // in a run that the game cannot be kept.
    std::optional<QString> keep(const std::optional<GameSnapshot> &game);
    // Returns once the file holds the state last given.
    void flush();
    // The game left by closing now comes back at the next start: this run keeps its game, and
    // its last state was written, or (when it could not be) the older one could not be removed
    // either and comes back instead, as the player was told.
    bool keeping();

signals:
    // From the writing thread: the file could not be written. Once in a run, or again when what
    // closing the game means changes (the older state gone, or still there).
    void failed(const QString &message);

private:
    struct Job {
        std::optional<QByteArray> bytes; // none: remove the file
    };
    enum class Ownership { Unknown, Owner, Other, Unusable };
    // How the last write failed: its older state removed or marked stale, or still there.
    enum class Failure { None, OlderGone, OlderStays };
    std::optional<QString> own();
    void run();
    struct Done {
        Failure failure = Failure::None;
        QString message; // for the player, when failed
    };
    Done perform(const Job &job) const;

    QString folder_;
    QString path_;
    FileLock lock_; // game.json.lock, held while this run keeps its game
    Ownership ownership_ = Ownership::Unknown;
    bool written_ = false; // the file may hold a game of this run, or the last one's

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    Failure lastFailure_ = Failure::None;
    Failure failureTold_ = Failure::None; // the last failure the player was told of
    std::thread writer_;                  // started with the first change to keep
};

} // namespace cromadix
