// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardKeys.h"
#include "FocusCues.h"
#include "HelpControls.h"
#include "PegColour.h"
#include "PlayerRecord.h"
#include "WindowFixture.h"

#include "ayuda.h"

#include <QMenu>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::Window;

namespace
{

// The main window as a player meets it: active, with its real end-of-game box and help window.
struct PlayedWindow : Window {
    PlayedWindow() : Window(Boxes::Real)
    {
        form->setHelpWindow(&help);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window never became active");
    }
    Tfayuda help;
};

int checkedRows(const Window &w)
{
    int n = 0;
    for (int row = 1; row <= kRows; ++row)
        n += w.keyRow(row)->isVisible();
    return n;
}

// Fills the row in play with the mouse, from the palette's pegs given as palette numbers.
void dragRow(Window &w, const QByteArray &digits)
{
    const int n = w.view().game().tirada;
    for (int p = 1; p <= kCodeLength; ++p)
        w.dragPeg(w.palettePeg(digits[p - 1] - '0'), w.hole(n, p));
}

// Opens the board's menu with the mouse on the window's background and clicks the item named.
void chooseFromMenu(Window &w, const QString &actionName)
{
    const QPoint background(100, 690);
    QTest::mouseClick(w.form->windowHandle(), Qt::RightButton, {}, background);
    QMenu &menu = test::boardMenu(*w.form).menu();
    QTRY_VERIFY(menu.isVisible());
    QAction *item = w.form->findChild<QAction *>(actionName);
    QVERIFY(item);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
    QTRY_VERIFY(!menu.isVisible());
}

// Plays one step of a sequence written as words: "guess" and "code" fill the row in play by
// dragging a wrong guess or the code, "peg" drags one colour into the first hole, "click:NAME"
// clicks a control, "tab:NAME" presses Tab until it has the focus, "key:NAME" presses a key
// ("key:Return*5" holds it for five presses), "type:TEXT" types, "menu:ACTION" chooses an item
// of the board's menu. A box the step opens is closed as a player would: a message box by
// Return, the help by its "Cerrar" clicked; |boxes| gets "box" or "help" for each.
void play(PlayedWindow &w, const QString &step, QStringList &boxes)
{
    const QString what = step.section(QLatin1Char(':'), 0, 0);
    const QString arg = step.section(QLatin1Char(':'), 1);
    const auto act = [&] {
        if (what == QLatin1String("guess"))
            dragRow(w, missingColours(w.code()));
        else if (what == QLatin1String("code"))
            dragRow(w, w.code());
        else if (what == QLatin1String("peg"))
            w.dragPeg(w.palettePeg(1), w.hole(w.view().game().tirada, 1));
        else if (what == QLatin1String("click"))
            w.click(w.named(arg));
        else if (what == QLatin1String("tab"))
            w.tabTo(w.named(arg));
        else if (what == QLatin1String("type"))
            QTest::keyClicks(QApplication::focusWidget(), arg);
        else if (what == QLatin1String("menu"))
            chooseFromMenu(w, arg);
        else if (what == QLatin1String("key")) {
            const QString name = arg.section(QLatin1Char('*'), 0, 0);
            const int times = qMax(1, arg.section(QLatin1Char('*'), 1).toInt());
            const int key = QKeySequence::fromString(name)[0].key();
            for (int i = 0; i < times; ++i) {
                QWidget *focus = QApplication::focusWidget();
                QWidget *to = focus && focus->window() == w.form.get() ? focus : w.form.get();
                // A held key: presses that repeat, and one release at the end.
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
                QApplication::sendEvent(to, &press);
            }
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(
                QApplication::focusWidget() ? QApplication::focusWidget() : w.form.get(), &release);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
    };
    w.activate();
    test::whenModalOpens(act, [&](QWidget &box) {
        if (&box == &w.help) {
            boxes << QStringLiteral("help");
            QTest::mouseClick(test::HelpControls(w.help).Button1, Qt::LeftButton);
        } else {
            boxes << QStringLiteral("box");
            QTest::keyClick(&box, Qt::Key_Return);
        }
    });
}

} // namespace

class FocusTest : public QObject
{
    Q_OBJECT
private slots:
    void mouseThenKeysNeverLoseTheGame_data();
    void mouseThenKeysNeverLoseTheGame();
    void spaceAndReturnPressOnlyAButtonTheKeyboardChose();
};

void FocusTest::mouseThenKeysNeverLoseTheGame_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("checked");   // rows checked in the game on the board
    QTest::addColumn<bool>("inPlay");   // the game goes on
    QTest::addColumn<bool>("photo");    // "Guardar foto de la partida" is offered
    QTest::addColumn<QString>("boxes"); // the boxes met, in order
    QTest::addColumn<int>("abandoned"); // games the record counts as left
    QTest::addColumn<QString>("focus"); // the control with the focus at the end
    QTest::addColumn<int>("pages");     // donation pages asked for

    QTest::newRow("click \"Comprobar\", then Return")
        << "guess click:Button1 key:Return" << 1 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("click \"Comprobar\", then Return held")
        << "guess click:Button1 key:Return*6" << 1 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("click \"Comprobar\", then Space")
        << "guess click:Button1 key:Space*3" << 1 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("click \"Comprobar\", then Tab onto \"Ayuda\" and Return")
        << "guess click:Button1 key:Tab key:Return" << 1 << true << false << "help" << 0
        << "Panel14" << 0;
    QTest::newRow("click a win, Return closes its box, Return again")
        << "code click:Button1 key:Return*3" << 1 << false << true << "box" << 0 << "Panel14" << 0;
    QTest::newRow("S at the start, then Return")
        << "peg key:S key:Return" << 0 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("\"Pista\" from the menu, then Return checks the hint")
        << "menu:hintAction key:Return" << 1 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("the symbols ticked from the menu by the mouse, then Return checks")
        << "guess menu:symbolsAction key:Return" << 1 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("the symbols ticked from the menu by the mouse, then Space")
        << "guess menu:symbolsAction key:Space*2" << 0 << true << false << "" << 0 << "Panel14"
        << 0;
    QTest::newRow("a peg dragged, Return on the incomplete row")
        << "peg key:Return*3" << 0 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("\"Ayuda\" clicked and closed, then Return checks")
        << "guess click:Button5 key:Return" << 1 << true << false << "help" << 0 << "Panel14" << 0;
    QTest::newRow("a name typed, Escape, then Return checks")
        << "guess click:Edit1 type:Ana key:Escape key:Return" << 1 << true << false << "" << 0
        << "Panel14" << 0;
    QTest::newRow("Tab to \"Reiniciar\", a click on \"Comprobar\", then Return")
        << "guess tab:Button2 click:Button1 key:Return" << 1 << true << false << "" << 0
        << "Panel14" << 0;
    QTest::newRow("Tab to \"Comprobar\", Return, then Return again")
        << "guess tab:Button1 key:Return*2" << 1 << true << false << "" << 0 << "Panel14" << 0;
    QTest::newRow("a photo saved by the keyboard, then Return")
        << "code click:Button1 tab:Button3 key:Return key:Return*2" << 1 << false << false << "box"
        << 0 << "Panel14" << 0;
    // The player's own choice still works from the keyboard, marked where it is.
    QTest::newRow("Tab to \"Reiniciar\", then Return restarts")
        << "guess click:Button1 tab:Button2 key:Return" << 0 << true << false << "" << 1
        << "Panel14" << 0;
    // "Donar" is a button like the others: taken by Tab alone, pressed by Return or Space.
    QTest::newRow("Tab to \"Donar\", then Return asks for the page")
        << "guess tab:Image1 key:Return" << 0 << true << false << "" << 0 << "Image1" << 1;
    QTest::newRow("Tab to \"Donar\", then Space asks for the page")
        << "guess tab:Image1 key:Space" << 0 << true << false << "" << 0 << "Image1" << 1;
    QTest::newRow("click \"Donar\", then Return checks")
        << "guess click:Image1 key:Return" << 1 << true << false << "" << 0 << "Panel14" << 1;
    QTest::newRow("Tab past \"Donar\" to \"Salir\", Shift+Tab back, then Return")
        << "guess tab:Button6 key:Backtab key:Return" << 0 << true << false << "" << 0 << "Image1"
        << 1;
}

void FocusTest::mouseThenKeysNeverLoseTheGame()
{
    QFETCH(QString, steps);
    QFETCH(int, checked);
    QFETCH(bool, inPlay);
    QFETCH(bool, photo);
    QFETCH(QString, boxes);
    QFETCH(int, abandoned);
    QFETCH(QString, focus);
    QFETCH(int, pages);

    PlayedWindow w;
    QStringList seen;
    for (const QString &step : steps.split(QLatin1Char(' ')))
        play(w, step, seen);

    QCOMPARE(checkedRows(w), checked);
    QCOMPARE(w.view().game().inPlay(), inPlay);
    QCOMPARE(w.ui().Button3->isVisible(), photo);
    QCOMPARE(seen.join(QLatin1Char(' ')), boxes);
    QCOMPARE(w.view().record().abandoned, abandoned);
    QCOMPARE(w.view().record().played(), abandoned + (inPlay ? 0 : 1));
    QCOMPARE(w.form->focusWidget(), w.named(focus));
    QCOMPARE(w.urls.opened.size(), pages);
    // A game that goes on still has its clock, from its first check.
    if (inPlay)
        QCOMPARE(w.ui().Timer1->isActive(), checked > 0);
}

void FocusTest::spaceAndReturnPressOnlyAButtonTheKeyboardChose()
{
    PlayedWindow w;
    dragRow(w, missingColours(w.code()));
    // A button that got the focus by other means than Tab (here by the program) takes neither
    // Space nor Return: Return checks the row, Space does nothing.
    w.ui().Button2->setFocus();
    w.key(Qt::Key_Space);
    QVERIFY(w.ui().Button1->isEnabled());
    QCOMPARE(checkedRows(w), 0);
    w.ui().Button2->setFocus();
    w.key(Qt::Key_Return);
    QCOMPARE(checkedRows(w), 1);
    // Tab chose it, and marked it: then it is the player's button, also after another window
    // was active for a while.
    w.tabTo(w.ui().Button2);
    QVERIFY(focusCuesShown(*w.ui().Button2));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.activate();
    QCOMPARE(QApplication::focusWidget(), w.ui().Button2);
    w.key(Qt::Key_Space);
    QCOMPARE(checkedRows(w), 0);
    QCOMPARE(w.view().record().abandoned, 1);
}

CROMADIX_WIDGET_TEST_MAIN(FocusTest)
#include "tst_focus.moc"
