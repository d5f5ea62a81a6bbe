// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pause: the board hidden in the window's own colours, the clock still, any key or a click
// on the board resuming; a minimized window pausing by itself; the pause kept with the game.
#include "PegColour.h"
#include "WindowFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace cromadix;
using namespace cromadix::test;

namespace
{


QWidget *cover(const Window &w)
{
    return w.named(QStringLiteral("PauseCover"));
}

// A wrong first row checked, then five seconds on the clock and a peg in the next row.
void playABit(Window &w, StillClocks &clocks)
{
    const QByteArray code = w.code();
    w.fillRow(code.mid(1) + code.left(1));
    w.click(w.ui().Button1);
    clocks.advance(5'000);
    w.keys("1");
}

// No peg, hole or key colour shows anywhere the cover lies.
bool boardHidden(const Window &w)
{
    const QImage shot = w.form->grab().toImage();
    const QRect area = cover(w)->geometry();
    const QColor background = w.form->palette().color(QPalette::Window);
    int plain = 0;
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3) {
            const QRgb p = shot.pixel(x, y);
            for (TColor c : kPalette)
                if (qRed(p) == redOf(c) && qGreen(p) == greenOf(c) && qBlue(p) == blueOf(c))
                    return false;
            plain += QColor(p) == background;
        }
    // Mostly the background: the word of the pause is all else there is.
    return plain > (area.width() / 3) * (area.height() / 3) * 9 / 10;
}

} // namespace

class PauseTest : public QObject
{
    Q_OBJECT
private slots:
    void theKeyHidesTheBoardAndStillsTheClockUntilAnyKey();
    void theMenuPausesAndAClickOnTheBoardResumes();
    void minimizingPauses();
    void thePauseIsKeptWithTheGame();
    void onlyAGameInPlayPausesSoNoPhotoIsOfAHiddenBoard();
};

void PauseTest::theKeyHidesTheBoardAndStillsTheClockUntilAnyKey()
{
    Window w;
    StillClocks clocks(w);
    playABit(w, clocks);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:00:05"));
    QVERIFY(!cover(w)->isVisible());

    w.key(Qt::Key_F3);
    QVERIFY(cover(w)->isVisible());
    QVERIFY(boardHidden(w));
    QCOMPARE(w.view().lastAnnouncement(), QStringLiteral("En pausa"));
    QVERIFY(!w.ui().Timer1->isActive());
    clocks.advance(60'000);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:00:05"));

    // The key that resumes does nothing else: the 2 is not placed.
    w.key(Qt::Key_2);
    QVERIFY(!cover(w)->isVisible());
    QCOMPARE(w.view().lastAnnouncement(), QStringLiteral("Reanudada"));
    QVERIFY(w.ui().Timer1->isActive());
    QVERIFY(w.hole(2, 2)->colour() == clSilver);
    clocks.advance(2'000);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:00:07"));
    w.keys("2");
    QVERIFY(w.hole(2, 2)->colour() != clSilver);
}

void PauseTest::theMenuPausesAndAClickOnTheBoardResumes()
{
    Window w;
    StillClocks clocks(w);
    playABit(w, clocks);
    choose(*w.form, "pauseAction");
    QVERIFY(cover(w)->isVisible());
    // Moves are refused while the board is hidden, whatever reaches the game.
    QVERIFY(!w.view().game().Shape5DragOve(*w.hole(2, 2), *w.palettePeg(3)));
    w.click(cover(w));
    QVERIFY(!cover(w)->isVisible());
    QVERIFY(w.ui().Timer1->isActive());
}

void PauseTest::minimizingPauses()
{
    Window w;
    StillClocks clocks(w);
    playABit(w, clocks);
    w.form->showMinimized();
    QVERIFY(w.view().game().paused());
    QVERIFY(!w.ui().Timer1->isActive());
    w.form->showNormal();
    QVERIFY(cover(w)->isVisible()); // still paused until the player comes back to it
    w.activate();
    w.key(Qt::Key_Space);
    QVERIFY(!w.view().game().paused());
}

void PauseTest::thePauseIsKeptWithTheGame()
{
    Window w;
    StillClocks clocks(w);
    playABit(w, clocks);
    w.key(Qt::Key_F3);
    w.click(w.ui().Button6); // "Salir"
    clocks.ms += 3'600'000;
    w.restart();

    QVERIFY(w.view().game().paused());
    QVERIFY(cover(w)->isVisible());
    QVERIFY(boardHidden(w));
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:00:05"));
    clocks.advance(10'000);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:00:05"));
    w.activate();
    w.key(Qt::Key_F3);
    QVERIFY(!cover(w)->isVisible());
    clocks.advance(1'000);
    QCOMPARE(w.ui().Label3->text(), QStringLiteral("0:00:06"));
    QVERIFY(w.hole(2, 1)->colour() != clSilver); // the peg placed before
}

void PauseTest::onlyAGameInPlayPausesSoNoPhotoIsOfAHiddenBoard()
{
    Window w;
    StillClocks clocks(w);
    w.key(Qt::Key_F3); // nothing placed yet: a game is in play from its first row
    QVERIFY(w.view().game().paused());
    QVERIFY(!w.ui().Button3->isVisible());
    w.key(Qt::Key_F3);
    w.fillRow(w.code());
    w.click(w.ui().Button1);
    QVERIFY(w.view().game().fin);
    QVERIFY(w.ui().Button3->isVisible());
    w.key(Qt::Key_F3);
    QVERIFY(!w.view().game().paused());
    QVERIFY(!cover(w)->isVisible());
}

CROMADIX_WIDGET_TEST_MAIN(PauseTest)
#include "tst_pause.moc"
