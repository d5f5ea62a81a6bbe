// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen too small for the window at its designed place (1024 x 768, under openbox): the
// window moves, frame and all, the least needed to fit, and "Salir" is within reach.
#include "Design.h"
#include "E2ETest.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

class SmallScreenTest : public E2ETest
{
    Q_OBJECT

public:
    SmallScreenTest()
        : E2ETest(QStringLiteral("small_screen"),
                  {GameHarness::WindowManager::Openbox, QSize(1024, 768)})
    {
    }

private slots:

    void windowMovesTheLeastIntoTheScreenAndSalirWorks();
};

void SmallScreenTest::windowMovesTheLeastIntoTheScreenAndSalirWorks()
{
    // Its frame is known only once it is shown, so it may take a moment to settle.
    QRect frame = h.x().frameGeometry(h.mainWindow());
    for (QDeadlineTimer settled(5000);
         !settled.hasExpired() && frame.bottomRight() != QPoint(1023, 767);
         frame = h.x().frameGeometry(h.mainWindow()))
        QThread::msleep(100);
    QCOMPARE(h.x().windowGeometry(h.mainWindow()).size(), kClientSize);
    QVERIFY2(frame.size() != kClientSize, "the main window has no frame: is the manager running?");
    // Pressed against the right and bottom edges: it moved no further than it had to.
    QCOMPARE(frame.right(), 1023);
    QCOMPARE(frame.bottom(), 767);

    // The board is drawn and played as anywhere else.
    E2E_REQUIRE(h.drag(paletteCentre(7), holeCentre(1, 4)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("black in row 1"), [](const Snapshot &s) {
        return expectRow(s, 1, {kEmpty, kEmpty, kEmpty, 7});
    }));
    E2E_REQUIRE(h.click(kExitButton.center()));
    QVERIFY2(h.process().waitForFinished(10000), "the game still runs 10 s after \"Salir\"");
    QCOMPARE(h.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(h.process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(SmallScreenTest)
#include "tst_small_screen.moc"
