// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screens too small for the window as designed, under openbox, one per run of this program
// (CROMADIX_E2E_SCREEN): 1366 x 768 and 1280 x 720 with a 32 px panel at the bottom (a dock
// window that reserves its strut), and 1920 x 1080 with QT_SCALE_FACTOR=1.5. The window, frame
// and all, lies within what the panel leaves; a game is won by the pointer; the photo is the
// whole board; "Salir", scrolled to where need be, ends the game.
#include "Design.h"
#include "E2ETest.h"
#include "PhotoFile.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace cromadix::e2e;
using namespace cromadix::e2e::design;

namespace
{

struct ScreenCase {
    QString name;
    QSize size;
    int panel = 0;    // the height of the panel at the bottom
    qreal factor = 1; // QT_SCALE_FACTOR, as the player set it
    qreal ratio = 1;  // the ratio the game should choose to fit
};

ScreenCase screenCase()
{
    const QString name = qEnvironmentVariable("CROMADIX_E2E_SCREEN");
    if (name == QLatin1String("1280x720-panel"))
        return {name, {1280, 720}, 32};
    if (name == QLatin1String("1920x1080-at-1.5"))
        return {name, {1920, 1080}, 0, 1.5, 1.4};
    return {QStringLiteral("1366x768-panel"), {1366, 768}, 32};
}

} // namespace

class ScreenFitTest : public E2ETest
{
    Q_OBJECT

public:
    explicit ScreenFitTest(const ScreenCase &c)
        : E2ETest(QStringLiteral("screen_fit_") + c.name,
                  {GameHarness::WindowManager::Openbox, c.size}),
          case_(c)
    {
        h.setScale(c.ratio);
    }

protected:
    bool launchGame() override
    {
        if (case_.panel && !display_ && !makePanel())
            return false;
        GameHarness::Launch how;
        if (case_.factor != 1)
            how.environment.insert(QStringLiteral("QT_SCALE_FACTOR"),
                                   QString::number(case_.factor));
        return h.launch(how);
    }
    // The panel goes with the game, while its server still runs (one test function).
    void endGame() override
    {
        h.shutDown();
        if (display_)
            XCloseDisplay(display_);
        display_ = nullptr;
    }

private slots:
    void windowFitsAGameIsWonAndSalirQuits();

private:
    // A dock along the bottom edge that reserves its height, as a desktop's panel does; kept
    // while this program runs. True once the manager has taken it off the work area.
    bool makePanel();
    QRect area() const { return QRect(QPoint(), case_.size).adjusted(0, 0, 0, -case_.panel); }

    ScreenCase case_;
    Display *display_ = nullptr;
};

bool ScreenFitTest::makePanel()
{
    display_ = XOpenDisplay(h.x().display().toLocal8Bit().constData());
    if (!display_) {
        GameHarness::fail(QStringLiteral("cannot open the display for the panel"));
        return false;
    }
    const int width = case_.size.width();
    const Window root = DefaultRootWindow(display_);
    const Window panel =
        XCreateSimpleWindow(display_, root, 0, case_.size.height() - case_.panel, unsigned(width),
                            unsigned(case_.panel), 0, 0, 0x404040);
    Atom dock = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display_, panel, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM,
                    32, PropModeReplace, reinterpret_cast<unsigned char *>(&dock), 1);
    // left, right, top, bottom, then the start and end of each along its edge.
    long strut[12] = {0, 0, 0, case_.panel, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display_, panel, XInternAtom(display_, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char *>(strut), 12);
    XChangeProperty(display_, panel, XInternAtom(display_, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char *>(strut), 4);
    XMapWindow(display_, panel);
    XSync(display_, False);

    const Atom workArea = XInternAtom(display_, "_NET_WORKAREA", False);
    QString seen;
    for (int tries = 1; tries <= 150; ++tries, QThread::msleep(100)) {
        // A manager still starting up may miss the strut of a window mapped meanwhile.
        if (tries % 30 == 0) {
            XUnmapWindow(display_, panel);
            XSync(display_, False);
            QThread::msleep(200);
            XMapWindow(display_, panel);
            XSync(display_, False);
        }
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display_, root, workArea, 0, 4, False, XA_CARDINAL, &type, &format,
                               &count, &left, &data) == Success &&
            data) {
            const auto *values = reinterpret_cast<const long *>(data);
            const bool taken = count >= 4 && values[3] == case_.size.height() - case_.panel;
            seen = QStringLiteral("%1 %2 %3 %4")
                       .arg(values[0])
                       .arg(values[1])
                       .arg(values[2])
                       .arg(count >= 4 ? values[3] : -1);
            XFree(data);
            if (taken) {
                // Along the bottom edge, where the manager may not have put it.
                XMoveWindow(display_, panel, 0, case_.size.height() - case_.panel);
                XSync(display_, False);
                return true;
            }
        }
    }
    GameHarness::fail(
        QStringLiteral("openbox never took the panel off its work area: %1").arg(seen));
    return false;
}

void ScreenFitTest::windowFitsAGameIsWonAndSalirQuits()
{
    // Its frame is known only once it is shown, so it may take a moment to settle.
    QRect frame = h.x().frameGeometry(h.mainWindow());
    for (QDeadlineTimer settled(5000); !settled.hasExpired() && !area().contains(frame);
         frame = h.x().frameGeometry(h.mainWindow()))
        QThread::msleep(100);
    QThread::msleep(300);
    frame = h.x().frameGeometry(h.mainWindow());
    const QRect inside = h.x().windowGeometry(h.mainWindow());
    QVERIFY2(frame != inside, "the main window has no frame: is the manager running?");
    QVERIFY2(area().contains(frame),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the area %5x%6")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(area().width())
                            .arg(area().height())));
    h.refreshOffset();
    h.lookAndKeep(QStringLiteral("settled"));

    // Won by the pointer: drags from the palette, then "Comprobar".
    Snapshot shot;
    E2E_REQUIRE(h.winByTheKeys(&shot) > 0);
    const qulonglong box = h.waitForMessageBox(QStringLiteral("win box"));
    E2E_REQUIRE(box != 0);
    QVERIFY2(area().contains(h.x().frameGeometry(box)), "the end-of-game box is off the area");
    E2E_REQUIRE(h.closeWithReturn(QStringLiteral("win box closed"), box));
    E2E_REQUIRE(h.waitForWonBoard(&shot));

    // The photo is the whole board, however little of it the screen shows.
    const QDir photos(h.photosFolder());
    E2E_REQUIRE(h.click(kPhotoButton.center()));
    E2E_REQUIRE(h.waitFor(QStringLiteral("photo saved"), [&](const Snapshot &) {
        return photos.entryList(QDir::Files).size() == 1 ? QString()
                                                         : QStringLiteral("no photo file");
    }));
    QFile bmp(photos.filePath(photos.entryList(QDir::Files).value(0)));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    const QImage photo = QImage::fromData(bmp.readAll(), "BMP");
    QCOMPARE(photo.size(), (QSizeF(kClientSize) * case_.ratio).toSize());
    photo.save(h.shotsFolder() + QStringLiteral("/photo.png"));

    // "Salir": the wheel over the window scrolls to the bottom of the board, where it stands.
    const QRect now = h.x().windowGeometry(h.mainWindow());
    const int hidden = qMax(0, int(kClientSize.height() * case_.ratio) - now.height());
    if (hidden > 0) {
        const ToolRun wheel =
            h.x().xdotool({QStringLiteral("mousemove"), QString::number(now.center().x()),
                           QString::number(now.center().y()), QStringLiteral("click"),
                           QStringLiteral("--repeat"), QStringLiteral("10"), QStringLiteral("5")});
        E2E_REQUIRE(wheel.ok);
        QThread::msleep(300);
    }
    h.lookAndKeep(QStringLiteral("scrolled to Salir"));
    const QPoint salir =
        now.topLeft() + (QPointF(kExitButton.center()) * case_.ratio).toPoint() - QPoint(0, hidden);
    QVERIFY2(now.contains(salir), "\"Salir\" cannot be brought into the window");
    const ToolRun press =
        h.x().xdotool({QStringLiteral("mousemove"), QString::number(salir.x()),
                       QString::number(salir.y()), QStringLiteral("click"), QStringLiteral("1")});
    E2E_REQUIRE(press.ok);
    QVERIFY2(h.process().waitForFinished(10000), "the game still runs 10 s after \"Salir\"");
    QCOMPARE(h.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(h.process().exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ScreenFitTest test(screenCase());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_fit.moc"
