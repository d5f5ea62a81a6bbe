// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The additions for players on the main window: colour symbols on the pegs and the drag cursors,
// the context menu that switches them, play from the keyboard, and what a screen reader reads.
// None of them changes the window as designed until the player asks for it.
#include "Uinicio.h"

#include "BoardAccessibility.h"
#include "BoardKeys.h"
#include "BoardMenu.h"
#include "ErrorBox.h"
#include "KeyActions.h"
#include "KeyTable.h"
#include "NameEdit.h"
#include "PegSymbols.h"
#include "Pictures.h"
#include "PlayerSettings.h"
#include "TPanel.h"
#include "TShape.h"
#include "ayuda.h"

#include <QAction>
#include <QMessageBox>

namespace cromadix
{

void TForm1::setUpPlayerAids()
{
    accessibility_ = new BoardAccessibility(*this);

    boardMenu_ = new BoardMenu(*this);
    keyActions_ = new KeyActions(
        *this, [this](KeyMatch key) { guarded(this, [this, key] { runKey(key); }); });
    symbolsAction_ = keyActions_->action(KeyAction::ToggleSymbols);
    boardMenu_->addAction(symbolsAction_);

    BoardKeys::Actions keys;
    keys.act = [this](KeyMatch key) { keyActions_->run(key); };
    keys.moveFocus = [this](bool forward) { focusNextPrevChild(forward); };
    keys_ = new BoardKeys(*this, *Edit1, *Panel14, std::move(keys));
    Panel14->setToolTip(keysText());

    if (PlayerSettings::load().symbolsShown)
        showSymbols(true);
}

void TForm1::runKey(KeyMatch key)
{
    switch (key.action) {
    case KeyAction::PlaceColour:
        placeColour(key.position);
        break;
    case KeyAction::TakeBack:
        takeBack();
        break;
    case KeyAction::Check:
        // Pressed as the button itself, and only while it can be.
        if (Button1->isEnabled() && Button1->isVisible())
            Button1->click();
        else
            accessibility_->announceRowIncomplete();
        break;
    case KeyAction::Hint:
        hintChosen();
        break;
    case KeyAction::Pause:
        pauseChosen();
        break;
    case KeyAction::ToggleSymbols:
        // The item's tick, moved by the key or the menu.
        setSymbolsShown(symbolsAction_->isChecked());
        break;
    case KeyAction::Help:
        Button5Click();
        break;
    case KeyAction::OpenMenu:
        boardMenu_->openFromKeyboard();
        break;
    case KeyAction::GiveUp:
        giveUpChosen();
        break;
    case KeyAction::Statistics:
        statisticsChosen();
        break;
    case KeyAction::Challenge:
        challengeChosen();
        break;
    case KeyAction::CopyResult:
        copyResultChosen();
        break;
    case KeyAction::ShowKeys:
        showKeys();
        break;
    }
}

void TForm1::setHelpWindow(Tfayuda *help)
{
    fayuda = help;
    if (help)
        help->setKeys(keysText());
}

// Last in the menu, after the items of the record.
void TForm1::addKeysItem()
{
    boardMenu_->addAction(keyActions_->action(KeyAction::ShowKeys));
}

void TForm1::showKeys()
{
    QMessageBox box(QMessageBox::Information, keysHeading(), keysText(), QMessageBox::Ok, this);
    box.exec();
    focusHome();
}

void TForm1::focusHome()
{
    if (keys_)
        keys_->returnFocusHome();
}

void TForm1::setSymbolsShown(bool shown)
{
    showSymbols(shown);
    accessibility_->announceSymbols(shown);
    PlayerSettings settings;
    settings.symbolsShown = shown;
    const PlayerSettings::Saved saved = settings.save();
    if (saved.outcome != PlayerSettings::Saved::Outcome::Saved)
        showErrorBox(this, saved.message);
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
    } else {
        accessibility_->announceRowEmpty();
    }
}

} // namespace cromadix
