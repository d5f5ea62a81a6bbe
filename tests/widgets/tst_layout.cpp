// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegColour.h"
#include "WindowFixture.h"

#include "DesignedBoard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace cromadix;
using cromadix::test::Window;
namespace designed = cromadix::test::designed;

namespace
{

// Takes a point in the window's logical pixels and reads the device pixel at its middle, so the
// tests hold on a scaled screen too. With a ratio of 2, x = 16 reads column 16 * 2 + 1 = 33,
// inside the pair 32 and 33; with a ratio of 1 it reads column 16 itself.
QColor pixelAt(const QImage &image, QPoint p)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(int(p.x() * dpr + dpr / 2), int(p.y() * dpr + dpr / 2));
}

// Builds the colour channel by channel, so that a palette entry can be compared with what
// pixelAt() reads from a grabbed image.
QColor qcolor(TColor c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Rows as the window lists them: (row panel, tag, first hole), (key-row panel, tag, first key).
struct Listed {
    // The number in the panel's object name: 2 stands for "Panel2".
    int panel;
    int tag;
    // The four shapes of a row are numbered in sequence from here, so a row starting at 5 holds
    // Shape5 to Shape8.
    int firstShape;
};
// The index is the child's place in Panel1, not the row's number in play: the second child carries
// tag 12. The last two places break the falling run, with tag 2 before tag 3.
const Listed kBoard[designed::kRows] = {{2, 1, 1},   {3, 12, 5},  {4, 11, 9},  {5, 10, 13},
                                        {6, 9, 17},  {7, 8, 21},  {8, 7, 25},  {9, 6, 29},
                                        {10, 5, 33}, {11, 4, 37}, {12, 2, 41}, {13, 3, 45}};
// Not the same order of tags as kBoard: here the last two places hold tag 3 and then tag 2.
// Neither table can be worked out from the other. The shapes run from 61 to 108, after the board's
// 1 to 48, the palette's 49 to 56 and the secret row's 57 to 60.
const Listed kKeyColumn[designed::kRows] = {{17, 1, 61}, {18, 12, 65}, {19, 11, 69}, {20, 10, 73},
                                            {21, 9, 77}, {22, 8, 81},  {23, 7, 85},  {24, 6, 89},
                                            {25, 5, 93}, {26, 4, 97},  {27, 3, 101}, {28, 2, 105}};

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test, so building the window is paid for once and
    // not for each data row.
    void initTestCase() { window = std::make_unique<Window>(); }
    void cleanupTestCase() { window.reset(); }

    void windowAsDesigned();
    void controlsOnTheWindow_data();
    void controlsOnTheWindow();
    void labelsSizedToTheirText();
    void childrenListedInTheDesignedOrder();
    void pegsInTheirPlaces();
    void shownRowsStandAtTheirDesignedPlaces();
    void fontsAndCaptions_data();
    void fontsAndCaptions();
    void noShownControlsOverlap();
    void pegsDrawnAsDesigned();
    void focusOrderSkipsHiddenAndDisabled();
    void resizingMovesNothing();

private:
    // Shared by the tests that leave the controls as they find them. Those that show rows or
    // controls, or resize the form, build a Window of their own, so that the start state checked
    // here doesn't depend on which tests ran before.
    std::unique_ptr<Window> window;
};

void LayoutTest::windowAsDesigned()
{
    TForm1 &f = *window->form;
    const test::FormControls ui(f);
    QCOMPARE(f.size(), QSize(596, 724));
    QCOMPARE(f.pos(), QPoint(433, 107));
    QCOMPARE(f.windowTitle(), QStringLiteral("Cromadix"));
    QVERIFY(!f.windowIcon().isNull());
    QVERIFY(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(ui.Timer1->interval(), 1000);
    // True only while no earlier test has started the timer on the shared window.
    QVERIFY(!ui.Timer1->isActive());
}

// Positions are relative to the form. Some edges line up across controls: Panel14 ends at 505 + 41
// = 546, as do Button1 and Button2 at 487 + 59, and Panel1 and Panel16 both end at 489.
void LayoutTest::controlsOnTheWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Label2") << "Label2" << QRect(371, 129, 217, 184);
    QTest::newRow("Image1") << "Image1" << QRect(291, 552, 152, 80);
    QTest::newRow("Button1") << "Button1" << QRect(371, 487, 114, 59);
    QTest::newRow("Panel1") << "Panel1" << QRect(8, 9, 201, 480);
    QTest::newRow("Button2") << "Button2" << QRect(496, 487, 92, 59);
    QTest::newRow("Panel14") << "Panel14" << QRect(8, 505, 349, 41);
    QTest::newRow("Panel15") << "Panel15" << QRect(387, 60, 172, 40);
    QTest::newRow("Panel16") << "Panel16" << QRect(220, 8, 137, 481);
    QTest::newRow("Edit1") << "Edit1" << QRect(384, 7, 179, 21);
    QTest::newRow("Button4") << "Button4" << QRect(371, 381, 217, 43);
    QTest::newRow("Button5") << "Button5" << QRect(371, 334, 217, 43);
    QTest::newRow("Button6") << "Button6" << QRect(502, 651, 86, 65);
    QTest::newRow("Button3") << "Button3" << QRect(371, 432, 217, 47);
}

void LayoutTest::controlsOnTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget *w = window->named(name);
    QVERIFY(w);
    // The parent comes first because geometry() is relative to it: the right numbers inside
    // another panel would be the wrong place.
    QCOMPARE(w->parentWidget(), window->form.get());
    QCOMPARE(w->geometry(), geometry);
}

void LayoutTest::labelsSizedToTheirText()
{
    TForm1 &f = *window->form;
    const test::FormControls ui(f);
    // The heading takes its text's size, one design line high. The designed 134 pixels held the
    // caption in the designer's Tahoma Bold; Wine's is 3 pixels wider, and the heading grows with
    // it so that the final "a" is whole.
    QCOMPARE(ui.Label1->geometry(), QRect(405, 42, 137, 16));
    // The donation text: one paragraph of five lines of 14 pixels, as designed.
    QCOMPARE(ui.JvLinkLabel1->geometry(), QRect(16, 552, 248, 70));
    QCOMPARE(ui.JvLinkLabel1->lines().size(), 5);
    // The clock grows to the right of 405.
    QCOMPARE(ui.Label3->pos(), QPoint(405, 106));
}

void LayoutTest::childrenListedInTheDesignedOrder()
{
    TForm1 &f = *window->form;
    const test::FormControls ui(f);
    QCOMPARE(ui.Panel1->childCount(), designed::kRows);
    QCOMPARE(ui.Panel16->childCount(), designed::kRows);
    for (int place = 0; place < designed::kRows; ++place) {
        // Children are fetched by their place, so a change in the order of creation or stacking
        // fails here even when each control still has its name and position.
        auto &row = static_cast<TPanel &>(ui.Panel1->child(place));
        QCOMPARE(row.objectName(), QStringLiteral("Panel%1").arg(kBoard[place].panel));
        QCOMPARE(row.tag(), kBoard[place].tag);
        QCOMPARE(row.childCount(), 4);
        for (int p = 0; p < 4; ++p) {
            auto &hole = static_cast<TShape &>(row.child(p));
            QCOMPARE(hole.objectName(),
                     QStringLiteral("Shape%1").arg(kBoard[place].firstShape + p));
            // Holes are tagged 11 to 14 from left to right in every row, apart from the keys' 1 to
            // 4 below. At place 2, p = 3 is Shape12 with tag 14.
            QCOMPARE(hole.tag(), 11 + p);
        }
        auto &keys = static_cast<TPanel &>(ui.Panel16->child(place));
        QCOMPARE(keys.objectName(), QStringLiteral("Panel%1").arg(kKeyColumn[place].panel));
        QCOMPARE(keys.tag(), kKeyColumn[place].tag);
        for (int k = 0; k < 4; ++k) {
            auto &key = static_cast<TShape &>(keys.child(k));
            QCOMPARE(key.objectName(),
                     QStringLiteral("Shape%1").arg(kKeyColumn[place].firstShape + k));
            QCOMPARE(key.tag(), k + 1);
        }
    }
    for (int i = 0; i < 8; ++i) {
        auto &peg = static_cast<TShape &>(ui.Panel14->child(i));
        QCOMPARE(peg.objectName(), QStringLiteral("Shape%1").arg(49 + i));
        // The palette's tags count from 1 while the places count from 0: the last peg is Shape56
        // with tag 8.
        QCOMPARE(peg.tag(), i + 1);
    }
    for (int i = 0; i < 4; ++i) {
        auto &peg = static_cast<TShape &>(ui.Panel15->child(i));
        QCOMPARE(peg.objectName(), QStringLiteral("Shape%1").arg(57 + i));
        // The secret row's pegs all share tag 0, so their names alone tell them apart.
        QCOMPARE(peg.tag(), 0);
    }
}

void LayoutTest::pegsInTheirPlaces()
{
    // Holes stand 40 pixels apart. The keys' steps are uneven, 32, 31 and 32, so both are listed
    // and not computed.
    const int holeLefts[4] = {8, 48, 88, 128};
    const int keyLefts[4] = {8, 40, 71, 103};
    for (const Listed &r : kBoard)
        for (int p = 0; p < 4; ++p) {
            // One hole is off the grid: Shape4, the last of Panel2, stands a pixel further left
            // and a pixel lower than the fourth hole of the other rows. No other row can meet the
            // condition, since they start at Shape5 or later.
            const QRect expected =
                r.firstShape + p == 4 ? QRect(127, 3, 33, 36) : QRect(holeLefts[p], 2, 33, 36);
            QCOMPARE(window->peg(QStringLiteral("Shape%1").arg(r.firstShape + p))->geometry(),
                     expected);
            QCOMPARE(window->peg(QStringLiteral("Shape%1").arg(r.firstShape + p))->cursor().shape(),
                     Qt::PointingHandCursor);
        }
    for (const Listed &r : kKeyColumn)
        for (int k = 0; k < 4; ++k) {
            TShape *key = window->peg(QStringLiteral("Shape%1").arg(r.firstShape + k));
            QCOMPARE(key->geometry(), QRect(keyLefts[k], 2, 25, 36));
            // Holes show the pointing hand and keys the plain arrow.
            QCOMPARE(key->cursor().shape(), Qt::ArrowCursor);
        }
    for (int i = 0; i < 8; ++i) {
        TShape *peg = window->peg(QStringLiteral("Shape%1").arg(49 + i));
        // A step of 43 leaves 11 pixels between pegs 32 wide. The last starts at 7 + 43 * 7 = 308
        // and ends at 340, within the palette's 349.
        QCOMPARE(peg->geometry(), QRect(7 + 43 * i, 5, 32, 32));
        // Ties the peg's place to the colour's index in kPalette, which the drawing test relies on
        // as well.
        QCOMPARE(peg->colour(), kPalette[std::size_t(i)]);
    }
    // The first secret peg starts at 9, where the board's first hole starts at 8.
    const int secretLefts[4] = {9, 48, 88, 128};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window->peg(QStringLiteral("Shape%1").arg(57 + i))->geometry(),
                 QRect(secretLefts[i], 2, 33, 36));
    QVERIFY(!window->ui().Panel15->isEnabled());
}

void LayoutTest::shownRowsStandAtTheirDesignedPlaces()
{
    // A window of its own, since every row ends up shown.
    Window w;
    for (int n = 1; n <= designed::kRows; ++n) {
        w.row(n)->setVisible(true);
        w.keyRow(n)->setVisible(true);
        // Goes back over all rows shown so far, because showing a new one must not move those
        // below it.
        for (int m = 1; m <= n; ++m) {
            // Rows stack upwards from the bottom. The two columns differ by one pixel inside their
            // panels, which start at 9 and 8 in the window: row 1 is at 9 + 440 and its keys at 8
            // + 441, both 449.
            QCOMPARE(w.row(m)->geometry(), QRect(0, 480 - 40 * m, 201, 40));
            QCOMPARE(w.keyRow(m)->geometry(), QRect(0, 481 - 40 * m, 137, 40));
            // Level with each other in the window.
            QCOMPARE(w.row(m)->mapTo(w.form.get(), QPoint()).y(), 489 - 40 * m);
            QCOMPARE(w.keyRow(m)->mapTo(w.form.get(), QPoint()).y(), 489 - 40 * m);
        }
    }
    // The top row touches the panel's upper edge: 12 rows of 40 fill the 480 pixels exactly, so
    // another row count or height would not fit.
    QCOMPARE(w.row(designed::kRows)->y(), 0);
}

// An empty caption on a label means that its text is not compared. The sizes are in pixels, not
// points.
void LayoutTest::fontsAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label1") << "Label1"
                            << "Combinacion secreta" << 13 << true;
    QTest::newRow("Label2") << "Label2"
                            << "" << 13 << true;
    QTest::newRow("Label3") << "Label3"
                            << "" << 11 << false;
    QTest::newRow("Button1") << "Button1"
                             << "Comprobar" << 13 << true;
    QTest::newRow("Button2") << "Button2"
                             << "Reiniciar" << 11 << true;
    QTest::newRow("Button3") << "Button3"
                             << "Guardar foto de la partida" << 11 << true;
    QTest::newRow("Button4") << "Button4"
                             << "Abrir carpeta de fotos" << 11 << true;
    QTest::newRow("Button5") << "Button5"
                             << "Ayuda del juego" << 11 << true;
    QTest::newRow("Button6") << "Button6"
                             << "Salir" << 11 << true;
    QTest::newRow("Edit1") << "Edit1"
                           << "" << 11 << false;
    QTest::newRow("JvLinkLabel1") << "JvLinkLabel1"
                                  << "" << 12 << false;
    // The trailing space is part of the caption, and the number is the panel's tag in kBoard, not
    // the one in its name.
    QTest::newRow("row caption") << "Panel3"
                                 << "12 " << 13 << true;
}

void LayoutTest::fontsAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QWidget *w = window->named(name);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    // family() gives the name asked for, not the font found for it, so this passes on a machine
    // without Tahoma.
    QCOMPARE(w->font().family(), QFont(QStringLiteral("Tahoma")).family());
    // The kind of control decides how its caption is read. One that is neither a button, a label
    // nor a panel, such as Edit1, has only its font checked.
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), caption);
    else if (auto *l = qobject_cast<QLabel *>(w); l && !caption.isEmpty())
        QCOMPARE(l->text(), caption);
    else if (auto *p = qobject_cast<TPanel *>(w))
        QCOMPARE(p->caption(), caption);
}

void LayoutTest::noShownControlsOverlap()
{
    Window w;
    // Both are shown by hand so that their space is checked too: they appear only in the course of
    // a game.
    w.ui().Label2->show();
    w.ui().Button3->show();
    // Direct children only, since a panel naturally covers the pegs inside it.
    const QList<QWidget *> all = w.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *a : all)
        for (QWidget *b : all)
            if (a != b && !a->isHidden() && !b->isHidden() && !a->geometry().isEmpty() &&
                !b->geometry().isEmpty())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QLatin1String(" / ") + b->objectName()));
}

void LayoutTest::pegsDrawnAsDesigned()
{
    Window w;
    const QImage image = w.form->grab().toImage();
    const QColor silver(192, 192, 192);
    // Maps a peg's middle to the form's coordinates, which are those of the grabbed image. Far
    // from the outline, the fill can be compared exactly.
    auto centre = [&](TShape *peg) { return peg->mapTo(w.form.get(), peg->rect().center()); };
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(pixelAt(image, centre(w.hole(1, p))), silver);
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(pixelAt(image, centre(w.palettePeg(i))), qcolor(kPalette[std::size_t(i - 1)]));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pixelAt(image, centre(static_cast<TShape *>(&w.ui().Panel15->child(i)))), silver);

    // A 33 x 36 hole: a circle of 33 one pixel down, outlined in black.
    TShape *hole = w.hole(1, 1);
    // The circle covers x from 0 to 32 and y from 1 to 33, so its middle column is 16 and its
    // middle row 17. The outline is held to a darkness limit and not to pure black, which leaves
    // room for blended edge pixels.
    const QPoint at = hole->mapTo(w.form.get(), QPoint());
    QVERIFY(pixelAt(image, at + QPoint(16, 1)).lightness() < 100);  // top of the outline
    QVERIFY(pixelAt(image, at + QPoint(16, 33)).lightness() < 100); // bottom of the outline
    // Below the circle and at the corner the same background must show: the shape paints only its
    // circle, not its whole rectangle.
    QCOMPARE(pixelAt(image, at + QPoint(16, 35)), pixelAt(image, at + QPoint(0, 0)));
    QVERIFY(pixelAt(image, at + QPoint(0, 17)).lightness() < 100);  // left edge
    QVERIFY(pixelAt(image, at + QPoint(32, 17)).lightness() < 100); // right edge
}

void LayoutTest::focusOrderSkipsHiddenAndDisabled()
{
    TForm1 &f = *window->form;
    const test::FormControls ui(f);
    QList<QWidget *> expected;
    expected << ui.Button2 << ui.Panel14 << ui.Edit1 << ui.Button4 << ui.Button5 << ui.Image1
             << ui.Button6;
    QList<QWidget *> seen;
    f.activateWindow();
    // Without an active window there may be no focus widget to record or to send the Tab to.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    ui.Button2->setFocus();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Recorded before Tab is pressed, so the first entry is Button2 itself and the seventh Tab
        // leaves from Button6, closing the circle.
        seen << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Button1 is disabled and Button3 hidden at start: the chain goes round without them.
    QCOMPARE(seen, expected);
    QCOMPARE(QApplication::focusWidget(), ui.Button2);
}

void LayoutTest::resizingMovesNothing()
{
    Window w;
    // Filled from all descendants, so the pegs inside the panels are held in place as well as the
    // controls on the form.
    QMap<QString, QRect> before;
    for (QWidget *c : w.form->findChildren<QWidget *>())
        before[c->objectName()] = c->geometry();
    // First larger than the designed 596 by 724, then smaller, both against the same starting
    // positions. Events are processed each time so that a pending move would show before the
    // comparison.
    w.form->resize(900, 1000);
    QCoreApplication::processEvents();
    for (QWidget *c : w.form->findChildren<QWidget *>())
        QCOMPARE(c->geometry(), before[c->objectName()]);
    w.form->resize(300, 300);
    QCoreApplication::processEvents();
    for (QWidget *c : w.form->findChildren<QWidget *>())
        QCOMPARE(c->geometry(), before[c->objectName()]);
}

CROMADIX_WIDGET_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
