// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegColour.h"
#include "WindowFixture.h"

#include "ayuda.h"

#include "BoardMenu.h"
#include "KeyTable.h"
#include "TPanel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolTip>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::Window;

namespace
{

// The code's colours turned one place: all four in the row, none in its place.
QByteArray turned(const QByteArray &code)
{
    return code.mid(1) + code.left(1);
}

// A peg as its palette number, S when empty.
QChar letter(TColor c)
{
    const auto at = std::find(kPalette.begin(), kPalette.end(), c);
    return at == kPalette.end() ? QLatin1Char('S') : QChar(u'1' + int(at - kPalette.begin()));
}

// The row in play as palette numbers, S for an empty hole.
QString row(Window &w, int n)
{
    QString s;
    for (int p = 1; p <= 4; ++p)
        s += letter(w.hole(n, p)->colour());
    return s;
}

QString palette(Window &w)
{
    QString s;
    for (int i = 1; i <= 8; ++i)
        s += letter(w.palettePeg(i)->colour());
    return s;
}

struct ActiveWindow : Window {
    ActiveWindow()
    {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window never became active");
    }
};

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    void digitsAndBackspaceMoveColours();
    void returnChecksOnlyAFullRow_data();
    void returnChecksOnlyAFullRow();
    void wholeGameWonWithKeysAlone();
    void wholeGameLostWithKeysAlone();
    void keysFromAFocusedButtonReachTheBoardButSpaceStillPressesIt();
    void nameBoxKeepsItsKeysUntilEscape();
    void f1OpensTheHelp();
    void keysWithControlOrAltAreNotOurs();
    void keyTableMatchesKeys_data();
    void keyTableMatchesKeys();
    void keyTableGivesTheTooltipTheListTheMenuAndTheHelp();
    void tooltipFitsTheWindow();
    void shiftF10OpensTheMenuBesideTheFocus();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void escapeClosesTheStatistics();
    void focusMarksShowOnceTheKeyboardIsUsed();
};

void KeyboardTest::digitsAndBackspaceMoveColours()
{
    ActiveWindow w;
    w.keys("52");
    QCOMPARE(row(w, 1), QStringLiteral("52SS"));
    QCOMPARE(palette(w), QStringLiteral("1S34S678"));
    // A digit whose slot is empty, or one beyond the palette, changes nothing.
    w.keys("5");
    w.key(Qt::Key_9);
    w.key(Qt::Key_0);
    QCOMPARE(row(w, 1), QStringLiteral("52SS"));
    w.keys("B");
    QCOMPARE(row(w, 1), QStringLiteral("5SSS"));
    QCOMPARE(palette(w), QStringLiteral("1234S678"));
    // The keypad's digits play as well.
    w.key(Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(row(w, 1), QStringLiteral("57SS"));
    // Keys give the palette the focus, where the keyboard plays.
    QCOMPARE(QApplication::focusWidget(), w.ui().Panel14);
    // Mouse and keys mix: a colour dragged back, then the key puts it in again.
    w.dragPeg(w.hole(1, 2), w.palettePeg(7));
    w.keys("7");
    QCOMPARE(row(w, 1), QStringLiteral("57SS"));
}

void KeyboardTest::returnChecksOnlyAFullRow_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

void KeyboardTest::returnChecksOnlyAFullRow()
{
    QFETCH(Qt::Key, key);
    ActiveWindow w;
    const QByteArray guess = missingColours(w.code());
    w.keys(guess.left(3).constData());
    w.key(key);
    QCOMPARE(w.view().game().tirada, 1);
    QVERIFY(w.keyRow(1)->isHidden());
    w.keys(guess.mid(3).constData());
    QVERIFY(w.ui().Button1->isEnabled());
    w.key(key);
    QCOMPARE(w.view().game().tirada, 2);
    QVERIFY(w.keyRow(1)->isVisible());
}

void KeyboardTest::wholeGameWonWithKeysAlone()
{
    ActiveWindow w;
    const QByteArray code = w.code();
    w.keys((missingColours(code) + "R").constData());
    w.keys((turned(code) + "R").constData());
    // A slip put right: the wrong third colour taken back before the rest.
    w.keys((code.left(2) + code.mid(3, 1) + "B" + code.mid(2) + "R").constData());
    QCOMPARE(w.view().game().tirada, 3);
    QVERIFY(w.view().game().fin);
    QCOMPARE(row(w, 3), QString::fromLatin1(code));
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages[0].contains(QStringLiteral("Has necesitado 3 intentos")));
    QVERIFY(w.ui().Button3->isVisible());
    QVERIFY(!w.ui().Button1->isEnabled());
}

void KeyboardTest::wholeGameLostWithKeysAlone()
{
    ActiveWindow w;
    const QByteArray guess = missingColours(w.code()) + "R";
    for (int n = 1; n <= kRows; ++n)
        w.keys(guess.constData());
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages[0].contains(QStringLiteral("Fallaste %1 intentos").arg(kRows)));
    QVERIFY(w.ui().Label2->isVisible());
    for (int n = 1; n <= kRows; ++n)
        QVERIFY(w.keyRow(n)->isVisible());
}

void KeyboardTest::keysFromAFocusedButtonReachTheBoardButSpaceStillPressesIt()
{
    ActiveWindow w;
    // At start the palette has the focus, where the keys play.
    QCOMPARE(QApplication::focusWidget(), w.ui().Panel14);
    w.tabTo(w.ui().Button2);
    w.keys("12");
    QCOMPARE(row(w, 1), QStringLiteral("12SS"));
    // Space on "Reiniciar", where Tab put the focus, still restarts.
    w.tabTo(w.ui().Button2);
    w.key(Qt::Key_Space);
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
    QCOMPARE(palette(w), QStringLiteral("12345678"));
    // And Tab still walks the designed order.
    w.tabTo(w.ui().Button2);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.ui().Panel14);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.ui().Edit1);
}

void KeyboardTest::nameBoxKeepsItsKeysUntilEscape()
{
    ActiveWindow w;
    w.ui().Edit1->setFocus();
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_S, Qt::Key_Backspace, Qt::Key_3})
        w.key(k);
    w.key(Qt::Key_Return);
    w.key(Qt::Key_F1);
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("123"));
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
    QVERIFY(!w.view().symbolsShown());
    w.key(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.ui().Panel14);
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("123"));
    w.keys("4");
    QCOMPARE(row(w, 1), QStringLiteral("4SSS"));
}

void KeyboardTest::f1OpensTheHelp()
{
    ActiveWindow w;
    Tfayuda help;
    w.form->setHelpWindow(&help);
    QCOMPARE(test::readBoxOpenedBy([&] { w.key(Qt::Key_F1); }).window, &help);
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
}

void KeyboardTest::keysWithControlOrAltAreNotOurs()
{
    ActiveWindow w;
    w.key(Qt::Key_1, Qt::ControlModifier);
    w.key(Qt::Key_2, Qt::AltModifier);
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
}

void KeyboardTest::keyTableMatchesKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("action"); // -1: none of ours
    QTest::addColumn<int>("position");
    const auto row = [](const char *name, int key, Qt::KeyboardModifiers mods, int action,
                        int position = 1) {
        QTest::newRow(name) << key << int(mods) << action << position;
    };
    row("1", Qt::Key_1, Qt::NoModifier, int(KeyAction::PlaceColour), 1);
    row("8", Qt::Key_8, Qt::NoModifier, int(KeyAction::PlaceColour), 8);
    row("keypad 5", Qt::Key_5, Qt::KeypadModifier, int(KeyAction::PlaceColour), 5);
    row("9", Qt::Key_9, Qt::NoModifier, -1);
    row("0", Qt::Key_0, Qt::NoModifier, -1);
    row("Backspace", Qt::Key_Backspace, Qt::NoModifier, int(KeyAction::TakeBack));
    row("Return", Qt::Key_Return, Qt::NoModifier, int(KeyAction::Check));
    row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, int(KeyAction::Check));
    row("P", Qt::Key_P, Qt::NoModifier, int(KeyAction::Hint));
    row("Shift+S", Qt::Key_S, Qt::ShiftModifier, int(KeyAction::ToggleSymbols));
    row("Ctrl+P", Qt::Key_P, Qt::ControlModifier, -1);
    row("F1", Qt::Key_F1, Qt::NoModifier, int(KeyAction::Help));
    row("Shift+F10", Qt::Key_F10, Qt::ShiftModifier, int(KeyAction::OpenMenu));
    row("F10 alone", Qt::Key_F10, Qt::NoModifier, -1);
    row("Ctrl+Shift+F10", Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier, -1);
}

void KeyboardTest::keyTableMatchesKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, action);
    QFETCH(int, position);
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    const std::optional<KeyMatch> match = matchKey(press);
    QCOMPARE(match ? int(match->action) : -1, action);
    if (match)
        QCOMPARE(match->position, position);
}

void KeyboardTest::keyTableGivesTheTooltipTheListTheMenuAndTheHelp()
{
    ActiveWindow w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    Tfayuda help;
    f.setHelpWindow(&help);
    const QString tip = ui.Panel14->toolTip();
    // "Teclado…" in the board's menu shows the same list.
    QAction *keysItem = f.findChild<QAction *>(QStringLiteral("keysAction"));
    QVERIFY(keysItem);
    QVERIFY(test::boardMenu(f).actions().contains(keysItem));
    const test::SeenBox list = test::readBoxOpenedBy([&] { keysItem->trigger(); });
    QCOMPARE(list.title, QStringLiteral("Teclado"));
    QVERIFY(list.text.contains(QStringLiteral("P pide una pista")));
    QVERIFY(list.text.contains(QStringLiteral("Retroceso devuelve la última ficha a la paleta")));
    for (const KeyBinding &k : keyTable()) {
        if (!hasKey(k))
            continue;
        QVERIFY2(tip.contains(keyLine(k)), qPrintable(keyLine(k)));
        QVERIFY2(list.text.contains(keyLine(k)), qPrintable(keyLine(k)));
        QVERIFY2(help.accessibleDescription().contains(keyLine(k)), qPrintable(keyLine(k)));
    }
    // Each key is an action of the window with the table's keys; those with an item are in the
    // board's menu, showing their keys beside them.
    for (const KeyBinding &k : keyTable()) {
        const QList<QKeySequence> keys = keySequences(k);
        for (int i = 0; i < keys.size(); ++i) {
            const bool range = k.first != k.last;
            const QString name =
                QLatin1String(k.objectName) + (range ? QString::number(i + 1) : QString());
            QAction *action = f.findChild<QAction *>(name);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
            QCOMPARE(action->shortcuts(), range ? QList<QKeySequence>{keys[i]} : keys);
            QCOMPARE(test::boardMenu(f).actions().contains(action), k.menuText != nullptr);
            if (k.menuText) {
                QCOMPARE(action->text(), k.menuText());
                QVERIFY(action->isShortcutVisibleInContextMenu());
            }
            if (!range)
                break;
        }
    }
    QCOMPARE(f.findChild<QAction *>(QStringLiteral("hintAction"))->text(), QStringLiteral("Pista"));
    QCOMPARE(keySequence(KeyAction::Hint), QKeySequence(Qt::Key_P));
    QCOMPARE(keySequence(KeyAction::Pause), QKeySequence(Qt::Key_F3));
    QCOMPARE(keySequence(KeyAction::ToggleSymbols), QKeySequence(Qt::Key_S));
}

void KeyboardTest::tooltipFitsTheWindow()
{
    Window w;
    const QString tip = w.ui().Panel14->toolTip();
    for (const QString &said :
         {QStringLiteral("1 a 8 ponen"),
          QStringLiteral("Retroceso devuelve la última ficha a la paleta"),
          QStringLiteral("Intro comprueba"), QStringLiteral("F1 abre la ayuda"),
          QStringLiteral("S muestra"), QStringLiteral("P pide una pista")})
        QVERIFY2(tip.contains(said), qPrintable(said));
    const QStringList lines = tip.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 3 && lines.size() <= 10, qPrintable(tip));
    // Measured as the tooltip draws it, with room for its frame.
    const QFontMetrics fm(QToolTip::font());
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    QVERIFY2(widest + 20 <= w.form->width(),
             qPrintable(QStringLiteral("%1 px of %2").arg(widest).arg(w.form->width())));
    QCOMPARE(w.form->width(), 596);
}

void KeyboardTest::shiftF10OpensTheMenuBesideTheFocus()
{
    ActiveWindow w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    w.keys("1");
    QMenu &menu = test::boardMenu(f).menu();
    QVERIFY(!menu.isVisible());
    w.key(Qt::Key_F10); // F10 alone is not ours
    QVERIFY(!menu.isVisible());
    w.key(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    // Beside the palette, which has the focus, not where the pointer happens to be.
    const QRect palette(ui.Panel14->mapToGlobal(QPoint(0, 0)), ui.Panel14->size());
    QVERIFY2(palette.contains(menu.geometry().topLeft()) ||
                 menu.geometry().intersects(palette.adjusted(-300, -400, 300, 400)),
             "the menu opened far from the palette");
    menu.close();
    QCOMPARE(row(w, 1), QStringLiteral("1SSS"));
    // Not in the name box, which keeps its keys.
    ui.Edit1->setFocus();
    w.key(Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(!menu.isVisible());
}

void KeyboardTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

void KeyboardTest::returnPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    ActiveWindow w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    Tfayuda help;
    f.setHelpWindow(&help);
    // On "Ayuda del juego": the help, not a check.
    w.keys(missingColours(w.code()).constData());
    QVERIFY(ui.Button1->isEnabled());
    w.tabTo(ui.Button5);
    QCOMPARE(test::readBoxOpenedBy([&] { w.key(key); }).window, &help);
    QCOMPARE(WindowView(f).game().tirada, 1);
    // The help closed, the focus is home again, on the palette.
    QCOMPARE(f.focusWidget(), ui.Panel14);
    // On "Reiniciar": a new game.
    w.tabTo(ui.Button2);
    w.key(key);
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
    // On the palette, as before: the row is checked.
    w.keys(missingColours(w.code()).constData());
    QCOMPARE(f.focusWidget(), ui.Panel14);
    w.key(key);
    QCOMPARE(WindowView(f).game().tirada, 2);
}

void KeyboardTest::escapeClosesTheStatistics()
{
    ActiveWindow w;
    const test::SeenBox seen = test::readBoxOpenedBy(
        [&] { test::choose(*w.form, "statisticsAction"); },
        [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            // A screen reader hears the figures as it opens: they are its description.
            const QString said = dialog->accessibleDescription();
            QVERIFY2(said.contains(QStringLiteral("Partidas jugadas: 0")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("Victorias por número de intentos: 1: 0")),
                     qPrintable(said));
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            QTRY_VERIFY(!dialog->isVisible());
        });
    QVERIFY(seen.seen);
}

void KeyboardTest::focusMarksShowOnceTheKeyboardIsUsed()
{
    ActiveWindow w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    // Before any key: the focused palette and button look as designed.
    ui.Panel14->setFocus();
    const QImage paletteAsDesigned = ui.Panel14->grab().toImage();
    ui.Button2->setFocus();
    const QImage buttonAsDesigned = ui.Button2->grab().toImage();
    ui.Edit1->setFocus();
    const QImage paletteUnfocused = ui.Panel14->grab().toImage();
    QCOMPARE(paletteAsDesigned, paletteUnfocused);

    // A key (Tab, which a control takes) shows the marks from then on.
    ui.Button2->setFocus();
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.Panel14);
    const QImage paletteMarked = ui.Panel14->grab().toImage();
    int changed = 0;
    for (int y = 0; y < paletteMarked.height(); ++y)
        for (int x = 0; x < paletteMarked.width(); ++x)
            changed += paletteMarked.pixel(x, y) != paletteUnfocused.pixel(x, y);
    // A frame of 2 px all round the palette, not a tint of a few pixels.
    const int frame = 2 * TPanel::kFocusMarkWidth * (ui.Panel14->width() + ui.Panel14->height());
    QVERIFY2(changed >= frame * 3 / 4, qPrintable(QString::number(changed)));
    // Only the margin around the pegs: every peg looks as before.
    for (int i = 1; i <= 8; ++i) {
        const QRect peg = w.palettePeg(i)->geometry();
        QCOMPARE(paletteMarked.copy(peg), paletteUnfocused.copy(peg));
    }

    ui.Button2->setFocus();
    const QImage buttonMarked = ui.Button2->grab().toImage();
    int buttonChanged = 0;
    for (int y = 0; y < buttonMarked.height(); ++y)
        for (int x = 0; x < buttonMarked.width(); ++x)
            buttonChanged += buttonMarked.pixel(x, y) != buttonAsDesigned.pixel(x, y);
    // More than a one-pixel tint round the edge: a dotted frame 2 px wide.
    QVERIFY2(buttonChanged >= ui.Button2->width() + ui.Button2->height(),
             qPrintable(QString::number(buttonChanged)));
}

CROMADIX_WIDGET_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
