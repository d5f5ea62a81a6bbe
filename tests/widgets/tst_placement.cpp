// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PegColour.h"
#include "WindowFixture.h"

#include "ScreenFit.h"
#include "ScrollWindow.h"
#include "StatsDialog.h"
#include "TPanel.h"
#include "TShape.h"
#include "Tags.h"
#include "WindowFit.h"
#include "WindowPlacement.h"
#include "ayuda.h"

#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace cromadix;

namespace
{

constexpr QPoint kDesigned{433, 107};

// Where the frame's left (top) edge must stand on an axis: "designed" at 433 (107), "near"
// against the area's left (top) edge, "far" with its right (bottom) edge against the area's,
// "inside" anywhere within the area.
void expectEdge(const QString &expected, int start, int end, int designed, int low, int high,
                const char *axis)
{
    if (expected == QLatin1String("designed"))
        QVERIFY2(start == designed, axis);
    else if (expected == QLatin1String("near"))
        QVERIFY2(start == low, axis);
    else if (expected == QLatin1String("far"))
        QVERIFY2(end == high, axis);
    else if (expected == QLatin1String("inside"))
        QVERIFY2(start >= low && end <= high, axis);
    else
        QFAIL(qPrintable(QStringLiteral("unknown expectation %1").arg(expected)));
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget &w)
{
    return QRect(w.mapToGlobal(QPoint()), w.size());
}

// The scroll area whose view holds |w|, if any.
QScrollArea *scrolledIn(QWidget &w)
{
    for (QWidget *p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p->parentWidget());
            area && area->viewport() == p)
            return area;
    return nullptr;
}

// Every control of the window |top| can be reached within |area|: it lies there, or it lies in a
// scroll area's view that lies there and can be scrolled into sight, whole when it is not larger
// than the view. Empty when so; otherwise the first that cannot, in words.
QString unreachableControl(QWidget &top, const QRect &area)
{
    if (!area.contains(top.frameGeometry()))
        return QStringLiteral("%1: window %2 outside %3")
            .arg(top.objectName(), describe(top.frameGeometry()), describe(area));
    for (QWidget *control : top.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&top) || control->isWindow())
            continue;
        QRect seen = globalRect(*control);
        QString name = control->objectName().isEmpty()
                           ? QString::fromLatin1(control->metaObject()->className())
                           : control->objectName();
        if (QScrollArea *scroll = scrolledIn(*control)) {
            const QRect view = globalRect(*scroll->viewport());
            if (!area.contains(view))
                return QStringLiteral("%1: view %2 outside %3")
                    .arg(name, describe(view), describe(area));
            if (control == scroll->widget()) {
                // The whole of what is scrolled can be brought into the view.
                const QSize reach(view.width() + scroll->horizontalScrollBar()->maximum(),
                                  view.height() + scroll->verticalScrollBar()->maximum());
                if (reach.width() < control->width() || reach.height() < control->height())
                    return QStringLiteral("%1: %2x%3, of which %4x%5 can be seen")
                        .arg(name)
                        .arg(control->width())
                        .arg(control->height())
                        .arg(reach.width())
                        .arg(reach.height());
                continue;
            }
            // The whole control (ensureWidgetVisible would settle for a text cursor).
            const QPoint centre = control->mapTo(scroll->widget(), control->rect().center());
            scroll->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1,
                                  control->height() / 2 + 1);
            seen = globalRect(*control);
            // One larger than the view (a panel of pegs on the smallest screens) is seen a part at
            // a time; its pegs are each checked whole.
            const bool larger =
                control->width() > view.width() || control->height() > view.height();
            if (larger ? !view.intersects(seen) : !view.contains(seen))
                return QStringLiteral("%1: %2 not brought into the view %3")
                    .arg(name, describe(seen), describe(view));
        } else if (!area.contains(seen)) {
            return QStringLiteral("%1: %2 outside %3").arg(name, describe(seen), describe(area));
        }
    }
    return {};
}

// Runs |look| on the dialog that |open| shows modally, then closes it.
template <typename Dialog>
QString lookAtModal(const std::function<void()> &open, const std::function<QString(Dialog &)> &look)
{
    QString seen = QStringLiteral("no dialog opened");
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = look(*dialog);
        dialog->done(0);
    });
    open();
    return seen;
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void placeInsideMovesTheLeast_data();
    void placeInsideMovesTheLeast();
    void ratioToFitIsTheLargestNotBelowOne_data();
    void ratioToFitIsTheLargestNotBelowOne();
    void everyControlInReachOnItsScreen();
};

void PlacementTest::placeInsideMovesTheLeast_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");

    // The frame is always 600 x 728 at 433, 107.
    QTest::newRow("fits") << QRect(0, 0, 1280, 1024) << QPoint(433, 107);
    QTest::newRow("fits exactly") << QRect(433, 107, 600, 728) << QPoint(433, 107);
    QTest::newRow("past the right edge") << QRect(0, 0, 1024, 1024) << QPoint(424, 107);
    QTest::newRow("past the bottom edge") << QRect(0, 0, 1280, 800) << QPoint(433, 72);
    QTest::newRow("past both") << QRect(0, 0, 1024, 768) << QPoint(424, 40);
    QTest::newRow("left of the area") << QRect(1000, 0, 1280, 1024) << QPoint(1000, 107);
    QTest::newRow("above the area") << QRect(0, 200, 1280, 1024) << QPoint(433, 200);
    QTest::newRow("area away from the origin") << QRect(100, 50, 1024, 768) << QPoint(433, 90);
    QTest::newRow("wider than the area") << QRect(0, 0, 500, 1024) << QPoint(0, 107);
    QTest::newRow("taller than the area") << QRect(0, 0, 1280, 600) << QPoint(433, 0);
    QTest::newRow("larger, away from the origin") << QRect(50, 60, 320, 240) << QPoint(50, 60);
}

void PlacementTest::placeInsideMovesTheLeast()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(placeInside(QRect(kDesigned, QSize(600, 728)), area), expected);
}

void PlacementTest::ratioToFitIsTheLargestNotBelowOne_data()
{
    QTest::addColumn<QSize>("area"); // in screen pixels
    QTest::addColumn<qreal>("current");
    QTest::addColumn<qreal>("expected");

    // The window is 596 x 724 at a ratio of 1, framed by 4 + 4 across and 36 + 4 down.
    QTest::newRow("fits at its ratio") << QSize(2560, 1600) << 2.0 << 2.0;
    QTest::newRow("fits at a ratio of 1") << QSize(1280, 1024) << 1.0 << 1.0;
    QTest::newRow("1080p at 150 %") << QSize(1920, 1080) << 1.5 << 1.4;
    QTest::newRow("1280 x 1024 at 1.5") << QSize(1280, 1024) << 1.5 << 1.35;
    QTest::newRow("1024 x 768 at 2, exactly 1") << QSize(1024, 768) << 2.0 << 1.0;
    QTest::newRow("too small even at 1") << QSize(1366, 736) << 1.5 << 1.0;
    QTest::newRow("too narrow") << QSize(905, 2000) << 2.0 << 1.5;
    QTest::newRow("a pixel too narrow for the spare pixels") << QSize(904, 2000) << 2.0 << 1.45;
    QTest::newRow("one pixel short at 1.25") << QSize(753, 944) << 1.25 << 1.2;
}

void PlacementTest::ratioToFitIsTheLargestNotBelowOne()
{
    QFETCH(QSize, area);
    QFETCH(qreal, current);
    QFETCH(qreal, expected);
    QCOMPARE(ratioToFit(QSize(596, 724), kExpectedFrame, area, current), expected);
}

// Run under every screen of the table in CMakeLists.txt, each started as the program starts
// (see main below): CROMADIX_EXPECTED_PLACE says where the frame stands, as "<left edge> <top
// edge>"; CROMADIX_EXPECTED_RATIO the device pixel ratio the window gets; CROMADIX_EXPECTED_VIEW
// "whole" where the window shows as designed, "scrolled" where a scroll area holds it.
void PlacementTest::everyControlInReachOnItsScreen()
{
    const QStringList place =
        qEnvironmentVariable("CROMADIX_EXPECTED_PLACE", QStringLiteral("designed designed"))
            .split(u' ');
    QCOMPARE(place.size(), 2);
    const qreal ratio =
        qEnvironmentVariable("CROMADIX_EXPECTED_RATIO", QStringLiteral("1")).toDouble();
    const bool scrolled =
        qEnvironmentVariable("CROMADIX_EXPECTED_VIEW") == QLatin1String("scrolled");

    QTemporaryDir dir;
    test::RecordingFolderOpener folders;
    test::RecordingUrlOpener urls;
    WindowOptions options;
    options.seed = 1234;
    options.photosParent = dir.path();
    options.picturesFolder = dir.filePath(QStringLiteral("Imágenes"));
    options.recordFolder = dir.filePath(QStringLiteral("record"));
    options.folderOpener = &folders;
    options.urlOpener = &urls;
    // As the program opens it (ui/main.cpp).
    TForm1 form(options);
    const test::FormControls ui(form);
    Tfayuda help(&form);
    form.setHelpWindow(&help);
    WindowFit fit(form);
    fit.show();
    QWidget &top = fit.top();
    auto *frame = qobject_cast<ScrollWindow *>(&top);
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    QCOMPARE(bool(frame), scrolled);
    // Qt keeps the factors in single precision.
    QVERIFY2(qAbs(form.devicePixelRatio() - ratio) < 0.001,
             qPrintable(QString::number(form.devicePixelRatio())));
    QCOMPARE(form.size(), QSize(596, 724)); // never shrunk
    const QRect area = screenOf(top)->availableGeometry();
    const QRect outer = top.frameGeometry();
    // In the screen's own pixels too, where Qt rounds the place and the size each (from the
    // screen's origin): at a fractional ratio a window against the area's edge in
    // logical pixels may cross it by a pixel.
    const QSize pixels =
        qEnvironmentVariable("CROMADIX_SCREEN_PIXELS").isEmpty()
            ? (QSizeF(screenOf(top)->size()) * ratio).toSize()
            : QSize(qEnvironmentVariable("CROMADIX_SCREEN_PIXELS").section(u'x', 0, 0).toInt(),
                    qEnvironmentVariable("CROMADIX_SCREEN_PIXELS").section(u'x', 1, 1).toInt());
    const QPoint origin = screenOf(top)->geometry().topLeft();
    const auto native = [ratio](int logical) { return qRound(logical * ratio); };
    const QRect outerPixels(origin.x() + native(outer.x() - origin.x()),
                            origin.y() + native(outer.y() - origin.y()), native(outer.width()),
                            native(outer.height()));
    QVERIFY2(QRect(origin, pixels).contains(outerPixels),
             qPrintable(QStringLiteral("frame %1 in screen pixels, the screen %2x%3")
                            .arg(describe(outerPixels))
                            .arg(pixels.width())
                            .arg(pixels.height())));
    const QString seen =
        QStringLiteral("frame %1 in the area %2").arg(describe(outer), describe(area));
    expectEdge(place[0], outer.left(), outer.right(), kDesigned.x(), area.left(), area.right(),
               qPrintable(seen));
    expectEdge(place[1], outer.top(), outer.bottom(), kDesigned.y(), area.top(), area.bottom(),
               qPrintable(seen));

    // The photo is the whole board, however little of it the screen shows.
    QCOMPARE(form.grab().size(), QSize(596, 724) * form.devicePixelRatio());

    QCOMPARE(unreachableControl(top, area), QString());
    QCOMPARE(
        lookAtModal<Tfayuda>(
            [&] { ui.Button5->click(); },
            [&](Tfayuda &d) {
                // Scrolled only the way the screen is short of.
                auto *view = d.findChild<QScrollArea *>();
                if (view && view->horizontalScrollBar()->maximum() > 0 &&
                    area.width() >= d.frameGeometry().width() + view->verticalScrollBar()->width())
                    return QStringLiteral("the help scrolls across, %1 wide in an area %2 wide")
                        .arg(d.width())
                        .arg(area.width());
                return unreachableControl(d, area);
            }),
        QString());
    QCOMPARE(lookAtModal<StatsDialog>([&] { test::choose(form, "statisticsAction"); },
                                      [&](StatsDialog &d) { return unreachableControl(d, area); }),
             QString());
    QCOMPARE(
        lookAtModal<QMessageBox>(
            [&] { showEndOfGameBox(form, QStringLiteral("¡¡¡ Acertaste en el intento 5 !!!")); },
            [&](QMessageBox &d) { return unreachableControl(d, area); }),
        QString());

    // A peg dragged by the pointer from the palette into row 1 lands there, however far the
    // view is scrolled (to the bottom here, where the donation block and "Salir" stand).
    if (frame)
        frame->verticalScrollBar()->setValue(frame->verticalScrollBar()->maximum());
    auto *source = static_cast<TShape *>(findByTag(*ui.Panel14, 1));
    auto *row = static_cast<TPanel *>(findByTag(*ui.Panel1, 1));
    auto *hole = static_cast<TShape *>(findByTag(*row, holeTag(1)));
    for (QWidget *peg : {static_cast<QWidget *>(source), static_cast<QWidget *>(hole)})
        QVERIFY2(frame ? frame->viewport()->rect().contains(
                             QRect(peg->mapTo(frame->viewport(), QPoint()), peg->size()))
                       : true,
                 "the palette and row 1 are not in sight together");
    const QPoint from = source->mapTo(&top, source->rect().center());
    const QPoint to = hole->mapTo(&top, hole->rect().center());
    QTest::mousePress(top.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(top.windowHandle(), (from + to) / 2);
    QTest::mouseMove(top.windowHandle(), to);
    QTest::mouseRelease(top.windowHandle(), Qt::LeftButton, {}, to);
    QCOMPARE(hole->colour(), kPalette[0]);
    // The keys reach the board from wherever the focus is, as they do without a scroll area.
    QApplication::setActiveWindow(&top);
    QVERIFY(QTest::qWaitForWindowActive(&top));
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && top.isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_2);
    QCOMPARE(static_cast<TShape *>(findByTag(*row, holeTag(2)))->colour(), kPalette[1]);

    // "Salir", scrolled to when need be, ends the game.
    if (frame)
        frame->ensureWidgetVisible(ui.Button6, 0, 0);
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {},
                      ui.Button6->mapTo(&top, ui.Button6->rect().center()));
    QVERIFY(!top.isVisible());
}

int main(int argc, char *argv[])
{
    test::PrivateSettings settings;
    const std::unique_ptr<QApplication> app = startApplication(argc, argv);
    prepareApplication(*app);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
