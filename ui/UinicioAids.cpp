// The additions for players on the main window: colour symbols on the pegs and the drag cursors,
// the context menu that switches them, play from the keyboard, and what a screen reader reads.
// None of them changes the window as designed until the player asks for it.
#include "Uinicio.h"

#include "BoardAccessibility.h"
#include "BoardKeys.h"
#include "BoardMenu.h"
#include "ErrorBox.h"
#include "NameEdit.h"
#include "PegSymbols.h"
#include "Pictures.h"
#include "PlayerSettings.h"
#include "TPanel.h"
#include "TShape.h"
#include "Texts.h"

#include <QAction>

namespace cromadix
{

void TForm1::setUpPlayerAids()
{
    accessibility_ = new BoardAccessibility(*this);

    boardMenu_ = new BoardMenu(*this);
    symbolsAction_ = boardMenu_->addCheckable(texts::kShowSymbols, false);
    connect(symbolsAction_, &QAction::triggered, this,
            [this](bool on) { guarded(this, [this, on] { setSymbolsShown(on); }); });

    BoardKeys::Actions keys;
    keys.placeColour = [this](int i) { guarded(this, [this, i] { placeColour(i); }); };
    keys.takeBack = [this] { guarded(this, [this] { takeBack(); }); };
    keys.check = [this] {
        // Pressed as the button itself, and only while it can be.
        if (Button1->isEnabled() && Button1->isVisible()) {
            Panel14->setFocus();
            Button1->click();
        }
    };
    keys.help = [this] { guarded(this, [this] { Button5Click(); }); };
    keys.toggleSymbols = [this] { guarded(this, [this] { setSymbolsShown(!symbols_); }); };
    keys.hint = [this] { guarded(this, [this] { hintChosen(); }); };
    keys.leaveNameBox = [this] { Panel14->setFocus(); };
    new BoardKeys(*this, *Edit1, std::move(keys));
    Panel14->setToolTip(texts::kPaletteKeys);

    if (PlayerSettings::load().symbolsShown)
        showSymbols(true);
}

void TForm1::setSymbolsShown(bool shown)
{
    showSymbols(shown);
    PlayerSettings settings;
    settings.symbolsShown = shown;
    settings.save();
}

void TForm1::showSymbols(bool shown)
{
    symbolsAction_->setChecked(shown);
    if (shown == symbols_)
        return;
    symbols_ = shown;
    for (TShape *peg : findChildren<TShape *>())
        peg->setSymbolShown(shown);
    if (!shown) {
        CargarCursores();
        return;
    }
    drag_.setCursorSource([](int i) {
        const QImage plain = readPicture(QStringLiteral(":/cursors/c%1.png").arg(i));
        return QCursor(QPixmap::fromImage(cursorWithSymbol(plain, i)), 0, 0);
    });
}

// A move from the keys gives the palette, the keyboard's place on the board, the focus, so that
// a screen reader speaks what the move changed.
void TForm1::placeColour(int i)
{
    const QStringList before = accessibility_->rowInPlay();
    if (game.placeColour(i)) {
        Panel14->setFocus();
        accessibility_->announceMove(before);
    }
}

void TForm1::takeBack()
{
    const QStringList before = accessibility_->rowInPlay();
    if (game.takeBackColour()) {
        Panel14->setFocus();
        accessibility_->announceMove(before);
    }
}

} // namespace cromadix
