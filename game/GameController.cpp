/*
 * Runs a game on the board: draws the secret code, opens one row at a time, scores each full row
 * and announces the win or loss. Checking and opening a row share one handler, and inicioPartida
 * tells it to skip the check when there is no guess to score. Drags exchange colours between
 * palette and holes, and each exchange decides whether the check button is enabled. FormCreate
 * must run before FormShow, since the code is drawn from the palette it sets.
 */
#include "GameController.h"

namespace cromadix
{

namespace
{

bool isPaletteTag(int tag)
{
    // Palette and hole tags have separate ranges, so the tag of a dragged peg tells where it came
    // from. With four holes, theirs are 11 to 14.
    return tag >= 1 && tag <= kPaletteSize;
}
bool isHoleTag(int tag)
{
    return tag >= 11 && tag <= 10 + kCodeLength;
}
bool isEmpty(const BoardControl &peg)
{
    // Silver stands for "no peg", both in a hole and in a palette slot whose colour has been
    // taken.
    return peg.color() == clSilver;
}

void paintAll(BoardControl &panel, TColor color)
{
    for (int i = 0; i < panel.childCount(); ++i)
        panel.child(i).setColor(color);
}

} // namespace

GameController::GameController(Board &board, GameClock &clock, IndexSource &random,
                               LocaleFormats formats)
    : board_(board), clock_(clock), random_(random), formats_(std::move(formats))
{
}

void GameController::FormCreate()
{
    primeravez = false;
    hora = clock_.Now();
    fin = false;
    inicioPartida = true;
    tirada = 0;
    panelActual = nullptr;
    colores = kPalette;
    random_.Randomize();
}

void GameController::FormShow()
{
    NuevaCombinacion();
    ReiniciarTablero();
}

void GameController::NuevaCombinacion()
{
    combinacion = drawCode(colores, random_);
    // Also wipes the code revealed at the end of the previous game.
    VaciarFila(board_.Panel15());
}

void GameController::Button2Click()
{
    board_.Label3().setCaption(QString());
    clock_.stop();
    primeravez = false;
    board_.Label2().setVisible(false);
    board_.Edit1().setVisible(true);
    board_.Button3().setVisible(false);
    // Must be set before ReiniciarTablero, whose call to Button1Click would otherwise score the
    // old row against the old code.
    inicioPartida = true;
    ReiniciarTablero();
    NuevaCombinacion();
}

void GameController::ReiniciarTablero()
{
    fin = false;
    BoardControl &rows = board_.Panel1();
    for (int i = 0; i < rows.childCount(); ++i)
        if (rows.child(i).tag() >= 1 && rows.child(i).tag() <= kRows)
            rows.child(i).setVisible(false);
    BoardControl &keys = board_.Panel16();
    for (int i = 0; i < keys.childCount(); ++i) {
        VaciarPistas(keys.child(i));
        keys.child(i).setVisible(false);
    }
    tirada = 0;
    // With tirada at 0 and inicioPartida set, this skips scoring and opens row 1.
    Button1Click();
}

void GameController::Button1Click()
{
    // A won game takes no further check: the next game begins with "Reiniciar".
    if (fin)
        return;

    if (!inicioPartida) {
        panelAyuda->setVisible(true);
        board_.Edit1().setVisible(false);
        board_.Button4().setVisible(false);
        EvaluarTirada();
        // A win has just set primeravez and stopped the clock; without this branch the next one
        // would start it again. In an unfinished game the first check starts the clock, so time
        // spent filling row 1 is not counted.
        if (primeravez) {
            primeravez = false;
        } else if (!clock_.running()) {
            horaInicio = clock_.Now();
            clock_.start();
        }
        if (fin)
            return;
    }

    // Reached after a failed check of the last row, and again on later clicks, since tirada stays
    // at kRows until a restart.
    if (tirada >= kRows) {
        announceLoss();
        return;
    }
    ++tirada;
    ActivarFila(tirada);
    RestaurarColores();
    board_.Button1().setEnabled(false);
    inicioPartida = false;
}

void GameController::ActivarFila(int n)
{
    // After a restart this still points at the last row of the previous game, which is how that
    // row gets disabled. It comes before the loop because row 1 may be both the old and the new
    // row.
    if (panelActual)
        panelActual->setEnabled(false);
    BoardControl &rows = board_.Panel1();
    for (int i = 0; i < rows.childCount(); ++i) {
        BoardControl &row = rows.child(i);
        if (row.tag() != n)
            continue;
        panelActual = &row;
        VaciarFila(row);
        HabilitarPanel(row);
        row.setVisible(true);
    }
    BoardControl &keys = board_.Panel16();
    for (int i = 0; i < keys.childCount(); ++i) {
        if (keys.child(i).tag() != n)
            continue;
        panelAyuda = &keys.child(i);
        VaciarPistas(*panelAyuda);
    }
}

void GameController::HabilitarPanel(BoardControl &panel)
{
    panel.setEnabled(true);
}
void GameController::VaciarFila(BoardControl &panel)
{
    paintAll(panel, clSilver);
}
void GameController::VaciarPistas(BoardControl &panel)
{
    paintAll(panel, clBtnFace);
}

void GameController::RestaurarColores()
{
    BoardControl &palette = board_.Panel14();
    // Dragging a colour out leaves its slot silver, so the palette is refilled for each new row.
    // Within a row, each slot can supply its colour only once.
    for (int i = 0; i < kPaletteSize && i < palette.childCount(); ++i)
        palette.child(i).setColor(colores[i]);
}

void GameController::MostrarCombinacion()
{
    BoardControl &secret = board_.Panel15();
    for (int i = 0; i < kCodeLength && i < secret.childCount(); ++i)
        secret.child(i).setColor(combinacion[i]);
}

void GameController::EvaluarTirada()
{
    Code guess{};
    guess.fill(clSilver);
    for (int i = 0; i < panelActual->childCount(); ++i) {
        const BoardControl &hole = panelActual->child(i);
        // Holes are placed by tag, not by child order: tag 13 fills guess[2].
        if (isHoleTag(hole.tag()))
            guess[hole.tag() - 11] = hole.color();
    }
    const Score score = scoreGuess(combinacion, guess);
    // Four exact matches leave no partial one, so the keys are all painted before the win.
    for (int k = 1; k <= kCodeLength; ++k) {
        const auto colour = keyColour(score, k);
        BoardControl *key = findByTag(*panelAyuda, k);
        if (colour && key) {
            key->setColor(*colour);
            key->setVisible(true);
        }
    }
    if (score.exact == kCodeLength)
        announceWin();
}

void GameController::announceWin()
{
    clock_.stop();
    primeravez = true;
    // Read once, so that the date, the label and the duration in the message agree.
    hora = clock_.Now();
    // Won at the first check: the clock never ran in this game, so it counts from this check
    // rather than from the previous game's start.
    if (tirada == 1)
        horaInicio = hora;
    // Start minus end is negative, but the formatter ignores the sign: 10:00:00 to 10:02:05 shows
    // as two minutes and five seconds.
    board_.Label3().setCaption(TimeToStr(horaInicio - hora, formats_));
    // Blocks further checks and drags until ReiniciarTablero clears it.
    fin = true;
    MostrarCombinacion();

    const QString message =
        DateTimeToStr(hora, formats_) + QStringLiteral("\r\n¡¡¡ ENHORABUENA !!!\r\n") +
        board_.Edit1().caption() +
        QStringLiteral("\r\n¡¡¡ LO CONSEGUISTE !!!\r\n\r\nHas necesitado ") +
        QString::number(tirada) + QStringLiteral(" intentos\r\nHas tardado: \r\n") +
        FormatDateTime(kDurationFormat, horaInicio - hora);
    BoardControl &result = board_.Label2();
    result.setCaption(message);
    result.setVisible(true);
    result.setColor(clGreen);
    board_.ShowMessage(result.caption());
    board_.Button3().setVisible(true);
    board_.Button4().setVisible(true);
    board_.Button1().setEnabled(false);
}

void GameController::announceLoss()
{
    MostrarCombinacion();
    const QString message = QStringLiteral("¡¡¡ LO SIENTO !!!\r\n") + board_.Edit1().caption() +
                            QStringLiteral("\r\n\r\n¡¡¡ Fallaste ") + QString::number(tirada) +
                            QStringLiteral(" intentos !!!");
    BoardControl &result = board_.Label2();
    result.setCaption(message);
    result.setVisible(true);
    result.setColor(clRed);
    primeravez = true;
    clock_.stop();
    board_.ShowMessage(result.caption());
    // The next click then skips scoring and comes back here with the same tirada. Together with a
    // full count of rows, this flag also marks the game as over for drags.
    inicioPartida = true;
}

void GameController::Timer1Timer()
{
    board_.Label3().setCaption(TimeToStr(horaInicio - clock_.Now(), formats_));
}

void GameController::HabilitarComprobar()
{
    if (!panelActual)
        return;
    bool full = true;
    for (int i = 0; i < panelActual->childCount(); ++i)
        if (isEmpty(panelActual->child(i)))
            full = false;
    // Runs after each exchange, so taking a peg back out of a full row disables the check again.
    board_.Button1().setEnabled(full);
}

bool GameController::PartidaTerminada() const
{
    // A loss leaves row 12 in play with the next check set to repeat the announcement.
    return fin || (inicioPartida && tirada >= kRows);
}

bool GameController::Shape49DragOver(const BoardControl &target, const BoardControl &source) const
{
    if (PartidaTerminada())
        return false;
    // A palette colour may be dropped only on its own slot, which changes nothing. A peg from a
    // hole may return to any empty slot, not just the one it came from.
    if (isPaletteTag(source.tag()))
        return &target == &source;
    if (isHoleTag(source.tag()))
        return !isEmpty(source) && isEmpty(target);
    return false;
}

bool GameController::Shape5DragOve(const BoardControl &target, const BoardControl &source) const
{
    if (PartidaTerminada())
        return false;
    if (isPaletteTag(source.tag()))
        return !isEmpty(source) && isEmpty(target);
    // Between holes the target may be occupied, and the two pegs then swap; a palette colour needs
    // an empty hole.
    if (isHoleTag(source.tag()))
        return !isEmpty(source);
    return false;
}

void GameController::exchangeColours(BoardControl &target, BoardControl &source)
{
    // One swap serves every kind of drop: moving red to an empty hole leaves silver behind, and
    // dropping a peg on itself leaves it unchanged.
    const TColor kept = target.color();
    target.setColor(source.color());
    source.setColor(kept);
    HabilitarComprobar();
}

void GameController::Shape49DragDrop(BoardControl &target, BoardControl &source)
{
    exchangeColours(target, source);
}

void GameController::Shape5DragDrop(BoardControl &target, BoardControl &source)
{
    exchangeColours(target, source);
}

int GameController::dragCursorFor(TColor color) const
{
    for (int i = 0; i < kPaletteSize; ++i)
        if (color == colores[i])
            return i + 1;
    return 0;
}

} // namespace cromadix
