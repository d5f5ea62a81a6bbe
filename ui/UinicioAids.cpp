// The additions for players on the main window: colour symbols on the pegs and the drag cursors,
// and the context menu that switches them.
// None of them changes the window as designed until the player asks for it.
#include "Uinicio.h"

#include "BoardMenu.h"
#include "ErrorBox.h"
#include "PegSymbols.h"
#include "PlayerSettings.h"
#include "PlayerTexts.h"
#include "TPanel.h"
#include "TShape.h"

#include <QAction>

namespace cromadix
{

void TForm1::setUpPlayerAids()
{
    boardMenu_ = new BoardMenu(*this);
    symbolsAction_ = boardMenu_->addCheckable(texts::kShowSymbols, false);
    connect(symbolsAction_, &QAction::triggered, this,
            [this](bool on) { guarded(this, [this, on] { setSymbolsShown(on); }); });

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
    for (int i = 1; i <= kPaletteSize; ++i) {
        const QImage plain(QStringLiteral(":/cursors/c%1.png").arg(i));
        drag_.setCursor(i, QCursor(QPixmap::fromImage(cursorWithSymbol(plain, i)), 0, 0));
    }
}

} // namespace cromadix
