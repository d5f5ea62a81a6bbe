// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play kept for the next start: written after every change by the game keeper, and
// shown again, as it was, when the window first opens. With no game left half played the window
// opens as designed, and nothing is read or written until a game needs keeping.
//
// The file and the record are one account: a game that ends is counted in the record first and
// its file removed after, so a kill between the two leaves a file of a counted game, which the
// keeper removes at the next start instead of resuming it. While the record waits for another
// copy of the game, the file is left as it is.
#include "Uinicio.h"

#include "GameKeeper.h"
#include "RecordStore.h"

#include <QGuiApplication>

namespace cromadix
{

void TForm1::setUpKeeper()
{
    const QString folder =
        options_.recordFolder.isEmpty() ? RecordStore::defaultFolder() : options_.recordFolder;
    keeper_ = new GameKeeper(folder, this);
    connect(keeper_, &GameKeeper::failed, this,
            [this](const QString &message) { tellAboutRecord(message); });
    // A session that ends closes no window: the clock as it stands then is kept too.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { keepGameNow(); });
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { keepGameNow(); });
}

void TForm1::startOrResume()
{
    const GameKeeper::Loaded loaded =
        keeper_->load([this](const QString &gameId) { return recordStore().counted(gameId); });
    if (loaded.message)
        tellWhenDrawn(*loaded.message);
    if (loaded.game) {
        restoring_ = true; // the name box's change is part of it, not a change to keep
        game.restore(*loaded.game);
        restoring_ = false;
    } else {
        game.FormShow();
    }
    game.setChangeListener([this] {
        showPause();
        keepGame();
    });
    showPause();
    // A game kept by an older version got its identity now: written at once, so that it is in
    // the file before the game can end and be counted under it.
    if (loaded.game && loaded.game->id.isEmpty())
        keepGame();
    focusHome();
}

void TForm1::keepGame()
{
    if (restoring_ || !keeper_)
        return;
    // A game whose end is not counted yet (its box still open, or the record waiting for another
    // copy) stays in its file as it was before it ended; this runs again once it is counted.
    if ((!game.inPlay() && !game.endTold()) || recordStore().waiting())
        return;
    std::optional<GameSnapshot> now;
    if (game.inPlay()) {
        GameSnapshot s = game.snapshot();
        if (!s.fresh())
            now = std::move(s);
    }
    tellAboutRecord(keeper_->keep(now));
    // A game that has ended leaves nothing behind once its box is closed: the photo and the
    // record that may follow find the folder settled.
    if (!game.inPlay())
        keeper_->flush();
}

void TForm1::keepGameNow()
{
    finishRecord();
    keepGame();
    keeper_->flush();
    game.setGameKept(keeper_->keeping());
}

} // namespace cromadix
