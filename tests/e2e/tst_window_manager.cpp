// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager (openbox, with its stock settings): both windows stand framed at
// their designed places, and the help window belongs to the main window, so the manager can
// neither minimise it away alone nor leave the main window blocked behind nothing.
#include "Design.h"
#include "E2ETest.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

bool shown(XSession &x, const QString &name, qulonglong id)
{
    return x.visibleWindows(name).contains(id);
}

} // namespace

class WindowManagerTest : public E2ETest
{
    Q_OBJECT

    // Opens the help window and returns it; 0 on failure.
    qulonglong openHelp();
    bool closeHelp(qulonglong help);

public:
    WindowManagerTest()
        : E2ETest(QStringLiteral("window_manager"), {GameHarness::WindowManager::Openbox})
    {
    }

private slots:
    void windowsStandFramedAtTheirDesignedPlaces();
    void helpIsAModalDialogOfTheMainWindowWithOnlyACloseBox();
    void minimisingTheHelpWindowTakesTheMainWindowAlong();
};

qulonglong WindowManagerTest::openHelp()
{
    if (!h.click(kHelpButton.center()))
        return 0;
    return h.waitForWindow(QStringLiteral("help shown"), QStringLiteral("^Ayuda Cromadix$"));
}

bool WindowManagerTest::closeHelp(qulonglong help)
{
    const QPoint button = h.x().windowGeometry(help).topLeft() + kHelpCloseButton.center();
    const ToolRun run = h.x().xdotool({QStringLiteral("mousemove"), QString::number(button.x()),
                                       QString::number(button.y()), QStringLiteral("sleep"),
                                       QStringLiteral("0.1"), QStringLiteral("click"), "1"});
    if (!run.ok)
        GameHarness::fail(run.error);
    return run.ok && h.waitForWindowGone(QStringLiteral("help closed"), help);
}

void WindowManagerTest::windowsStandFramedAtTheirDesignedPlaces()
{
    const qulonglong main = h.mainWindow();
    QCOMPARE(h.x().frameGeometry(main).topLeft(), QPoint(433, 107));
    QCOMPARE(h.x().windowGeometry(main).size(), kClientSize);
    QVERIFY2(!h.offset().isNull(), "the main window has no frame: is the manager running?");

    // The board is played through the frame as on a bare server.
    E2E_REQUIRE(h.drag(paletteCentre(2), holeCentre(1, 1)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("blue in row 1"), [](const Snapshot &s) {
        return expectRow(s, 1, {2, kEmpty, kEmpty, kEmpty});
    }));

    const qulonglong help = openHelp();
    E2E_REQUIRE(help);
    QCOMPARE(h.x().frameGeometry(help).topLeft(), kScreenHelp.topLeft());
    QCOMPARE(h.x().windowGeometry(help).size(), kScreenHelp.size());
    E2E_REQUIRE(closeHelp(help));
}

void WindowManagerTest::helpIsAModalDialogOfTheMainWindowWithOnlyACloseBox()
{
    const qulonglong help = openHelp();
    E2E_REQUIRE(help);
    QCOMPARE(h.x().transientFor(help), h.mainWindow());
    QVERIFY(h.x()
                .property(help, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                .startsWith(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")));
    QVERIFY(h.x()
                .property(help, QStringLiteral("_NET_WM_STATE"))
                .contains(QStringLiteral("_NET_WM_STATE_MODAL")));
    const QString actions = h.x().property(help, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(actions));

    // The main window takes nothing while it is open: "Salir", still in sight below the help
    // window, is pressed in vain.
    E2E_REQUIRE(h.click(kExitButton.center()) && h.parkPointer());
    QThread::msleep(1000);
    QCOMPARE(h.process().state(), QProcess::Running);
    QVERIFY(shown(h.x(), QStringLiteral("^Ayuda Cromadix$"), help));
    E2E_REQUIRE(closeHelp(help));
    QCOMPARE(h.process().state(), QProcess::Running);
}

void WindowManagerTest::minimisingTheHelpWindowTakesTheMainWindowAlong()
{
    const qulonglong main = h.mainWindow();
    const qulonglong help = openHelp();
    E2E_REQUIRE(help);

    // As the window menu or a shortcut of the manager would.
    const ToolRun minimise =
        h.x().xdotool({QStringLiteral("windowminimize"), QString::number(help)});
    QVERIFY2(minimise.ok, qPrintable(minimise.error));
    const QDeadlineTimer deadline(10000);
    bool helpShown = true, mainShown = true;
    while (!deadline.hasExpired()) {
        helpShown = shown(h.x(), QStringLiteral("^Ayuda Cromadix$"), help);
        mainShown = shown(h.x(), QStringLiteral("^Cromadix$"), main);
        if (!helpShown && !mainShown)
            break;
        QThread::msleep(100);
    }
    h.lookAndKeep(QStringLiteral("help minimised"));
    QVERIFY2(!(mainShown && !helpShown), "the main window is left blocked behind nothing");
    QVERIFY2(!helpShown && !mainShown, "the manager did not minimise");

    // Bringing the main window back brings its dialog back over it.
    const ToolRun restore =
        h.x().xdotool({QStringLiteral("windowactivate"), QString::number(main)});
    QVERIFY2(restore.ok, qPrintable(restore.error));
    E2E_REQUIRE(h.waitForWindow(QStringLiteral("main window back"), QStringLiteral("^Cromadix$")) ==
                main);
    E2E_REQUIRE(h.waitForWindow(QStringLiteral("help back"), QStringLiteral("^Ayuda Cromadix$")) ==
                help);
    E2E_REQUIRE(closeHelp(help));
    // Minimized, the game paused: a click on the board resumes it, and then it takes pegs.
    E2E_REQUIRE(h.click(holeCentre(1, 1)) && h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("resumed"),
                          [](const Snapshot &s) { return expectOpenRow(s, 1); }));
    E2E_REQUIRE(h.drag(paletteCentre(2), holeCentre(1, 1)) && h.parkPointer());
    E2E_REQUIRE(
        h.waitFor(QStringLiteral("the main window takes input again"), [](const Snapshot &s) {
            return expectRow(s, 1, {2, kEmpty, kEmpty, kEmpty});
        }));
}

QTEST_GUILESS_MAIN(WindowManagerTest)
#include "tst_window_manager.moc"
