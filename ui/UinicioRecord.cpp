// The hint, giving up and the player's record across games, reached from the board's context
// menu and the key P. Nothing of it shows until the player opens that menu: the record is read
// once at start-up and its file written only when a game ends.
#include "Uinicio.h"

#include "BoardAccessibility.h"
#include "BoardMenu.h"
#include "ErrorBox.h"
#include "RecordStore.h"
#include "StatsDialog.h"
#include "TPanel.h"
#include "Texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

#include <utility>

namespace cromadix
{

// Hears how each game ends and keeps it in the record; holds a problem found at start-up until
// the window has been drawn, so that its box opens over the game rather than before it.
class TForm1::RecordKeeper : public QObject, public GameObserver
{
public:
    RecordKeeper(TForm1 &window, const QString &folder)
        : QObject(&window), store(folder), window_(window)
    {
    }

    void gameEnded(const GameEnd &end) override { window_.tellAboutRecord(store.add(end)); }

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

    hintAction_ = new QAction(texts::menuHint(), this);
    // Shown beside the item; the key itself is read with the others, where typing in the name
    // box keeps it.
    hintAction_->setShortcut(QKeySequence(Qt::Key_P));
    hintAction_->setShortcutVisibleInContextMenu(true);
    connect(hintAction_, &QAction::triggered, this,
            [this] { guarded(this, [this] { PistaClick(); }); });
    boardMenu_->addAction(hintAction_);

    giveUpAction_ = new QAction(texts::menuGiveUp(), this);
    connect(giveUpAction_, &QAction::triggered, this,
            [this] { guarded(this, [this] { RendirseClick(); }); });
    boardMenu_->addAction(giveUpAction_);

    auto *stats = new QAction(texts::menuStats(), this);
    connect(stats, &QAction::triggered, this,
            [this] { guarded(this, [this] { EstadisticasClick(); }); });
    boardMenu_->addAction(stats);

    connect(boardMenu_, &BoardMenu::aboutToShow, this, [this] {
        hintAction_->setEnabled(game.inPlay());
        giveUpAction_->setEnabled(game.inPlay());
    });
}

RecordStore &TForm1::recordStore()
{
    return recordKeeper_->store;
}

// As a move from the keys: the palette, where the keyboard plays, takes the focus, and a
// screen reader hears which holes changed.
void TForm1::PistaClick()
{
    const QStringList before = accessibility_->rowInPlay();
    if (game.Pista()) {
        Panel14->setFocus();
        accessibility_->announceMove(before);
    }
}

void TForm1::RendirseClick()
{
    if (!game.inPlay())
        return;
    game.Rendirse();
    // No row was checked: the code and the result alone.
    accessibility_->announceCheck(0);
}

void TForm1::EstadisticasClick()
{
    // Made on first use, which keeps it out of the start-up.
    if (!stats_) {
        stats_ = new StatsDialog(this);
        stats_->setObjectName(QStringLiteral("StatsDialog"));
        connect(stats_, &StatsDialog::clearConfirmed, this, [this] {
            if (const std::optional<QString> failed = recordStore().clear())
                showErrorBox(stats_, *failed);
            stats_->setRecord(recordStore().record());
        });
    }
    stats_->setRecord(recordStore().record());
    stats_->exec();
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
