// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegColour.h"
#include "WindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace cromadix;
using cromadix::test::missingColours;
using cromadix::test::readBoxOpenedBy;
using cromadix::test::SeenBox;
using cromadix::test::Window;

namespace
{

// Plays the game through its main window with simulated mouse and key input, then checks what the
// player would see: pegs, rows, buttons, message boxes, the title and the photo files. A typical
// test builds a Window of its own, fills the row in play from a string of colour digits, clicks
// Button1 to check the row, and reads the result from the controls or from the game state. Digits
// from w.code() win at once, while digits from missingColours(w.code()) match nothing and move
// play to the next row. No game state passes between tests, but within one test the order matters,
// because Button1 is enabled only once four holes are filled.
QString keys(Window &w, int n)
{
    QString s;
    for (int k = 1; k <= 4; ++k) {
        // The key pegs are looked up by tag, 1 to 4, so the string follows the tags and not the
        // order of the row's children.
        const TColor c = static_cast<TShape *>(findByTag(*w.keyRow(n), k))->colour();
        // Green gives G, black gives N and any other colour a dash, so a row without a match reads
        // "----".
        s += c == clGreen ? QLatin1Char('G') : c == clBlack ? QLatin1Char('N') : QLatin1Char('-');
    }
    return s;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot whose name ends in
// _data is not a test itself: it supplies the rows for the slot of the same name without the
// suffix.
class PlayTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithRowOneOpen();
    void dragsFollowTheAcceptanceRules();
    void pegsOutsideTheRowInPlayNeitherDragNorTakeDrops();
    void dragShowsTheColourCursorWithItsHotspotTopLeft();
    void firstCheckThroughTheButton();
    void winThroughTheButtonsAndTheRealMessageBox();
    void lossThroughTheButtons();
    void wonRowStaysAsCheckedUntilRestart();
    void restartThroughTheButton();
    void savedPhotoAndOpenedFolder();
    void photosGoToThePicturesFolderWhereFotosCannotBe_data();
    void photosGoToThePicturesFolderWhereFotosCannotBe();
    void longNameStillGivesAVisiblePhoto();
    void titleFollowsTheName_data();
    void titleFollowsTheName();
    void cueTextShowsOnlyWhileEmptyAndUnfocused();
    void clearingButtonEmptiesTheName();
    void handlerErrorsAreReportedAndTheGameGoesOn();
};

void PlayTest::startsWithRowOneOpen()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QVERIFY(w.row(1)->isVisible() && w.row(1)->isEnabled());
    for (int n = 2; n <= kRows; ++n)
        QVERIFY(w.row(n)->isHidden());
    for (int n = 1; n <= kRows; ++n)
        QVERIFY(w.keyRow(n)->isHidden());
    // Silver is the colour of an empty peg, in the holes and in the palette alike.
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w.hole(1, p)->colour(), clSilver);
    QVERIFY(!ui.Button1->isEnabled());
    QCOMPARE(ui.Label3->text(), QString());
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(ui.Label2->isHidden());
    QVERIFY(ui.Edit1->isVisible());
    QVERIFY(ui.Button4->isVisible());
    QVERIFY(ui.Button3->isHidden());
    QCOMPARE(ui.Edit1->placeholderText(), QStringLiteral("Introduce tu nombre"));
    QCOMPARE(ui.Edit1->text(), QString());
    // The "fotos" folder exists as soon as the window is up, before any photo is taken.
    QVERIFY(QFileInfo(w.dir.filePath(QStringLiteral("fotos"))).isDir());
    QCOMPARE(WindowView(f).photosPath(), w.dir.filePath(QStringLiteral("fotos")));
}

void PlayTest::dragsFollowTheAcceptanceRules()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    // Palette onto an empty hole moves the colour.
    w.dragPeg(w.palettePeg(3), w.hole(1, 1));
    QCOMPARE(w.hole(1, 1)->colour(), clBlue);
    // The colour is moved, not copied: the palette slot it came from turns silver.
    QCOMPARE(w.palettePeg(3)->colour(), clSilver);
    // Palette onto a coloured hole is refused.
    w.dragPeg(w.palettePeg(2), w.hole(1, 1));
    QCOMPARE(w.hole(1, 1)->colour(), clBlue);
    QCOMPARE(w.palettePeg(2)->colour(), clLime);
    // Palette onto palette is refused.
    w.dragPeg(w.palettePeg(2), w.palettePeg(3));
    QCOMPARE(w.palettePeg(3)->colour(), clSilver);
    // A click on a coloured peg is a drop on itself.
    w.click(w.hole(1, 1));
    QCOMPARE(w.hole(1, 1)->colour(), clBlue);
    // Fill the row: the button turns on with the fourth colour.
    w.dragPeg(w.palettePeg(5), w.hole(1, 2));
    w.dragPeg(w.palettePeg(6), w.hole(1, 3));
    // Three of the four holes are filled here, which is not yet enough for a check.
    QVERIFY(!ui.Button1->isEnabled());
    w.dragPeg(w.palettePeg(8), w.hole(1, 4));
    QVERIFY(ui.Button1->isEnabled());
    // Holes trade colours; the button stays on.
    w.dragPeg(w.hole(1, 1), w.hole(1, 4));
    // Hole 1 held blue and hole 4 held black from palette slot 8. The drop swaps them, so no hole
    // is emptied and the row stays complete.
    QCOMPARE(w.hole(1, 1)->colour(), clBlack);
    QCOMPARE(w.hole(1, 4)->colour(), clBlue);
    QVERIFY(ui.Button1->isEnabled());
    // A colour back into another empty slot, and the button goes off.
    w.dragPeg(w.hole(1, 4), w.palettePeg(5));
    // The blue came from slot 3 and slot 5 was emptied by the drag to hole 2. A colour may go back
    // to an empty slot other than its own.
    QCOMPARE(w.palettePeg(5)->colour(), clBlue);
    QCOMPARE(w.hole(1, 4)->colour(), clSilver);
    QVERIFY(!ui.Button1->isEnabled());
    // A drop released outside any peg changes nothing.
    const TColor before = w.hole(1, 1)->colour();
    // Label1 is not a peg, so the release finds no target and the colour stays where it was.
    w.dragPeg(w.hole(1, 1), ui.Label1);
    QCOMPARE(w.hole(1, 1)->colour(), before);
    // A null override cursor shows that the drag has ended and the normal pointer is back.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void PlayTest::pegsOutsideTheRowInPlayNeitherDragNorTakeDrops()
{
    Window w;
    // Colours that are missing from the code cannot win, so this check leaves row 1 played and
    // opens row 2.
    w.fillRow(missingColours(w.code()).constData());
    w.click(w.ui().Button1);
    // tirada is the number of the row in play, counted from 1.
    QCOMPARE(w.view().game().tirada, 2);
    const TColor played = w.hole(1, 1)->colour();
    // From a played row.
    w.dragPeg(w.hole(1, 1), w.hole(2, 1));
    QCOMPARE(w.hole(2, 1)->colour(), clSilver);
    QCOMPARE(w.hole(1, 1)->colour(), played);
    // Into a played row, and into the secret row.
    w.dragPeg(w.palettePeg(1), w.hole(1, 2));
    w.dragPeg(w.palettePeg(1), &static_cast<TShape &>(w.ui().Panel15->child(0)));
    // Red is in slot 1 even if the checked row used it, because the palette is filled again after
    // a check. Both refused drops must leave it there.
    QCOMPARE(w.palettePeg(1)->colour(), clRed);
    // The secret row stays silver while the game is on; a win fills it with the real colours.
    QCOMPARE(static_cast<TShape &>(w.ui().Panel15->child(0)).colour(), clSilver);
    // Key pegs are no drag source.
    w.dragPeg(&static_cast<TShape &>(w.keyRow(1)->child(0)), w.hole(2, 1));
    QCOMPARE(w.hole(2, 1)->colour(), clSilver);
}

void PlayTest::dragShowsTheColourCursorWithItsHotspotTopLeft()
{
    Window w;
    TShape *red = w.palettePeg(1);
    QWidget *win = w.form.get();
    // Entering a peg that holds a palette colour sets its drag cursor.
    QTest::mouseMove(win->windowHandle(), w.ui().Panel14->geometry().topLeft() + QPoint(2, 2));
    // The pointer was first placed near the panel's corner, so this move crosses into the peg and
    // triggers the entry that sets the cursor.
    QTest::mouseMove(win->windowHandle(), red->mapTo(win, red->rect().center()));
    QCOMPARE(red->DragCursor, 1);

    const QPoint from = red->mapTo(win, red->rect().center());
    // Press, moves and release are sent one by one instead of through dragPeg, so that the cursor
    // can be read in the middle of the drag.
    QTest::mousePress(win->windowHandle(), Qt::LeftButton, {}, from);
    QVERIFY(QGuiApplication::overrideCursor());
    const QPoint hole = w.hole(1, 1)->mapTo(win, w.hole(1, 1)->rect().center());
    QTest::mouseMove(win->windowHandle(), hole);
    QCursor *cursor = QGuiApplication::overrideCursor();
    QCOMPARE(cursor->shape(), Qt::BitmapCursor);
    QCOMPARE(cursor->hotSpot(), QPoint(0, 0));
    // A pixel inside the cursor image has the red of the dragged peg, which shows that the image
    // is the one for this colour.
    QCOMPARE(cursor->pixmap().toImage().pixelColor(15, 15), QColor(255, 0, 0));
    // Over a control that takes no drop the cursor changes to the forbidden sign, but the drag
    // goes on.
    QTest::mouseMove(win->windowHandle(), w.ui().Label1->geometry().center());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // The release is sent at the hole although the last move was over the label. The place of the
    // release decides, so the drop is accepted.
    QTest::mouseRelease(win->windowHandle(), Qt::LeftButton, {}, hole);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(w.hole(1, 1)->colour(), clRed);

    // The emptied slot keeps the cursor it had when entered again.
    QTest::mouseMove(win->windowHandle(), from);
    // The slot is silver now, yet DragCursor is still 1: entering an empty peg does not reset it.
    QCOMPARE(red->colour(), clSilver);
    QCOMPARE(red->DragCursor, 1);
}

void PlayTest::firstCheckThroughTheButton()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    w.fillRow(missingColours(w.code()).constData());
    w.click(ui.Button1);
    QCOMPARE(keys(w, 1), QStringLiteral("----"));
    QVERIFY(w.keyRow(1)->isVisible());
    // A played row remains on screen but is disabled, while the next row is both shown and
    // enabled.
    QVERIFY(w.row(1)->isVisible() && !w.row(1)->isEnabled());
    QVERIFY(w.row(2)->isVisible() && w.row(2)->isEnabled());
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(ui.Edit1->isHidden());
    QVERIFY(ui.Button4->isHidden());
    QVERIFY(!ui.Button1->isEnabled());
    // The check gives all eight colours back to the palette. Pegs count from 1 and kPalette from
    // 0, hence the i - 1.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(w.palettePeg(i)->colour(), kPalette[std::size_t(i - 1)]);
    // The clock starts with the first check, so the label is polled for up to 2.5 s until the
    // first second shows.
    QTRY_COMPARE_WITH_TIMEOUT(ui.Label3->text(), QStringLiteral("0:00:01"), 2500);
}

void PlayTest::winThroughTheButtonsAndTheRealMessageBox()
{
    // Real boxes are asked for here; with the default Window the texts are collected in w.messages
    // instead.
    Window w(Window::Boxes::Real);
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QTest::keyClicks(ui.Edit1, QStringLiteral("Ana"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Cromadix   [Ana]"));
    w.fillRow(w.code().constData());
    // The buttons of a win come only after the box is closed.
    bool photoButtonWhileOpen = true;
    // The click blocks while the box is open, so the second callback reads the button during that
    // time. The flag starts as true, so the later check also fails if the callback never ran.
    const SeenBox box = readBoxOpenedBy([&] { w.click(ui.Button1); },
                                        [&] { photoButtonWhileOpen = ui.Button3->isVisible(); });
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons.size(), 1);
    QVERIFY(
        box.text.contains(QStringLiteral("\n¡¡¡ ENHORABUENA !!!\nAna\n¡¡¡ LO CONSEGUISTE !!!")));
    QVERIFY(box.text.contains(QStringLiteral("Has necesitado 1 intentos")));
    QVERIFY(!photoButtonWhileOpen);
    QVERIFY(ui.Label2->isVisible());
    QCOMPARE(ui.Label2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QVERIFY(ui.Button3->isVisible());
    QVERIFY(ui.Button4->isVisible());
    QVERIFY(!ui.Button1->isEnabled());
    QVERIFY(!ui.Timer1->isActive());
    // The win comes on the very check that starts the clock, so no time has passed.
    QCOMPARE(ui.Label3->text(), QStringLiteral("0:00:00"));
    // A win uncovers the secret: the children of Panel15 take the colours of combinacion in the
    // same order, 0 to 3.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(static_cast<TShape &>(ui.Panel15->child(i)).colour(),
                 WindowView(f).game().combinacion[std::size_t(i)]);
}

void PlayTest::lossThroughTheButtons()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QByteArray wrong = missingColours(w.code());
    // The same four digits serve for every row because each check before the last refills the
    // palette.
    for (int n = 1; n <= kRows; ++n) {
        w.fillRow(wrong.constData());
        w.click(ui.Button1);
    }
    QCOMPARE(w.messages.size(), 1);
    // The message separates its lines with "\r\n", while Label2 shows the same text with plain
    // "\n".
    QCOMPARE(
        w.messages[0],
        QStringLiteral("¡¡¡ LO SIENTO !!!\r\n\r\n\r\n¡¡¡ Fallaste %1 intentos !!!").arg(kRows));
    QCOMPARE(ui.Label2->text(),
             QStringLiteral("¡¡¡ LO SIENTO !!!\n\n\n¡¡¡ Fallaste %1 intentos !!!").arg(kRows));
    QCOMPARE(ui.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // After a loss the last row is still full and Button1 stays on, unlike after a win, where it
    // is off.
    QVERIFY(ui.Button1->isEnabled());
    QVERIFY(!ui.Timer1->isActive());
    // The last row is frozen: its first colour does not go back to its emptied slot.
    const TColor last = w.hole(kRows, 1)->colour();
    // A digit is also a palette number: '3' - '0' gives slot 3, the one that colour was taken
    // from.
    w.dragPeg(w.hole(kRows, 1), w.palettePeg(wrong[0] - '0'));
    QCOMPARE(w.hole(kRows, 1)->colour(), last);
    QCOMPARE(w.palettePeg(wrong[0] - '0')->colour(), clSilver);
    QVERIFY(ui.Button1->isEnabled());
    w.click(ui.Button1);
    // Another click only repeats the message; tirada stays at kRows and does not run past the last
    // row.
    QCOMPARE(w.messages.size(), 2);
    QCOMPARE(w.messages[1], w.messages[0]);
    QCOMPARE(WindowView(f).game().tirada, kRows);
}

void PlayTest::wonRowStaysAsCheckedUntilRestart()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QByteArray code = w.code();
    w.fillRow(code.constData());
    w.click(ui.Button1);
    QVERIFY(WindowView(f).game().fin);
    // Out into the emptied palette slot, and between two holes: both refused, so a photo shows
    // the row that won under its four green keys.
    w.dragPeg(w.hole(1, 1), w.palettePeg(code[0] - '0'));
    // Both drags would be allowed in a row in play: the first goes to an empty slot, the second is
    // a swap. Only the end of the game refuses them.
    w.dragPeg(w.hole(1, 2), w.hole(1, 3));
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w.hole(1, p)->colour(), WindowView(f).game().combinacion[std::size_t(p - 1)]);
    QVERIFY(!ui.Button1->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());

    // Restarting refills the palette and empties row 1, so the same kind of drag works again.
    w.click(ui.Button2);
    w.dragPeg(w.palettePeg(1), w.hole(1, 1));
    QCOMPARE(w.hole(1, 1)->colour(), clRed);
}

void PlayTest::restartThroughTheButton()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QTest::keyClicks(ui.Edit1, QStringLiteral("Eva"));
    // Three checks open rows 2 to 4, so the restart has rows to hide and a running clock to stop.
    for (int n = 1; n <= 3; ++n) {
        w.fillRow(missingColours(w.code()).constData());
        w.click(ui.Button1);
    }
    w.click(ui.Button2);
    QVERIFY(!ui.Timer1->isActive());
    QCOMPARE(ui.Label3->text(), QString());
    for (int n = 2; n <= kRows; ++n)
        QVERIFY(w.row(n)->isHidden());
    QVERIFY(w.row(1)->isEnabled());
    QCOMPARE(WindowView(f).game().tirada, 1);
    QVERIFY(ui.Edit1->isVisible());
    // The name box is hidden from the first check on, but its text outlives both the game and the
    // restart.
    QCOMPARE(ui.Edit1->text(), QStringLiteral("Eva"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Cromadix   [Eva]"));
}

void PlayTest::savedPhotoAndOpenedFolder()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    QTest::keyClicks(ui.Edit1, QStringLiteral(" Ana/b "));
    // The clock is fixed so that the file name is known: 21 February 2013, 18:05:09 becomes
    // "21-02-13_18.05.09".
    w.now = [] { return QDateTime(QDate(2013, 2, 21), QTime(18, 5, 9)); };
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    // The window is grabbed before the click, since saving hides Button3 and a later picture would
    // differ. Both images are brought to RGB32 so that only their pixels are compared.
    const QImage before = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    w.click(ui.Button3);
    // The slash in the name becomes an underscore, as it would otherwise split the path, but the
    // blanks around the name are kept.
    const QString file =
        WindowView(f).photosPath() + QStringLiteral("/ Ana_b _21-02-13_18.05.09.bmp");
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(QDir(WindowView(f).photosPath()).entryList(QDir::Files).size(), 1);
    // A BMP has 54 bytes of headers (14 + 40), then 596 x 724 pixels of 4 bytes: 1,726,016 + 54 =
    // 1,726,070.
    QCOMPARE(QFileInfo(file).size(), 54 + 596 * 724 * 4);
    QImage saved(file);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), before);
    QVERIFY(ui.Button3->isHidden());
    QVERIFY(ui.Button4->isVisible());

    w.click(ui.Button4);
    QCOMPARE(w.folders.opened, QStringList{WindowView(f).photosPath()});
}

void PlayTest::photosGoToThePicturesFolderWhereFotosCannotBe_data()
{
    QTest::addColumn<bool>("openFirst");
    QTest::newRow("photo saved first") << false;
    QTest::newRow("folder opened first") << true;
}

// As in a copy installed in a system folder: "fotos" cannot be made beside the program (here a
// plain file stands in the way), so the photos go to the player's pictures folder, which does
// not exist yet either.
void PlayTest::photosGoToThePicturesFolderWhereFotosCannotBe()
{
    QFETCH(bool, openFirst);
    Window w([](const QDir &dir) {
        QFile blocker(dir.filePath(QStringLiteral("fotos")));
        // QVERIFY returns from the function it stands in, so a failure here is recorded but leaves
        // only this lambda.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    });
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    const QString pictures = w.dir.filePath(QStringLiteral("Imágenes/Cromadix"));
    QCOMPARE(WindowView(f).photosPath(), pictures);
    QVERIFY(!QFileInfo::exists(w.dir.filePath(QStringLiteral("Imágenes")))); // made on first use

    // Opening the folder must create it when no photo has done so yet, and must leave it empty.
    if (openFirst) {
        w.click(ui.Button4);
        QCOMPARE(w.folders.opened, QStringList{pictures});
        QVERIFY(QFileInfo(pictures).isDir());
        QVERIFY(QDir(pictures).isEmpty());
    }
    w.now = [] { return QDateTime(QDate(2013, 2, 21), QTime(18, 5, 9)); };
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    const QImage before = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    w.click(ui.Button3);
    // With no name typed the file name is just the underscore and the time stamp.
    QCOMPARE(QDir(pictures).entryList(QDir::Files), QStringList{"_21-02-13_18.05.09.bmp"});
    QCOMPARE(QImage(pictures + QStringLiteral("/_21-02-13_18.05.09.bmp"))
                 .convertToFormat(QImage::Format_RGB32),
             before);
    QVERIFY(ui.Button3->isHidden());
    QCOMPARE(QFileInfo(w.dir.filePath(QStringLiteral("fotos"))).size(), 0); // left alone

    w.click(ui.Button4);
    QCOMPARE(w.folders.opened.last(), pictures);
}

void PlayTest::longNameStillGivesAVisiblePhoto()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    // Far past the file system's limit, and beginning with a dot that would hide the file.
    ui.Edit1->setText(QStringLiteral(".") + QString(299, u'x'));
    w.now = [] { return QDateTime(QDate(2013, 2, 21), QTime(18, 5, 9)); };
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    QVERIFY(ui.Edit1->isHidden()); // the player cannot shorten it now

    // An empty text means that no box came up, so the long name was handled without an error.
    QCOMPARE(w.clickAndReadBox(ui.Button3).text, QString());
    // The 300 characters are cut to 226, with the leading dot turned into an underscore: 1 + 225,
    // plus 22 for the stamp and extension, makes 248.
    const QString expected =
        QStringLiteral("_") + QString(225, u'x') + QStringLiteral("_21-02-13_18.05.09.bmp");
    // Hidden files are listed too, so a photo whose name still began with a dot would show up as a
    // mismatch.
    QCOMPARE(QDir(WindowView(f).photosPath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{expected});
    QVERIFY(ui.Button3->isHidden());
}

void PlayTest::titleFollowsTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << ""
                           << "Cromadix";
    // Blanks alone count as no name, but blanks around a real name are kept in the title, as the
    // rows below show.
    QTest::newRow("blanks only") << "   "
                                 << "Cromadix";
    QTest::newRow("a name") << "Ana"
                            << "Cromadix   [Ana]";
    QTest::newRow("blanks around") << "  Ana  "
                                   << "Cromadix   [  Ana  ]";
    QTest::newRow("tab and blank") << "\t Luis\t"
                                   << "Cromadix   [\t Luis\t]";
}

void PlayTest::titleFollowsTheName()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    Window w;
    // Setting "x" first makes the next call a real change even when typed is empty; QLineEdit
    // sends no change signal for text it already has.
    w.ui().Edit1->setText(QStringLiteral("x"));
    w.ui().Edit1->setText(typed);
    QCOMPARE(w.form->windowTitle(), title);
    QCOMPARE(w.ui().Edit1->text(), typed);
}

void PlayTest::cueTextShowsOnlyWhileEmptyAndUnfocused()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    f.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test waits for that before
    // it relies on hasFocus.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    ui.Edit1->setFocus();
    QVERIFY(ui.Edit1->hasFocus());
    QCOMPARE(ui.Edit1->placeholderText(), QString());
    // Moving the focus to another control brings the cue text back. It is only a placeholder, so
    // text() stays empty.
    ui.Button2->setFocus();
    QCOMPARE(ui.Edit1->placeholderText(), QStringLiteral("Introduce tu nombre"));
    QCOMPARE(ui.Edit1->text(), QString());
}

void PlayTest::clearingButtonEmptiesTheName()
{
    Window w;
    QTest::keyClicks(w.ui().Edit1, QStringLiteral("Ana"));
    w.click(w.ui().Edit1->rightButton());
    QCOMPARE(w.ui().Edit1->text(), QString());
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Cromadix"));
    // A second click finds the box already empty and must leave the title as it is.
    w.click(w.ui().Edit1->rightButton());
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Cromadix"));
}

void PlayTest::handlerErrorsAreReportedAndTheGameGoesOn()
{
    Window w;
    TForm1 &f = *w.form;
    const test::FormControls ui(f);
    w.fillRow(w.code().constData());
    w.click(ui.Button1);
    // A plain file where the photos folder should be: the save fails.
    QDir(WindowView(f).photosPath()).removeRecursively();
    // The folder is removed first because a file cannot take its path while it exists.
    QFile blocker(WindowView(f).photosPath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SeenBox box = w.clickAndReadBox(ui.Button3);
    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral("Cromadix"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    const QString shown = box.text;
    // The box must name the path that failed, so that the player can tell where the trouble is.
    QVERIFY(shown.contains(WindowView(f).photosPath()));
    QVERIFY(shown.endsWith(QLatin1Char('.')));
    // Button3 is hidden only after a successful save, so here the player can try again.
    QVERIFY(ui.Button3->isVisible());
    QVERIFY(ui.Button4->isVisible());
    // The game goes on: a restart still works.
    w.click(ui.Button2);
    QCOMPARE(WindowView(f).game().tirada, 1);
}

// PlayTest is declared with Q_OBJECT in a source file, so the moc output has to be included at the
// end, after the class.
CROMADIX_WIDGET_TEST_MAIN(PlayTest)
#include "tst_play.moc"
