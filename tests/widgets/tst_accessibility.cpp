// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "Announcer.h"
#include "BoardAccessibility.h"
#include "BoardMenu.h"
#include "HelpControls.h"
#include "HelpTexts.h"
#include "KeyTable.h"
#include "ScrollWindow.h"
#include "ayuda.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <functional>
#include <vector>

using namespace cromadix;
using cromadix::test::Window;

namespace
{

QAccessibleInterface *accessible(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}
QString nameOf(QObject *o)
{
    return accessible(o)->text(QAccessible::Name);
}
QString descriptionOf(QObject *o)
{
    return accessible(o)->text(QAccessible::Description);
}
// The notification that appeared last.
Announcer *latest(TForm1 &f)
{
    Announcer *last = nullptr;
    for (Announcer *announcer : f.findChildren<Announcer *>())
        if (!announcer->isHidden() && (!last || announcer->order() > last->order()))
            last = announcer;
    return last;
}

// What the window last said to a screen reader: that notification's name.
QString heard(TForm1 &f)
{
    Announcer *last = latest(f);
    return last ? nameOf(last) : QStringLiteral("(nothing said)");
}

// Counts the times a widget is shown to a screen reader, which is when Orca speaks a
// notification.
struct ShowCounter : QObject {
    int shown = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        shown += e->type() == QEvent::Show;
        return false;
    }
};

// Every announcement in the order it appears, each with the number of end-of-game boxes opened
// before it.
struct HeardLog : QObject {
    HeardLog(TForm1 &f, const QStringList &boxes) : boxes_(boxes)
    {
        for (Announcer *announcer : f.findChildren<Announcer *>())
            announcer->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            said << std::make_pair(nameOf(o), boxes_.size());
        return false;
    }
    QList<std::pair<QString, qsizetype>> said;

private:
    const QStringList &boxes_;
};

// Guesses made of the code's own colours, to give each score: exact and near counts.
QByteArray guessFor(const QByteArray &code, const char *pattern)
{
    // pattern: for each place, the code's place to take the colour from (1..4), or 'x' for a
    // colour that is not in the code.
    QByteArray others;
    for (char c = '1'; c <= '8'; ++c)
        if (!code.contains(c))
            others += c;
    QByteArray guess;
    int other = 0;
    for (int i = 0; i < 4; ++i)
        guess += pattern[i] == 'x' ? others[other++] : code[pattern[i] - '1'];
    return guess;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void pegsNamedByPlaceAndColour();
    void panelsLabelsAndButtonsNamedAndRoled();
    void keyRowsNameTheirScore_data();
    void keyRowsNameTheirScore();
    void movesAreHeardAsTheyHappen();
    void checksWinsAndLossesAreHeard();
    void clockAndNewGameAreHeard();
    void announcementsAreNotificationsThatAppearAfreshAndDrawNothing();
    void theFocusIsInOneNamedActiveFrameInBothForms();
    void whatCannotBeDoneAndHintsAreHeard();
    void theMenuIsHeardOpeningWithEachItemsKeyAndTick();
    void donarIsAButtonTheKeyboardReachesAndPresses();
    void theHelpIsReadLineByLineOverItsPicture();
};

void AccessibilityTest::pegsNamedByPlaceAndColour()
{
    Window w;
    QCOMPARE(nameOf(w.hole(1, 2)), QStringLiteral("Fila 1, posición 2: vacío"));
    QCOMPARE(nameOf(w.hole(kRows, 4)), QStringLiteral("Fila %1, posición 4: vacío").arg(kRows));
    QCOMPARE(accessible(w.hole(1, 2))->role(), QAccessible::Graphic);
    const char *colours[] = {"rojo",     "verde lima", "azul",   "fucsia",
                             "amarillo", "naranja",    "marrón", "negro"};
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(nameOf(w.palettePeg(i)), QStringLiteral("Paleta, posición %1: %2")
                                              .arg(i)
                                              .arg(QString::fromUtf8(colours[i - 1])));
    w.dragPeg(w.palettePeg(7), w.hole(1, 3));
    QCOMPARE(nameOf(w.hole(1, 3)), QStringLiteral("Fila 1, posición 3: marrón"));
    QCOMPARE(nameOf(w.palettePeg(7)), QStringLiteral("Paleta, posición 7: vacío"));
    auto *secret = static_cast<TShape *>(&w.ui().Panel15->child(1));
    QCOMPARE(nameOf(secret), QStringLiteral("Combinación secreta, posición 2: oculta"));
    auto *key = static_cast<TShape *>(findByTag(*w.keyRow(3), 2));
    QCOMPARE(nameOf(key), QStringLiteral("Fila 3, pista 2: sin pista"));
    QCOMPARE(accessible(key)->role(), QAccessible::Graphic);
}

void AccessibilityTest::panelsLabelsAndButtonsNamedAndRoled()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QCOMPARE(nameOf(w.row(3)), QStringLiteral("Fila 3"));
    QCOMPARE(accessible(w.row(3))->role(), QAccessible::Grouping);
    QVERIFY(accessible(w.row(3))->state().invisible);
    QVERIFY(!accessible(w.row(1))->state().invisible);
    QCOMPARE(nameOf(ui.Panel1), QStringLiteral("Tablero"));
    QCOMPARE(nameOf(ui.Panel16), QStringLiteral("Pistas"));
    QCOMPARE(nameOf(ui.Panel14), QStringLiteral("Paleta"));
    QVERIFY(accessible(ui.Panel14)->state().focusable);
    // Until the first move the palette tells its keys, in short.
    QVERIFY(descriptionOf(ui.Panel14).contains(QStringLiteral("Intro comprueba")));
    QCOMPARE(nameOf(ui.Panel15), QStringLiteral("Combinación secreta: oculta"));
    QCOMPARE(nameOf(ui.Label3), QStringLiteral("Tiempo: sin empezar"));
    QCOMPARE(nameOf(ui.Edit1), QStringLiteral("Nombre del jugador"));
    QCOMPARE(nameOf(ui.Edit1->rightButton()), QStringLiteral("Borrar el nombre"));
    QCOMPARE(nameOf(ui.Image1), QStringLiteral("Donar"));

    const struct {
        QWidget *button;
        const char *name;
        const char *description;
    } buttons[] = {
        {ui.Button1, "Comprobar", "Comprueba la fila en juego (Intro)"},
        {ui.Button2, "Reiniciar", "Empieza una partida nueva"},
        {ui.Button3, "Guardar foto de la partida", "Guarda una foto del tablero ganado"},
        {ui.Button4, "Abrir carpeta de fotos", "Abre la carpeta de las fotos"},
        {ui.Button5, "Ayuda del juego", "Abre la ayuda del juego (F1)"},
        {ui.Button6, "Salir", "Cierra el juego"},
        {ui.Image1, "Donar", "Abre la página de donativos en el navegador"},
    };
    for (const auto &b : buttons) {
        QCOMPARE(nameOf(b.button), QString::fromUtf8(b.name));
        QCOMPARE(descriptionOf(b.button), QString::fromUtf8(b.description));
        QCOMPARE(accessible(b.button)->role(), QAccessible::Button);
    }
    QVERIFY(accessible(ui.Button1)->state().disabled);
    QVERIFY(accessible(ui.Button3)->state().invisible);
}

void AccessibilityTest::keyRowsNameTheirScore_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << QByteArray("xxxx") << "Pistas de la fila 1: ninguna";
    QTest::newRow("one green") << QByteArray("1xxx") << "Pistas de la fila 1: 1 verde";
    QTest::newRow("one black") << QByteArray("x1xx") << "Pistas de la fila 1: 1 negra";
    QTest::newRow("two greens, one black")
        << QByteArray("12x3") << "Pistas de la fila 1: 2 verdes, 1 negra";
    QTest::newRow("one green, two blacks")
        << QByteArray("1x42") << "Pistas de la fila 1: 1 verde, 2 negras";
    QTest::newRow("four blacks") << QByteArray("2341") << "Pistas de la fila 1: 4 negras";
}

void AccessibilityTest::keyRowsNameTheirScore()
{
    QFETCH(QByteArray, pattern);
    QFETCH(QString, name);
    Window w;
    w.fillRow(guessFor(w.code(), pattern.constData()).constData());
    w.click(w.ui().Button1);
    QCOMPARE(nameOf(w.keyRow(1)), name);
    QCOMPARE(accessible(w.keyRow(1))->role(), QAccessible::Grouping);
    QVERIFY(!accessible(w.keyRow(1))->state().invisible);
}

void AccessibilityTest::movesAreHeardAsTheyHappen()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    w.keys("3");
    QCOMPARE(nameOf(w.hole(1, 1)), QStringLiteral("Fila 1, posición 1: azul"));
    QCOMPARE(nameOf(w.palettePeg(3)), QStringLiteral("Paleta, posición 3: vacío"));
    // The move is said at once, and the focus stays where the keyboard plays, the palette.
    QCOMPARE(heard(f), QStringLiteral("Fila 1, posición 1: azul"));
    QVERIFY(accessible(ui.Panel14)->state().focused);

    // A mouse move between holes: both holes are announced.
    w.dragPeg(w.hole(1, 1), w.hole(1, 3));
    QCOMPARE(heard(f), QStringLiteral("Fila 1, posición 1: vacío. Fila 1, posición 3: azul"));
    // A refused key announces nothing new.
    w.keys("3");
    QCOMPARE(heard(f), QStringLiteral("Fila 1, posición 1: vacío. Fila 1, posición 3: azul"));
    w.keys("B");
    QCOMPARE(heard(f), QStringLiteral("Fila 1, posición 3: vacío"));

    // The fourth colour enables "Comprobar", and its state says so.
    QVERIFY(accessible(ui.Button1)->state().disabled);
    w.keys("1254");
    QVERIFY(!accessible(ui.Button1)->state().disabled);
    w.keys("B");
    QVERIFY(accessible(ui.Button1)->state().disabled);
}

void AccessibilityTest::checksWinsAndLossesAreHeard()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QByteArray code = w.code();
    w.fillRow(guessFor(code, "x1xx").constData());
    QVERIFY(accessible(w.keyRow(1))->state().invisible);
    QVERIFY(!accessible(w.row(1))->state().disabled);
    w.click(ui.Button1);
    QVERIFY(!accessible(w.keyRow(1))->state().invisible);
    QVERIFY(accessible(w.row(1))->state().disabled); // played
    QVERIFY(!accessible(w.row(2))->state().invisible);
    QCOMPARE(heard(f), QStringLiteral("Fila 1: 1 negra. Fila 2 en juego"));

    // The win: as its box opens, the row's keys (the box is read by the screen reader itself);
    // after it, the code, never the box's text again.
    QVERIFY(accessible(ui.Label2)->state().invisible);
    w.fillRow(code.constData());
    HeardLog log(f, w.messages);
    w.click(ui.Button1);
    QString colours;
    const char *names[] = {"rojo",     "verde lima", "azul",   "fucsia",
                           "amarillo", "naranja",    "marrón", "negro"};
    for (char c : code)
        colours += (colours.isEmpty() ? "" : ", ") + QString::fromUtf8(names[c - '1']);
    QCOMPARE(nameOf(ui.Panel15), QStringLiteral("Combinación secreta: ") + colours);
    QVERIFY(!accessible(ui.Label2)->state().invisible);
    QVERIFY(nameOf(ui.Label2).contains(QStringLiteral("¡¡¡ ENHORABUENA !!! ")));
    QVERIFY(!nameOf(ui.Label2).contains(QLatin1Char('\n')));
    QCOMPARE(descriptionOf(ui.Label2), QStringLiteral("Resultado de la partida"));
    QVERIFY(!accessible(ui.Button3)->state().invisible);
    QCOMPARE(w.messages.size(), 1);
    QVERIFY(w.messages.front().contains(QStringLiteral("LO CONSEGUISTE")));
    const QList<std::pair<QString, qsizetype>> won{
        {QStringLiteral("Fila 2: 4 verdes"), 0},
        {QStringLiteral("Combinación secreta: ") + colours, 1}};
    QCOMPARE(log.said, won);

    // A loss is announced the same way.
    Window lost;
    const QByteArray miss = guessFor(lost.code(), "xxxx");
    for (int n = 1; n < kRows; ++n) {
        lost.fillRow(miss.constData());
        lost.click(lost.ui().Button1);
    }
    lost.fillRow(miss.constData());
    HeardLog lostLog(*lost.form, lost.messages);
    lost.click(lost.ui().Button1);
    QCOMPARE(lostLog.said.size(), 2);
    QCOMPARE(lostLog.said[0],
             std::make_pair(QStringLiteral("Fila %1: ninguna").arg(kRows), qsizetype(0)));
    QVERIFY2(lostLog.said[1].first.startsWith(QStringLiteral("Combinación secreta: ")),
             qPrintable(lostLog.said[1].first));
    QVERIFY(!lostLog.said[1].first.contains(QStringLiteral("Fallaste")));
    QCOMPARE(lostLog.said[1].second, 1);
    QCOMPARE(lost.view().lastAnnouncement(), lostLog.said[1].first);
}

void AccessibilityTest::whatCannotBeDoneAndHintsAreHeard()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const QString keysShort =
        QStringLiteral("1 a 8 colocan, Intro comprueba, P pista, F1 ayuda, Mayús+F10 menú");
    // Until the game's first move the palette tells how to play by keys, in one short sentence;
    // the whole list stays its tooltip.
    QCOMPARE(descriptionOf(ui.Panel14), keysShort);
    QVERIFY(ui.Panel14->toolTip().contains(QStringLiteral("Retroceso")));
    const struct {
        const char *typed;
        const char *heard;
    } steps[] = {
        {"R", "Faltan 4 fichas"},
        {"B", "La fila 1 está vacía"},
        {"12", "Fila 1, posición 2: verde lima"},
        {"R", "Faltan 2 fichas"},
        {"3R", "Falta 1 ficha"},
        {"BBB", "Fila 1, posición 1: vacío"},
        {"B", "La fila 1 está vacía"},
    };
    for (const auto &step : steps) {
        w.keys(step.typed);
        QCOMPARE(heard(f), QString::fromUtf8(step.heard));
    }
    // Told once: after the first move, nothing in front of the next one.
    QCOMPARE(descriptionOf(ui.Panel14), QString());
    // A hint: its colours in one sentence, read from the row it filled.
    w.key(Qt::Key_P);
    QStringList colours;
    for (int p = 1; p <= kCodeLength; ++p)
        colours << nameOf(w.hole(1, p)).section(QStringLiteral(": "), 1);
    QCOMPARE(heard(f), QStringLiteral("Pista: ") + colours.join(QStringLiteral(", ")));
    QVERIFY(!colours.contains(QStringLiteral("vacío")));
    // A new game tells the keys again, once.
    w.click(ui.Button2);
    QCOMPARE(descriptionOf(ui.Panel14), keysShort);
}

void AccessibilityTest::clockAndNewGameAreHeard()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    qint64 steady = 0;
    w.steady = [&steady] { return steady; };
    w.fillRow(guessFor(w.code(), "xxxx").constData());
    w.click(ui.Button1);
    steady += 65'000;
    ui.tick();
    QCOMPARE(nameOf(ui.Label3), QStringLiteral("Tiempo: 0:01:05"));
    w.click(ui.Button2);
    QCOMPARE(nameOf(ui.Label3), QStringLiteral("Tiempo: sin empezar"));
    QCOMPARE(nameOf(w.keyRow(1)), QStringLiteral("Pistas de la fila 1: ninguna"));
    QVERIFY(accessible(w.keyRow(1))->state().invisible);
    QCOMPARE(heard(f), QStringLiteral("Partida nueva. Fila 1 en juego"));
}

void AccessibilityTest::announcementsAreNotificationsThatAppearAfreshAndDrawNothing()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QList<Announcer *> announcers = f.findChildren<Announcer *>();
    QVERIFY(announcers.size() > 1);
    ShowCounter shows;
    for (Announcer *announcer : announcers) {
        QCOMPARE(accessible(announcer)->role(), QAccessible::Notification);
        // Before anything is said: hidden, so the start says nothing and the window is as
        // designed.
        QVERIFY(announcer->isHidden());
        announcer->installEventFilter(&shows);
    }
    ui.Button2->setFocus();
    // The same text twice (the symbols on, off, on) is shown, so spoken, each time; each text on
    // another notification than the one before, as Orca drops an appearance of an object whose
    // newer one waits in its queue. More steps than announcers: the ring comes round.
    struct Step {
        std::function<void()> act;
        const char *said;
    };
    std::vector<Step> steps;
    for (int round = 0; round < 12; ++round) {
        steps.push_back({[&] { test::chooseSymbols(f, true); }, "Símbolos activados"});
        steps.push_back({[&] { test::chooseSymbols(f, false); }, "Símbolos desactivados"});
        steps.push_back({[&] { test::chooseSymbols(f, true); }, "Símbolos activados"});
    }
    steps.push_back(
        {[&] { w.dragPeg(w.palettePeg(2), w.hole(1, 2)); }, "Fila 1, posición 2: verde lima"});
    int n = 0;
    Announcer *before = nullptr;
    for (const Step &step : steps) {
        step.act();
        QCOMPARE(heard(f), QString::fromUtf8(step.said));
        QCOMPARE(shows.shown, ++n);
        Announcer *now = latest(f);
        QVERIFY(now && now != before);
        before = now;
        QVERIFY(!accessible(now)->state().invisible);
        QCOMPARE(now->size(), QSize(0, 0));
        // Said without taking the focus from where the player left it.
        QCOMPARE(f.focusWidget(), ui.Button2);
    }
    test::chooseSymbols(f, false);
}

// The window a screen reader takes a control to be in, as Orca finds it: the nearest ancestor
// that is a frame or a dialog, or else the one just below the application.
QAccessibleInterface *topLevelOf(QObject *control)
{
    QAccessibleInterface *at = accessible(control);
    while (at->parent() && at->parent()->role() != QAccessible::Application &&
           at->role() != QAccessible::Window && at->role() != QAccessible::Dialog)
        at = at->parent();
    return at;
}

void AccessibilityTest::theFocusIsInOneNamedActiveFrameInBothForms()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QString title = f.windowTitle();
    QVERIFY(title.startsWith(QStringLiteral("Cromadix")));
    // Each form as the player would meet it: shown, active, a button with the focus.
    const auto check = [&](QWidget &top, const char *form) {
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        ui.Button2->setFocus();
        const QList<QWidget *> controls{ui.Button2, ui.Button6, ui.Edit1, ui.Panel14};
        for (QWidget *control : controls) {
            QAccessibleInterface *frame = topLevelOf(control);
            QVERIFY2(frame->object() == &top, form);
            QCOMPARE(frame->role(), QAccessible::Window);
            QCOMPARE(frame->text(QAccessible::Name), title);
            QVERIFY2(frame->state().active, form);
        }
        // One frame: inside it, nothing else claims to be a window, nor bears its name.
        for (QAccessibleInterface *at = accessible(ui.Button2)->parent(); at->object() != &top;
             at = at->parent()) {
            QVERIFY2(at->role() != QAccessible::Window, form);
            QVERIFY2(at->text(QAccessible::Name) != title, form);
        }
    };
    check(f, "as designed");
    {
        ScrollWindow frame(f);
        check(frame, "scrolled");
        // A new name reaches the scrolled frame's title, and so the screen reader.
        QTest::keyClicks(ui.Edit1, QStringLiteral("Ana"));
        QCOMPARE(accessible(&frame)->text(QAccessible::Name), f.windowTitle());
        QVERIFY(f.windowTitle() != title);
    }
    // Given back, the window is its own frame again.
    QCOMPARE(accessible(&f)->role(), QAccessible::Window);
    QCOMPARE(accessible(&f)->text(QAccessible::Name), f.windowTitle());
}

void AccessibilityTest::donarIsAButtonTheKeyboardReachesAndPresses()
{
    Window w;
    const test::FormControls ui(*w.form);
    w.activate();
    w.keys("1234");
    const QImage asDesigned = ui.Image1->grab().toImage();
    // A click asks for the page and leaves the focus where the keys play.
    w.click(ui.Image1);
    QCOMPARE(QApplication::focusWidget(), ui.Panel14);
    QCOMPARE(ui.Image1->grab().toImage(), asDesigned);

    // Tab reaches it between "Ayuda del juego" and "Salir", a focused push button named "Donar".
    w.tabTo(ui.Button5);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.Image1);
    QAccessibleInterface *donar = accessible(ui.Image1);
    QCOMPARE(donar->role(), QAccessible::Button);
    QVERIFY(donar->state().focusable && donar->state().focused);
    // Marked as the other buttons are: a dotted frame, not a tint of a few pixels.
    const QImage marked = ui.Image1->grab().toImage();
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            changed += marked.pixel(x, y) != asDesigned.pixel(x, y);
    QVERIFY2(changed >= ui.Image1->width() + ui.Image1->height(),
             qPrintable(QString::number(changed)));

    // Return and Space press it there, as does a screen reader's press; the row is not checked.
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Space);
    QVERIFY(donar->actionInterface());
    // (Qt presses it as a click drawn out over a moment.)
    donar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(w.urls.opened, QList<QUrl>(4, donationUrl()));
    QCOMPARE(w.view().game().tirada, 1);
    QCOMPARE(QApplication::focusWidget(), ui.Image1);
    w.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.Button6);
    QCOMPARE(ui.Image1->grab().toImage(), asDesigned);
}

void AccessibilityTest::theHelpIsReadLineByLineOverItsPicture()
{
    Window w;
    Tfayuda help;
    w.form->setHelpWindow(&help);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const test::HelpControls c(help);

    // Under the dialog, the picture holds the lines as text, top to bottom, each in a band of
    // its own within the picture, none hidden.
    QAccessibleInterface *picture = accessible(c.Image1);
    QCOMPARE(picture->parent()->object(), &help);
    QStringList lines;
    int below = picture->rect().top();
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface *line = picture->child(i);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QVERIFY(!line->state().invisible);
        QVERIFY(picture->rect().contains(line->rect()));
        QVERIFY2(line->rect().top() >= below, qPrintable(line->text(QAccessible::Name)));
        below = line->rect().bottom() + 1;
        lines << line->text(QAccessible::Name);
    }
    QCOMPARE(lines.size(), c.lines.size());
    // The title, the rules a sentence a line, then the keys a key a line: all of it, once.
    QCOMPARE(lines.first(), QStringLiteral("Reglas del juego"));
    for (const char *line : {"Las pistas no dicen qué fichas son, solo cuántas.", "Teclado:",
                             "Retroceso devuelve la última ficha a la paleta", "P pide una pista"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(lines.join(u'|')));
    QCOMPARE(lines.mid(1).join(u' '),
             texts::helpRules(kRows) + u' ' + keysText().replace(u'\n', u' '));

    // The lines draw nothing: the window looks the same without them.
    const QImage withLines = help.grab().toImage();
    for (QLabel *line : c.lines)
        line->hide();
    QCOMPARE(help.grab().toImage(), withLines);
}

CROMADIX_WIDGET_TEST_MAIN(AccessibilityTest)
void AccessibilityTest::theMenuIsHeardOpeningWithEachItemsKeyAndTick()
{
    Window w;
    TForm1 &f = *w.form;
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QMenu &menu = test::boardMenu(f).menu();
    QTest::keyClick(&f, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    // It opens as a menu with the focus on its first item, which a screen reader reads as the
    // menu opens: the symbols, with the key S and unticked.
    QAccessibleInterface *popup = accessible(&menu);
    QCOMPARE(popup->role(), QAccessible::PopupMenu);
    QAction *symbols = f.findChild<QAction *>(QStringLiteral("symbolsAction"));
    // The active item is the one Qt tells a screen reader has the focus (offscreen, no event
    // reaches a test: Qt sends none while no screen reader listens).
    QCOMPARE(menu.activeAction(), symbols);
    QCOMPARE(keySequence(KeyAction::Hint).toString(), QStringLiteral("P"));
    // Every item of the table by its name and its key, as AT-SPI hands it on ("mnemonic;path;
    // accelerator"); the symbols' tick as a state that can be set, and set.
    for (const KeyBinding &k : keyTable()) {
        if (!k.menuText)
            continue;
        QAction *action = f.findChild<QAction *>(QLatin1String(k.objectName));
        const int index = int(menu.actions().indexOf(action));
        QVERIFY2(index >= 0, k.objectName);
        QAccessibleInterface *item = popup->child(index);
        // An item with a tick is a check box, whose tick a screen reader says on or off.
        QCOMPARE(item->role(), k.checkable ? QAccessible::CheckBox : QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Name), k.menuText());
        QCOMPARE(item->state().checkable, k.checkable);
        QAccessibleActionInterface *act = item->actionInterface();
        QVERIFY(act);
        const QStringList bindings =
            act->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        if (hasKey(k)) {
            const QKeySequence key = keySequence(k.action);
            QCOMPARE(item->text(QAccessible::Accelerator), key.toString(QKeySequence::NativeText));
            QCOMPARE(bindings, QStringList{QStringLiteral(";;") + key.toString()});
        } else {
            QCOMPARE(bindings, QStringList());
        }
    }
    QAccessibleInterface *symbolsItem = popup->child(int(menu.actions().indexOf(symbols)));
    QVERIFY(symbolsItem->state().focused);
    QVERIFY(!symbolsItem->state().checked);
    // Ticked from the menu: the next time it opens, the item says so.
    QTest::keyClick(&menu, Qt::Key_Return);
    QTRY_VERIFY(!menu.isVisible());
    QVERIFY(symbols->isChecked());
    w.activate();
    QTest::keyClick(&f, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(symbolsItem->state().checked);
    menu.close();
}

#include "tst_accessibility.moc"
