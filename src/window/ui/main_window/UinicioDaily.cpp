// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The day's challenge, the result a player shares and the pause, on the board's menu beside the
// hint. The rules are the controller's (a code from the date, the result without its colours,
// a clock that stands still); here they meet the menu, the clipboard and the screen reader.
#include "Uinicio.h"

#include "BoardAccessibility.h"
#include "BoardMenu.h"
#include "BoardPause.h"
#include "DailyCode.h"
#include "DailyTexts.h"
#include "ErrorBox.h"
#include "KeyActions.h"
#include "KeyTable.h"
#include "RecordStore.h"
#include "ShareText.h"
#include "TextLabel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QToolTip>

namespace cromadix
{

void TForm1::setUpDaily()
{
    challengeAction_ = keyActions_->action(KeyAction::Challenge);
    copyResultAction_ = keyActions_->action(KeyAction::CopyResult);
    boardMenu_->addAction(challengeAction_);
    boardMenu_->addAction(copyResultAction_);
    pauseAction_ = keyActions_->action(KeyAction::Pause);
    boardMenu_->addAction(pauseAction_);
    connect(boardMenu_, &BoardMenu::aboutToShow, this, [this] {
        copyResultAction_->setEnabled(game.result().has_value());
        pauseAction_->setEnabled(game.inPlay() && !game.paused());
    });

    const QRect board = layout::kPanel1.united(layout::kPanel16).united(layout::kPanel14);
    pause_ = new BoardPause(*this, board,
                            {[this] { guarded(this, [this] { pauseChosen(); }); },
                             [this] { guarded(this, [this] { resumeChosen(); }); }});
}

// As "Reiniciar" followed by the code of the day. A challenge the record has counted already
// can be played again, and the player is told that it will not count.
void TForm1::challengeChosen()
{
    const int number = game.startChallenge();
    accessibility_->announceNotice(texts::challengeStarted(number));
    recordStore().reread();
    if (!recordStore().record().countsChallenge(number))
        ShowMessage(texts::challengeReplay(number));
    focusHome();
}

void TForm1::copyResultChosen()
{
    const std::optional<GameResult> result = game.result();
    if (!result)
        return;
    QGuiApplication::clipboard()->setText(shareText(*result));
    // Shown where the result is read, for a moment, and said.
    QToolTip::showText(Label2->mapToGlobal(QPoint(0, 0)), texts::kResultCopied, this, {}, 3000);
    accessibility_->announceNotice(texts::kResultCopied);
    focusHome();
}

void TForm1::pauseChosen()
{
    if (!game.pause())
        return;
    accessibility_->announceNotice(texts::kPaused);
}

void TForm1::resumeChosen()
{
    if (!game.resume())
        return;
    accessibility_->announceNotice(texts::kResumed);
    focusHome();
}

int TForm1::todaysChallenge() const
{
    return challengeAt(clock_.Now());
}

void TForm1::showPause()
{
    if (pause_)
        pause_->show(game.paused());
}

} // namespace cromadix
