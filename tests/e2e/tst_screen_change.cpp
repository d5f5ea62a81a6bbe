// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen changing under a game in progress, under openbox: started on 1280 x 1024, the screen
// is set to 1024 x 600 through RandR (as when a monitor is unplugged or the resolution lowered),
// then back. The window turns into its scrolled form at once and back again, "Salir" is always
// within reach, the keys still play, the board is unchanged, the game is won and its photo is
// the whole board.
#include "Design.h"
#include "E2ETest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

constexpr QSize kLarge{1280, 1024};
constexpr QSize kSmall{1024, 600};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class ScreenChangeTest : public E2ETest
{
    Q_OBJECT

public:
    ScreenChangeTest()
        : E2ETest(QStringLiteral("screen_change"), {GameHarness::WindowManager::Openbox, kLarge})
    {
    }

protected:
    void endGame() override
    {
        h.shutDown();
        if (display_)
            XCloseDisplay(display_);
        display_ = nullptr;
    }

private slots:
    void scrolledWhileSmallAndWholeAgainWithTheGameKept();

private:
    // Sets the screen to |size| as a monitor's mode, the server's frame buffer with it. The mode
    // made for it lasts while this program's connection does.
    bool setScreen(QSize size);
    // Waits for the window, frame and all, to lie within |size|, with its inside |whole| or not.
    bool settledWithin(QSize size, bool whole);
    // Scrolls the view to its bottom with the wheel, and sees "Salir" there as it was drawn in
    // |designed|: the number of the window's rows hidden above the view.
    int scrollToSalir(const Snapshot &designed);

    Display *display_ = nullptr;
};

bool ScreenChangeTest::setScreen(QSize size)
{
    if (!display_)
        display_ = XOpenDisplay(h.x().display().toLocal8Bit().constData());
    if (!display_) {
        GameHarness::fail(QStringLiteral("cannot open the display for RandR"));
        return false;
    }
    const Window root = DefaultRootWindow(display_);
    XRRScreenResources *resources = XRRGetScreenResources(display_, root);
    if (!resources || resources->noutput < 1 || resources->ncrtc < 1) {
        GameHarness::fail(QStringLiteral("the server has no RandR output"));
        return false;
    }
    RROutput output = resources->outputs[0];
    const RRCrtc crtc = resources->crtcs[0];
    RRMode mode = None;
    for (int i = 0; i < resources->nmode; ++i)
        if (int(resources->modes[i].width) == size.width() &&
            int(resources->modes[i].height) == size.height())
            mode = resources->modes[i].id;
    if (mode == None) {
        // Xvfb knows only the mode it started with; xrandr's --newmode would end with its run.
        QByteArray name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toLatin1();
        XRRModeInfo info{};
        info.width = unsigned(size.width());
        info.height = unsigned(size.height());
        info.hTotal = info.width;
        info.vTotal = info.height;
        info.dotClock = 60UL * info.hTotal * info.vTotal;
        info.name = name.data();
        info.nameLength = unsigned(name.size());
        mode = XRRCreateMode(display_, root, &info);
        XRRAddOutputMode(display_, output, mode);
    }
    // The output off, the frame buffer resized, the output on again in the new mode.
    XGrabServer(display_);
    XRRSetCrtcConfig(display_, resources, crtc, CurrentTime, 0, 0, None, RR_Rotate_0, nullptr, 0);
    XRRSetScreenSize(display_, root, size.width(), size.height(), size.width() / 4,
                     size.height() / 4);
    const Status set = XRRSetCrtcConfig(display_, resources, crtc, CurrentTime, 0, 0, mode,
                                        RR_Rotate_0, &output, 1);
    XUngrabServer(display_);
    XSync(display_, False);
    XRRFreeScreenResources(resources);
    if (set != RRSetConfigSuccess) {
        GameHarness::fail(
            QStringLiteral("RandR refused %1x%2").arg(size.width()).arg(size.height()));
        return false;
    }
    return true;
}

bool ScreenChangeTest::settledWithin(QSize size, bool whole)
{
    const QRect screen(QPoint(), size);
    QRect frame, inside;
    for (QDeadlineTimer settled(10000); !settled.hasExpired(); QThread::msleep(100)) {
        frame = h.x().frameGeometry(h.mainWindow());
        inside = h.x().windowGeometry(h.mainWindow());
        if (screen.contains(frame) && frame != inside && (inside.size() == kClientSize) == whole)
            break;
    }
    // A moment more for a last move once the frame is known.
    QThread::msleep(300);
    frame = h.x().frameGeometry(h.mainWindow());
    inside = h.x().windowGeometry(h.mainWindow());
    h.refreshOffset();
    if (!screen.contains(frame) || (inside.size() == kClientSize) != whole) {
        GameHarness::fail(
            QStringLiteral("the window stands at %1 (inside %2) on a screen of %3x%4, "
                           "expected %5")
                .arg(describe(frame), describe(inside))
                .arg(size.width())
                .arg(size.height())
                .arg(whole ? QStringLiteral("whole") : QStringLiteral("scrolled")));
        return false;
    }
    return true;
}

int ScreenChangeTest::scrollToSalir(const Snapshot &designed)
{
    const QRect view = h.x().windowGeometry(h.mainWindow());
    const ToolRun wheel =
        h.x().xdotool({QStringLiteral("mousemove"), QString::number(view.center().x()),
                       QString::number(view.center().y()), QStringLiteral("click"),
                       QStringLiteral("--repeat"), QStringLiteral("15"), QStringLiteral("5")});
    if (!wheel.ok) {
        GameHarness::fail(wheel.error);
        return -1;
    }
    // With the vertical bar alone, the view is as tall as the window's inside.
    const int hidden = kClientSize.height() - view.height();
    const QImage expected = designed.clientArea(kExitButton);
    QString seen;
    for (QDeadlineTimer drawn(5000); !drawn.hasExpired(); QThread::msleep(100)) {
        QString error;
        const QImage window = h.x().grabWindow(h.mainWindow(), &error);
        if (window.isNull()) {
            seen = error;
            continue;
        }
        const QImage salir =
            window.copy(kExitButton.translated(0, -hidden)).convertToFormat(expected.format());
        seen = firstDifference(expected, salir);
        if (seen.isEmpty())
            return hidden;
    }
    GameHarness::fail(
        QStringLiteral("\"Salir\" is not seen at the bottom of the scrolled view: %1").arg(seen));
    return -1;
}

void ScreenChangeTest::scrolledWhileSmallAndWholeAgainWithTheGameKept()
{
    // A game in progress: one row checked.
    Snapshot played;
    E2E_REQUIRE(h.playRow(1, {0, 1, 2, 3}, &played));
    const Snapshot before = h.lookAndKeep(QStringLiteral("before"));

    // The screen lowered: the window, scrolled now, within it; the keys still play.
    E2E_REQUIRE(setScreen(kSmall));
    E2E_REQUIRE(h.followMainWindow(QStringLiteral("scrolled window")));
    E2E_REQUIRE(settledWithin(kSmall, false));
    E2E_REQUIRE(h.focusMainWindow());
    E2E_REQUIRE(h.key(QStringLiteral("5")));
    E2E_REQUIRE(scrollToSalir(before) > 0);

    // Back to the large screen: the window as designed, the board as it was, with the peg
    // placed while small.
    E2E_REQUIRE(setScreen(kLarge));
    E2E_REQUIRE(h.followMainWindow(QStringLiteral("whole window")));
    E2E_REQUIRE(settledWithin(kLarge, true));
    E2E_REQUIRE(h.parkPointer());
    E2E_REQUIRE(h.waitFor(QStringLiteral("board kept"), [&](const Snapshot &s) {
        if (QString row = expectRow(s, 2, {4, kEmpty, kEmpty, kEmpty}); !row.isEmpty())
            return row;
        for (const auto &[area, what] : {std::pair{rowRect(1), "row 1"},
                                         {keyRowRect(1), "the keys of row 1"},
                                         {kSecretRow, "the secret row"},
                                         {kResult, "the result"}})
            if (QString same = expectSameArea(before, s, area, QString::fromLatin1(what));
                !same.isEmpty())
                return same;
        return QString();
    }));
    E2E_REQUIRE(h.focusMainWindow());
    E2E_REQUIRE(h.key(QStringLiteral("BackSpace")));
    E2E_REQUIRE(h.waitFor(QStringLiteral("peg taken back"), [](const Snapshot &s) {
        return expectRow(s, 2, {kEmpty, kEmpty, kEmpty, kEmpty});
    }));

    // Won from there; the photo is the whole board.
    Snapshot shot;
    E2E_REQUIRE(h.winByTheKeysFrom(2, &shot) > 0);
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box != 0);
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
    E2E_REQUIRE(h.waitForWonBoard(&shot));
    const QDir photos(h.photosFolder());
    E2E_REQUIRE(h.click(kPhotoButton.center()));
    E2E_REQUIRE(h.waitFor(QStringLiteral("photo saved"), [&](const Snapshot &) {
        return photos.entryList(QDir::Files).size() == 1 ? QString()
                                                         : QStringLiteral("no photo file");
    }));
    QFile bmp(photos.filePath(photos.entryList(QDir::Files).value(0)));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    QCOMPARE(QImage::fromData(bmp.readAll(), "BMP").size(), kClientSize);
    const Snapshot won = h.lookAndKeep(QStringLiteral("won"));

    // Small once more: "Salir", scrolled to, ends the game.
    E2E_REQUIRE(setScreen(kSmall));
    E2E_REQUIRE(h.followMainWindow(QStringLiteral("scrolled again")));
    E2E_REQUIRE(settledWithin(kSmall, false));
    const int hidden = scrollToSalir(won);
    E2E_REQUIRE(hidden > 0);
    const QPoint salir =
        h.x().windowGeometry(h.mainWindow()).topLeft() + kExitButton.center() - QPoint(0, hidden);
    E2E_REQUIRE(
        h.x()
            .xdotool({QStringLiteral("mousemove"), QString::number(salir.x()),
                      QString::number(salir.y()), QStringLiteral("click"), QStringLiteral("1")})
            .ok);
    QVERIFY2(h.process().waitForFinished(10000), "the game still runs 10 s after \"Salir\"");
    QCOMPARE(h.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(h.process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(ScreenChangeTest)
#include "tst_screen_change.moc"
