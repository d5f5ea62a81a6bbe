#include "Layout.h"
#include "ReferencePositions.h"
#include "WindowFixture.h"

#include <QDir>

using namespace cromadix;
using cromadix::test::Window;

namespace
{

const QString kReferenceDir = QStringLiteral(CROMADIX_REFERENCE_DIR);

// The first pixel where two pictures differ outside the ignored rectangles; empty when none.
QString firstDifference(const QImage &a, const QImage &b, const QList<QRect> &ignored = {})
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) &&
                std::none_of(ignored.begin(), ignored.end(),
                             [&](const QRect &r) { return r.contains(x, y); }))
                return QStringLiteral("pixel %1,%2 is #%3, the reference has #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return {};
}

QImage reference(const char *name)
{
    QImage image(kReferenceDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// Keeps a picture that failed beside the test, to be looked at.
void keep(const QImage &image, const QString &name)
{
    image.save(QDir::current().filePath(name + QStringLiteral("-seen.png")));
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowAsTheReferencePictures_data();
    void windowAsTheReferencePictures();
};

void LookTest::initTestCase()
{
    // The pictures were drawn with Wine's Tahoma at one pixel a point; elsewhere they cannot match.
    if (QFontInfo(QApplication::font()).family() != QLatin1String("Tahoma"))
        QFAIL("Tahoma is not installed (scripts/setup.sh installs fonts-wine)");
    Window w;
    if (w.form->devicePixelRatio() != 1)
        QSKIP("the reference pictures are drawn at 1x");
}

void LookTest::windowAsTheReferencePictures_data()
{
    QTest::addColumn<int>("position");
    for (int i = 0; i < test::referencePositions().size(); ++i)
        QTest::newRow(test::referencePositions()[i].name) << i;
}

void LookTest::windowAsTheReferencePictures()
{
    QFETCH(int, position);
    const test::ReferencePosition &p = test::referencePositions()[position];
    Window w;
    const QImage seen = test::grabPosition(w, p);
    const QImage expected = reference(p.name);
    QVERIFY2(!expected.isNull(), p.name);
    // The win's message starts with its date, written in the locale's formats, which are no part
    // of the look.
    const QList<QRect> ignored = QLatin1String(p.name) == QLatin1String("won")
                                     ? QList<QRect>{layout::kLabel2}
                                     : QList<QRect>{};
    const QString difference = firstDifference(seen, expected, ignored);
    if (!difference.isEmpty())
        keep(seen, QLatin1String(p.name));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

CROMADIX_WIDGET_TEST_MAIN(LookTest)
#include "tst_look.moc"
