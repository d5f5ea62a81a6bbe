// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint, giving up and the player's record across games, reached from the board's context
// menu and the key P. Nothing of it shows until the player opens that menu: the record is read
// once at start-up and its file written only when a game ends.
#include "GameObserver.h"
#include "Uinicio.h"

#include "BoardAccessibility.h"
#include "BoardMenu.h"
#include "ErrorBox.h"
#include "KeyActions.h"
#include "KeyTable.h"
#include "RecordStore.h"
#include "StatsDialog.h"
#include "TPanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

#include <utility>

namespace cromadix
{

// Hears how each game ends and keeps it in the record; holds a problem found at start-up until
// the window has been drawn, so that its box opens over the game rather than before it. A save
// that finds the file held by another copy of the game is tried again from the event loop, so
// the window never stops to wait for it.
class TForm1::RecordKeeper : public QObject, public GameObserver
{
public:
    // Another copy holds the file for a few milliseconds at a time.
    static constexpr int kRetryMs = 15;

    RecordKeeper(TForm1 &window, const QString &folder)
        : QObject(&window), store(folder), window_(window)
    {
        retry_.setInterval(kRetryMs);
        connect(&retry_, &QTimer::timeout, this, [this] { settle(store.retry()); });
    }
    // The last games of a run are kept even when the window is already gone.
    ~RecordKeeper() override { store.finish(); }

    void gameEnded(const GameEnd &end) override { settle(store.add(end)); }

    // What a save or a clear said, now or after waiting.
    void settle(const std::optional<QString> &message)
    {
        const bool waited = retry_.isActive();
        window_.tellAboutRecord(message);
        if (store.waiting()) {
            if (!retry_.isActive())
                retry_.start();
            return;
        }
        retry_.stop();
        // The game's file waited for the record: now it follows.
        if (waited)
            window_.keepGame();
        if (window_.stats_)
            window_.stats_->setRecord(store.record(), window_.todaysChallenge());
    }

    // Problems found before the window is drawn are told together, in one box.
    void tellWhenDrawn(const QString &problem)
    {
        if (!problem_)
            window_.installEventFilter(this);
        problem_ = problem_ ? *problem_ + QStringLiteral("\n\n") + problem : problem;
    }

    RecordStore store;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            window_.tellAboutRecord(std::exchange(problem_, std::nullopt));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1 &window_;
    QTimer retry_;
    std::optional<QString> problem_;
};

void TForm1::setUpRecord()
{
    const QString folder =
        options_.recordFolder.isEmpty() ? RecordStore::defaultFolder() : options_.recordFolder;
    recordKeeper_ = new RecordKeeper(*this, folder);
    if (const std::optional<QString> problem = recordKeeper_->store.load())
        tellWhenDrawn(*problem);
    game.setObserver(recordKeeper_);

    auto *separator = new QAction(this);
    separator->setSeparator(true);
    boardMenu_->addAction(separator);
    setUpDaily();

    hintAction_ = keyActions_->action(KeyAction::Hint);
    boardMenu_->addAction(hintAction_);

    giveUpAction_ = keyActions_->action(KeyAction::GiveUp);
    boardMenu_->addAction(giveUpAction_);
    boardMenu_->addAction(keyActions_->action(KeyAction::Statistics));

    connect(boardMenu_, &BoardMenu::aboutToShow, this, [this] {
        hintAction_->setEnabled(game.inPlay());
        giveUpAction_->setEnabled(game.inPlay());
    });
}

void TForm1::finishRecord()
{
    if (recordStore().waiting())
        recordKeeper_->settle(recordStore().finish());
}

RecordStore &TForm1::recordStore() const
{
    return recordKeeper_->store;
}

// As a move from the keys: the palette, where the keyboard plays, takes the focus, and a
// screen reader hears the colours the hint chose.
void TForm1::hintChosen()
{
    if (game.giveHint())
        accessibility_->announceHint();
    focusHome();
}

void TForm1::giveUpChosen()
{
    if (!game.inPlay())
        return;
    game.giveUp();
    // No row was checked: the code and the result alone.
    accessibility_->announceCheck(0);
    focusHome();
}

void TForm1::statisticsChosen()
{
    // Made on first use, which keeps it out of the start-up.
    if (!stats_) {
        stats_ = new StatsDialog(this);
        stats_->setObjectName(QStringLiteral("StatsDialog"));
        connect(stats_, &StatsDialog::clearConfirmed, this, [this] {
            if (const std::optional<QString> failed = recordStore().clear())
                showErrorBox(stats_, *failed);
            recordKeeper_->settle(std::nullopt);
        });
    }
    // Other copies of the game may have added games since this one started.
    recordStore().reread();
    stats_->setRecord(recordStore().record(), todaysChallenge());
    stats_->exec();
    focusHome();
}

// After the event that brought it has run its course.
void TForm1::tellWhenDrawn(const QString &problem)
{
    recordKeeper_->tellWhenDrawn(problem);
}

void TForm1::tellAboutRecord(const std::optional<QString> &message)
{
    if (!message || closing_)
        return;
    QTimer::singleShot(0, this, [this, text = *message] { showErrorBox(this, text); });
}

// A game under way when the window closes is kept for the next start, or, when it cannot be,
// counted as abandoned; closing still asks nothing.
void TForm1::closeEvent(QCloseEvent *event)
{
    closing_ = true;
    keepGameNow();
    game.FormClose();
    closing_ = false;
    QWidget::closeEvent(event);
}

} // namespace cromadix
