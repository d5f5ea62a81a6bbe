#include "WindowFixture.h"

#include "WindowPlacement.h"

#include <QScreen>

using namespace cromadix;
using cromadix::test::Window;

namespace
{

constexpr QPoint kDesigned{433, 107};

// Where the frame's left (top) edge must stand on an axis: "designed" at 433 (107), "near"
// against the area's left (top) edge, "far" with its right (bottom) edge against the area's.
void expectEdge(const QString &expected, int start, int end, int designed, int low, int high,
                const char *axis)
{
    if (expected == QLatin1String("designed"))
        QVERIFY2(start == designed, axis);
    else if (expected == QLatin1String("near"))
        QVERIFY2(start == low, axis);
    else if (expected == QLatin1String("far"))
        QVERIFY2(end == high, axis);
    else
        QFAIL(qPrintable(QStringLiteral("unknown expectation %1").arg(expected)));
}

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void placeInsideMovesTheLeast_data();
    void placeInsideMovesTheLeast();
    void windowOpensInsideItsScreen();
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

// Run under several screens (see CMakeLists.txt): CROMADIX_EXPECTED_PLACE says where the window
// must open, as "<left edge> <top edge>"; "designed designed" by default.
void PlacementTest::windowOpensInsideItsScreen()
{
    const QStringList expected =
        qEnvironmentVariable("CROMADIX_EXPECTED_PLACE", QStringLiteral("designed designed"))
            .split(u' ');
    QCOMPARE(expected.size(), 2);

    Window w;
    TForm1 &f = *w.form;
    QCOMPARE(f.size(), QSize(596, 724)); // moved, never shrunk
    const QRect frame = f.frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(kDesigned);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    const QString seen = QStringLiteral("frame %1,%2 %3x%4 in the area %5,%6 %7x%8")
                             .arg(frame.x())
                             .arg(frame.y())
                             .arg(frame.width())
                             .arg(frame.height())
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height());
    expectEdge(expected[0], frame.left(), frame.right(), kDesigned.x(), area.left(), area.right(),
               qPrintable(seen));
    expectEdge(expected[1], frame.top(), frame.bottom(), kDesigned.y(), area.top(), area.bottom(),
               qPrintable(seen));

    // Where the window can fit, every control is in sight, "Salir" included.
    if (frame.width() <= area.width() && frame.height() <= area.height()) {
        QVERIFY2(area.contains(frame), qPrintable(seen));
        for (QWidget *control : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                QVERIFY2(area.contains(QRect(control->mapToGlobal(QPoint()), control->size())),
                         qPrintable(control->objectName()));
    }
}

CROMADIX_WIDGET_TEST_MAIN(PlacementTest)
#include "tst_placement.moc"
