#include "WindowFixture.h"

#include "ayuda.h"

#include <QLabel>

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
    void paletteTooltipNamesTheKeys();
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
    QCOMPARE(QApplication::focusWidget(), w.form->Panel14);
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
    QCOMPARE(w.form->controller().tirada, 1);
    QVERIFY(w.keyRow(1)->isHidden());
    w.keys(guess.mid(3).constData());
    QVERIFY(w.form->Button1->isEnabled());
    w.key(key);
    QCOMPARE(w.form->controller().tirada, 2);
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
    QCOMPARE(w.form->controller().tirada, 3);
    QVERIFY(w.form->controller().fin);
    QCOMPARE(row(w, 3), QString::fromLatin1(code));
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages[0].contains(QStringLiteral("Has necesitado 3 intentos")));
    QVERIFY(w.form->Button3->isVisible());
    QVERIFY(!w.form->Button1->isEnabled());
}

void KeyboardTest::wholeGameLostWithKeysAlone()
{
    ActiveWindow w;
    const QByteArray guess = missingColours(w.code()) + "R";
    for (int n = 1; n <= kRows; ++n)
        w.keys(guess.constData());
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages[0].contains(QStringLiteral("Fallaste %1 intentos").arg(kRows)));
    QVERIFY(w.form->Label2->isVisible());
    for (int n = 1; n <= kRows; ++n)
        QVERIFY(w.keyRow(n)->isVisible());
}

void KeyboardTest::keysFromAFocusedButtonReachTheBoardButSpaceStillPressesIt()
{
    ActiveWindow w;
    // At start the focus is on the first control of the Tab order that takes it.
    w.form->Button2->setFocus();
    w.keys("12");
    QCOMPARE(row(w, 1), QStringLiteral("12SS"));
    // Space on "Reiniciar" still restarts.
    w.form->Button2->setFocus();
    w.key(Qt::Key_Space);
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
    QCOMPARE(palette(w), QStringLiteral("12345678"));
    // And Tab still walks the designed order.
    w.form->Button2->setFocus();
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->Panel14);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->Edit1);
}

void KeyboardTest::nameBoxKeepsItsKeysUntilEscape()
{
    ActiveWindow w;
    w.form->Edit1->setFocus();
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_S, Qt::Key_Backspace, Qt::Key_3})
        w.key(k);
    w.key(Qt::Key_Return);
    w.key(Qt::Key_F1);
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("123"));
    QCOMPARE(row(w, 1), QStringLiteral("SSSS"));
    QVERIFY(!w.form->symbolsShown());
    w.key(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.form->Panel14);
    QCOMPARE(w.form->Edit1->text(), QStringLiteral("123"));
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

void KeyboardTest::paletteTooltipNamesTheKeys()
{
    Window w;
    const QString tip = w.form->Panel14->toolTip();
    for (const char *key : {"1 a 8", "Retroceso", "Intro", "F1", "S ", "P "})
        QVERIFY2(tip.contains(QLatin1String(key)), key);
}

CROMADIX_WIDGET_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
