// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour cursor as the X server shows it during a drag: the carried colour, with its hotspot
// on the picture's top-left pixel, and the no-drop cursor over a place that refuses.
#include "Design.h"
#include "E2ETest.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <QThread>

#include <memory>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

struct ServerCursor {
    int width = 0, height = 0, xhot = -1, yhot = -1;
    QRgb centre = 0;
};

// The cursor the server shows now, as XFixes reports it.
ServerCursor currentCursor(Display *display)
{
    ServerCursor c;
    if (XFixesCursorImage *image = XFixesGetCursorImage(display)) {
        c.width = image->width;
        c.height = image->height;
        c.xhot = image->xhot;
        c.yhot = image->yhot;
        if (image->width > 15 && image->height > 15)
            c.centre = QRgb(image->pixels[15 * image->width + 15]);
        XFree(image);
    }
    return c;
}

// Polls until the server's cursor satisfies wanted.
bool waitForCursor(Display *display, const std::function<bool(const ServerCursor &)> &wanted,
                   ServerCursor *seen)
{
    for (int i = 0; i < 100; ++i) {
        *seen = currentCursor(display);
        if (wanted(*seen))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

class CursorTest : public E2ETest
{
    Q_OBJECT

public:
    CursorTest() : E2ETest(QStringLiteral("cursor")) {}

private slots:
    void dragShowsTheCarriedColourWithTheHotspotTopLeft();
};

void CursorTest::dragShowsTheCarriedColourWithTheHotspotTopLeft()
{
    // Closed however the test ends.
    const std::unique_ptr<Display, int (*)(Display *)> connection(
        XOpenDisplay(h.x().display().toLatin1().constData()), XCloseDisplay);
    Display *display = connection.get();
    QVERIFY(display);
    int eventBase = 0, errorBase = 0;
    QVERIFY(XFixesQueryExtension(display, &eventBase, &errorBase));

    // Entering the red peg gives it the red cursor; pressing starts the drag at once.
    E2E_REQUIRE(h.moveTo(paletteCentre(0) + QPoint(-3, -3)));
    E2E_REQUIRE(h.moveTo(paletteCentre(0)));
    E2E_REQUIRE(h.press(paletteCentre(0)));
    E2E_REQUIRE(h.moveTo(holeCentre(1, 1)));
    ServerCursor seen;
    const bool red = waitForCursor(
        display, [](const ServerCursor &c) { return qRed(c.centre) == 255 && c.width == 32; },
        &seen);
    QVERIFY2(red, qPrintable(QStringLiteral("cursor %1x%2, centre %3")
                                 .arg(seen.width)
                                 .arg(seen.height)
                                 .arg(seen.centre, 8, 16)));
    QCOMPARE(seen.height, 32);
    QCOMPARE(seen.xhot, 0);
    QCOMPARE(seen.yhot, 0);
    QCOMPARE(qGreen(seen.centre), 0);
    QCOMPARE(qBlue(seen.centre), 0);
    h.lookAndKeep(QStringLiteral("over an empty hole"));

    // Over another palette peg the drop is refused: the colour cursor goes.
    E2E_REQUIRE(h.moveTo(paletteCentre(2)));
    QVERIFY(waitForCursor(
        display, [](const ServerCursor &c) { return !(qRed(c.centre) == 255 && c.width == 32); },
        &seen));

    // Back over the hole and released: the colour lands there and the pointer is plain again.
    E2E_REQUIRE(h.moveTo(holeCentre(1, 1)));
    E2E_REQUIRE(h.release());
    E2E_REQUIRE(h.waitFor(QStringLiteral("dropped"), [](const Snapshot &shot) {
        return shot.row(1)[0] == 0 ? QString() : QStringLiteral("hole 1 is not red");
    }));
}

QTEST_GUILESS_MAIN(CursorTest)
#include "tst_cursor.moc"
