// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegColour.h"
#include "WindowFixture.h"

#include "ayuda.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::whenModalOpens;
using cromadix::test::Window;

namespace
{

// What happens while the left button is held on a peg.
enum class Interruption {
    // The first four cases send a key to the button that holds the focus; the others end the drag
    // without any key.
    SpaceOnCheck,
    SpaceOnRestart,
    SpaceOnHelp,
    LetterKey,
    ModalDialog,
    OtherWindowActivated,
    SourceRowHidden,
    SourceRowDisabled,
};

// Mouse events are sent to the top-level QWindow, so a peg's centre has to be given in that
// window's coordinates, not its own.
QPoint centreIn(QWidget *window, QWidget *w)
{
    return w->mapTo(window, w->rect().center());
}

// The override cursors stacked by anyone, from the top.
Qt::CursorShape topCursor()
{
    // An empty stack gives a null pointer, so it is reported as a shape that none of the checks
    // expect; a lost cursor then fails a comparison instead of crashing.
    return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                             : Qt::CustomCursor; // none
}

} // namespace

// Lets the enum travel through the data table's QVariant to QFETCH; it stands outside the unnamed
// namespace because it specialises a Qt template.
Q_DECLARE_METATYPE(Interruption)

class DragEndsTest : public QObject
{
    Q_OBJECT
private slots:
    void dragEndsWithoutADrop_data();
    void dragEndsWithoutADrop();
    void modifierKeysLeaveTheDragAlone();
    void destroyedSourceGivesTheCursorBack();
};

void DragEndsTest::dragEndsWithoutADrop_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::newRow("Space on \"Comprobar\"") << Interruption::SpaceOnCheck;
    QTest::newRow("Space on \"Reiniciar\"") << Interruption::SpaceOnRestart;
    QTest::newRow("Space on \"Ayuda del juego\"") << Interruption::SpaceOnHelp;
    QTest::newRow("a letter typed") << Interruption::LetterKey;
    QTest::newRow("a modal window opens") << Interruption::ModalDialog;
    QTest::newRow("another window is activated") << Interruption::OtherWindowActivated;
    QTest::newRow("the source's row is hidden") << Interruption::SourceRowHidden;
    QTest::newRow("the source's row is disabled") << Interruption::SourceRowDisabled;
}

// Starts a drag from a filled hole, interrupts it in the row's way, then checks three things: the
// drag's cursor and source are gone, a later release changes no colour, and a fresh drag still
// works.
void DragEndsTest::dragEndsWithoutADrop()
{
    QFETCH(Interruption, interruption);
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    Tfayuda help(&f);
    f.setHelpWindow(&help);
    f.activateWindow();
    // Key events reach the focused button only while its window is active, so the test waits for
    // that before going on.
    QVERIFY(QTest::qWaitForWindowActive(&f));

    // Row 1 full, so "Comprobar" can be pressed; the drag carries its first colour.
    w.fillRow(missingColours(w.code()).constData());
    QVERIFY(ui.Button1->isEnabled());
    // Space presses a button that the keyboard chose.
    if (interruption == Interruption::SpaceOnRestart)
        w.tabTo(ui.Button2);
    else if (interruption == Interruption::SpaceOnHelp)
        w.tabTo(ui.Button5);
    else if (interruption == Interruption::SpaceOnCheck || interruption == Interruption::LetterKey)
        w.tabTo(ui.Button1);
    TShape *source = w.hole(1, 1);
    QWindow *window = f.windowHandle();
    // Someone else's cursor underneath: the drag must give back exactly its own.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTest::mousePress(window, Qt::LeftButton, {}, centreIn(&f, source));
    QTest::mouseMove(window, centreIn(&f, w.hole(1, 2)));
    // The drag's own picture now lies above the wait cursor, so the checks below can tell which of
    // the two was removed.
    QCOMPARE(topCursor(), Qt::BitmapCursor);

    // Starts as the drag's shape, so if the reader never runs the comparison with the wait cursor
    // fails.
    Qt::CursorShape duringModal = Qt::BitmapCursor;
    const auto readCursor = [&duringModal](QWidget &) { duringModal = topCursor(); };
    // Declared outside the switch so that it stays open and active through the checks that follow
    // it.
    QWidget other;
    switch (interruption) {
    case Interruption::SpaceOnCheck:
    case Interruption::SpaceOnRestart:
    case Interruption::SpaceOnHelp:
    case Interruption::LetterKey: {
        // Through the window, to the widget with the focus, as a real key goes.
        const auto press = [&] {
            QTest::keyClick(window,
                            interruption == Interruption::LetterKey ? Qt::Key_A : Qt::Key_Space);
        };
        // The help opens modally, so the cursor is read while it is up: the drag must have ended
        // by then, not merely once it closes.
        if (interruption == Interruption::SpaceOnHelp) {
            QVERIFY(whenModalOpens(press, readCursor));
            QCOMPARE(duringModal, Qt::WaitCursor);
        } else {
            press();
        }
        break;
    }
    case Interruption::ModalDialog: {
        QDialog dialog(&f);
        QVERIFY(whenModalOpens([&] { dialog.exec(); }, readCursor));
        QCOMPARE(duringModal, Qt::WaitCursor);
        break;
    }
    case Interruption::OtherWindowActivated:
        other.setGeometry(20, 20, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        break;
    case Interruption::SourceRowHidden:
        w.row(1)->hide();
        // Checked before the row is shown again, so that hiding alone is proved to end the drag.
        QCOMPARE(topCursor(), Qt::WaitCursor);
        w.row(1)->show();
        break;
    case Interruption::SourceRowDisabled:
        w.row(1)->setEnabled(false);
        QCOMPARE(topCursor(), Qt::WaitCursor);
        w.row(1)->setEnabled(true);
        break;
    }
    // Catches both mistakes: a drag cursor left behind would still be on top, and one removed too
    // many would leave the stack empty.
    QCOMPARE(topCursor(), Qt::WaitCursor);
    QVERIFY(!WindowView(f).drag().source());

    // Released over a place that would take the colour: no drop any more.
    QList<TColor> before;
    for (int n = 1; n <= 2; ++n)
        for (int p = 1; p <= 4; ++p)
            before << w.hole(n, p)->colour();
    // Checking row 1 moves the game to row 2, whose first hole is then the target; in the other
    // cases the target is the second hole of row 1.
    TShape *target = WindowView(f).game().tirada == 2 ? w.hole(2, 1) : w.hole(1, 2);
    QTest::mouseMove(window, centreIn(&f, target));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreIn(&f, target));
    QList<TColor> after;
    for (int n = 1; n <= 2; ++n)
        for (int p = 1; p <= 4; ++p)
            after << w.hole(n, p)->colour();
    QCOMPARE(after, before);
    QCOMPARE(topCursor(), Qt::WaitCursor);
    // Takes away the test's own cursor; anything still stacked after it would be the drag's.
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());

    // The next drag works as ever: red into a new row, or the row's first colour back into
    // its own emptied slot.
    const int n = WindowView(f).game().tirada;
    // Silver marks an empty hole: after a check or a restart the current row is empty and the peg
    // comes from the palette, otherwise the row still has a colour to give back.
    const bool newRow = w.hole(n, 1)->colour() == clSilver;
    TShape *from = newRow ? w.palettePeg(1) : w.hole(n, 1);
    TShape *to =
        newRow ? w.hole(n, 1) : w.palettePeg(WindowView(f).game().dragCursorFor(from->colour()));
    // Read before the drag, since the source may no longer hold its colour afterwards.
    const TColor carried = from->colour();
    QVERIFY(carried != clSilver);
    w.dragPeg(from, to);
    QCOMPARE(to->colour(), carried);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Unlike the letter key above, a modifier pressed and released in mid-drag must leave the source
// set and the drop working.
void DragEndsTest::modifierKeysLeaveTheDragAlone()
{
    Window w;
    TForm1 &f = *w.form;
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QWindow *window = f.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, centreIn(&f, w.palettePeg(3)));
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
        QTest::keyClick(window, key);
    QVERIFY(WindowView(f).drag().source());
    QTest::mouseMove(window, centreIn(&f, w.hole(1, 1)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreIn(&f, w.hole(1, 1)));
    QCOMPARE(w.hole(1, 1)->colour(), clBlue);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Uses PegDrag on a bare widget, without the game's form, so that the source can be deleted in
// mid-drag.
void DragEndsTest::destroyedSourceGivesTheCursorBack()
{
    QWidget window;
    window.resize(200, 100);
    auto *peg = new TShape(TShape::Role::Palette, 1, clRed, &window);
    peg->setGeometry(10, 10, 32, 32);
    bool dropped = false;
    // Every target is accepted, so a refusal cannot be the reason that no drop is recorded.
    PegDrag drag(
        window, [](TShape &, TShape &) { return true; },
        [&dropped](TShape &, TShape &) { dropped = true; });
    peg->setDrag(&drag);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    drag.begin(peg, peg->mapToGlobal(peg->rect().center()));
    QCOMPARE(topCursor(), Qt::DragMoveCursor);
    // Deleting the peg by hand also takes it out of its parent's children, so the window does not
    // delete it again.
    delete peg;
    QCOMPARE(topCursor(), Qt::WaitCursor);
    QVERIFY(!drag.source());
    // A release that comes after the source is gone must do nothing: neither call the drop
    // callback nor take the wait cursor away.
    drag.end(window.mapToGlobal(QPoint(20, 20)));
    QVERIFY(!dropped);
    QGuiApplication::restoreOverrideCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

CROMADIX_WIDGET_TEST_MAIN(DragEndsTest)
#include "tst_drag_ends.moc"
