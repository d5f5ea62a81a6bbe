// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as drawn and checked in (the program reads ready-pixel copies of some, made from
// these and compared with them in tst_packed_picture): sizes, where they must be see-through and
// where they must not, and the colours the game relies on.

#include "PegColour.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <vector>

namespace
{

constexpr QRgb kWhite = 0xffffffffu;

// A checked-in picture, by its path under resources/.
QString checkedIn(const char *path)
{
    return QStringLiteral(CROMADIX_RESOURCES "/") + QLatin1String(path);
}

// The icon as the desktop's hicolor theme gets it, by size folder ("16x16", "scalable").
const int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QString themeIcon(const QString &folder, const char *extension)
{
    return QStringLiteral(CROMADIX_THEME_ICONS "/%1/apps/io.github.cromadix.Cromadix.%2")
        .arg(folder, QLatin1String(extension));
}

// Picture i of the image list, cut from its strip as the window does.
QImage listImage(int i)
{
    const QImage strip(checkedIn("images/imagelist.png"));
    return strip.copy(i * 16, 0, 16, 16);
}

QImage loaded(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        qWarning("cannot load %s", qPrintable(path));
    return image;
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool opaque(const QImage &image, int x, int y)
{
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
}

// First pixel whose alpha is neither 0 nor 255, or (-1, -1).
QPoint partialAlpha(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int a = qAlpha(image.pixel(x, y)); a != 0 && a != 255)
                return {x, y};
    return {-1, -1};
}

// The pixels 4-connected to the seeds through pixels that satisfy `through`.
template <typename Through>
std::vector<bool> reach(const QImage &image, const QList<QPoint> &seeds, Through through)
{
    const int w = image.width();
    std::vector<bool> seen(std::size_t(w * image.height()), false);
    QList<QPoint> todo;
    for (const QPoint &s : seeds) {
        if (through(s.x(), s.y()) && !seen[std::size_t(s.y() * w + s.x())]) {
            seen[std::size_t(s.y() * w + s.x())] = true;
            todo.append(s);
        }
    }
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (!image.rect().contains(n) || seen[std::size_t(n.y() * w + n.x())] ||
                !through(n.x(), n.y()))
                continue;
            seen[std::size_t(n.y() * w + n.x())] = true;
            todo.append(n);
        }
    }
    return seen;
}

QList<QPoint> border(const QImage &image)
{
    QList<QPoint> points;
    for (int x = 0; x < image.width(); ++x)
        points << QPoint(x, 0) << QPoint(x, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        points << QPoint(0, y) << QPoint(image.width() - 1, y);
    return points;
}

bool reddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100;
}

// Walks the GIF block structure, as far as the checks need it.
struct GifLayout {
    bool wellFormed = false;
    int imageDescriptors = 0;
    int transparentControls = 0;
};

qsizetype skipSubBlocks(const QByteArray &gif, qsizetype at)
{
    while (at < gif.size() && quint8(gif[at]) != 0)
        at += 1 + quint8(gif[at]);
    return at + 1;
}

GifLayout layoutOf(const QByteArray &gif)
{
    GifLayout layout;
    const quint8 screenFlags = quint8(gif[10]);
    qsizetype at = 13 + ((screenFlags & 0x80) ? 3 * (2 << (screenFlags & 7)) : 0);
    while (at < gif.size()) {
        switch (quint8(gif[at])) {
        case 0x21: // extension
            if (quint8(gif[at + 1]) == 0xf9 && (quint8(gif[at + 3]) & 0x01))
                ++layout.transparentControls;
            at = skipSubBlocks(gif, at + 2);
            break;
        case 0x2c: { // image descriptor, optional local table, LZW data
            ++layout.imageDescriptors;
            const quint8 flags = quint8(gif[at + 9]);
            at += 10 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
            at = skipSubBlocks(gif, at + 1);
            break;
        }
        case 0x3b:
            layout.wellFormed = at == gif.size() - 1;
            return layout;
        default:
            return layout;
        }
    }
    return layout;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void iconHasEachPegInItsCorner_data();
    void iconHasEachPegInItsCorner();
    void scalableIconDrawsAsTheWindowIcon_data();
    void scalableIconDrawsAsTheWindowIcon();
    void listImagesAreSixteenPixelsWithCrispAlpha_data();
    void listImagesAreSixteenPixelsWithCrispAlpha();
    void disabledMagnifierIsTheSameShapeInGreys();
    void helpImageHasItsQuestionMarkCutOut();
    void saveButtonIsOpaqueAndOnlyItsBackgroundIsWhite();
    void cursorsArePointerAndDiscInTheirColours_data();
    void cursorsArePointerAndDiscInTheirColours();
    void donationGifIsOneStillFrameWithAFullGlobalTable();
    void donationGifReadsBackWithATransparentBackground();
    void helpPictureIsOpaqueRgbAtItsSize();
};

void PicturesTest::iconHasEachPegInItsCorner_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPointF>("at"); // on the 48-unit design
    QTest::addColumn<int>("hue");    // -1: no hue, a grey
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");

    // Sampled below and right of each peg's centre, away from the highlight.
    const struct {
        const char *peg;
        QPointF at;
        int hue, minValue, maxValue;
    } pegs[] = {
        {"yellow top left", {15.5, 15.5}, 52, 170, 255},
        {"green top right", {39.5, 15.5}, 130, 80, 220},
        {"dark blue bottom left", {15.5, 39.5}, 230, 40, 170},
        {"light grey bottom right", {39.5, 39.5}, -1, 150, 235},
    };
    // The window's own icon, then the desktop theme's sizes of the same design.
    QList<std::pair<QString, int>> icons{{checkedIn("icon/cromadix.png"), 48}};
    for (const int size : kThemeIconSizes)
        icons.append({themeIcon(QStringLiteral("%1x%1").arg(size), "png"), size});
    for (const auto &[file, size] : icons)
        for (const auto &p : pegs)
            QTest::addRow("%s %d: %s",
                          file.contains(QLatin1String("/hicolor/")) ? "theme" : "window", size,
                          p.peg)
                << file << size << p.at << p.hue << p.minValue << p.maxValue;
}

void PicturesTest::iconHasEachPegInItsCorner()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(QPointF, at);
    QFETCH(int, hue);
    QFETCH(int, minValue);
    QFETCH(int, maxValue);

    const QImage icon = loaded(file);
    QCOMPARE(icon.size(), QSize(size, size));
    // The window's icon is the designed white square; the theme's stand on whatever shows them.
    const bool theme = file.contains(QLatin1String("/hicolor/"));
    QCOMPARE(icon.hasAlphaChannel(), theme);
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(icon.pixel(corner), theme ? QRgb(0) : kWhite);

    const QColor peg = icon.pixelColor((at * size / 48).toPoint());
    QVERIFY2(peg.value() >= minValue && peg.value() <= maxValue, qPrintable(peg.name()));
    if (hue < 0) {
        QVERIFY2(peg.hsvSaturation() < 30, qPrintable(peg.name()));
    } else {
        QVERIFY2(peg.hsvSaturation() > 120, qPrintable(peg.name()));
        QVERIFY2(std::abs(peg.hsvHue() - hue) <= 20, qPrintable(peg.name()));
    }
}

void PicturesTest::scalableIconDrawsAsTheWindowIcon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {48, 256})
        QTest::addRow("%d", size) << size;
}

// The SVG is written by the same generator from the same design; drawn at a theme size it shows
// the same picture, up to the smoothing of edges.
void PicturesTest::scalableIconDrawsAsTheWindowIcon()
{
    QFETCH(int, size);
    QSvgRenderer svg(themeIcon(QStringLiteral("scalable"), "svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 48, 48));
    QImage drawn(size, size, QImage::Format_RGB32);
    drawn.fill(Qt::black); // shows through wherever the SVG leaves a gap
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();

    QImage png(size, size, QImage::Format_RGB32);
    png.fill(Qt::black); // the same ground under the clear PNG
    QPainter onBlack(&png);
    onBlack.drawImage(0, 0, loaded(themeIcon(QStringLiteral("%1x%1").arg(size), "png")));
    onBlack.end();
    int far = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y), b = png.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            far += d > 24;
        }
    // Only edge pixels may differ, and only a little.
    QVERIFY2(far <= size * size / 100, qPrintable(QStringLiteral("%1 pixels differ").arg(far)));
}

void PicturesTest::listImagesAreSixteenPixelsWithCrispAlpha_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("square"); // drawn on an opaque square rather than cut to its shape

    QTest::newRow("0 grey cross on a disc") << 0 << false;
    QTest::newRow("1 red cross") << 1 << false;
    QTest::newRow("2 red cross on a disc") << 2 << false;
    QTest::newRow("3 magnifier") << 3 << false;
    QTest::newRow("4 disabled magnifier") << 4 << false;
    QTest::newRow("5 question on a square") << 5 << true;
    QTest::newRow("6 restart arrows") << 6 << false;
    QTest::newRow("7 tick on a square") << 7 << true;
    QTest::newRow("8 floppy") << 8 << false;
    QTest::newRow("9 folder") << 9 << false;
    QTest::newRow("10 question cut out") << 10 << false;
    QTest::newRow("11 exit") << 11 << false;
}

void PicturesTest::listImagesAreSixteenPixelsWithCrispAlpha()
{
    QFETCH(int, number);
    QFETCH(bool, square);

    const QImage strip = loaded(checkedIn("images/imagelist.png"));
    QCOMPARE(strip.size(), QSize(12 * 16, 16));
    const QImage raw = listImage(number);
    QVERIFY(raw.hasAlphaChannel());
    const QImage image = argb(raw);
    QCOMPARE(partialAlpha(image), QPoint(-1, -1));

    int opaquePixels = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            opaquePixels += opaque(image, x, y);
    if (square) {
        QCOMPARE(opaquePixels, 256);
    } else {
        QVERIFY(!opaque(image, 0, 0));
        QVERIFY2(opaquePixels >= 40, qPrintable(QString::number(opaquePixels)));
    }
}

void PicturesTest::disabledMagnifierIsTheSameShapeInGreys()
{
    const QImage enabled = argb(listImage(3));
    const QImage disabled = argb(listImage(4));
    QCOMPARE(disabled.size(), enabled.size());

    bool blueLens = false;
    for (int y = 0; y < enabled.height(); ++y) {
        for (int x = 0; x < enabled.width(); ++x) {
            QCOMPARE(opaque(disabled, x, y), opaque(enabled, x, y));
            const QRgb c = disabled.pixel(x, y);
            const int spread =
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            QVERIFY2(spread <= 10, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            const QRgb e = enabled.pixel(x, y);
            blueLens = blueLens || (opaque(enabled, x, y) && qBlue(e) > qRed(e) + 60);
        }
    }
    QVERIFY(blueLens);
}

void PicturesTest::helpImageHasItsQuestionMarkCutOut()
{
    const QImage image = argb(listImage(10));
    QCOMPARE(image.size(), QSize(16, 16));
    const auto outside =
        reach(image, border(image), [&](int x, int y) { return !opaque(image, x, y); });

    // The mark is clear, and closed in by the disc all round: a hole, not a notch in the edge.
    int holes = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!opaque(image, x, y) && !outside[std::size_t(y * 16 + x)]) {
                ++holes;
                QVERIFY(x >= 4 && x <= 11 && y >= 2 && y <= 13);
            }
        }
    }
    QVERIFY2(holes >= 12, qPrintable(QString::number(holes)));
    QVERIFY(opaque(image, 2, 8) && opaque(image, 13, 8));
    QVERIFY(qBlue(image.pixel(2, 8)) > qRed(image.pixel(2, 8)) + 60);
}

void PicturesTest::saveButtonIsOpaqueAndOnlyItsBackgroundIsWhite()
{
    const QImage image = loaded(checkedIn("images/button3.png"));
    QCOMPARE(image.size(), QSize(50, 40));
    QVERIFY(!image.hasAlphaChannel());
    // The program keys out the colour of this pixel.
    QCOMPARE(image.pixel(0, image.height() - 1), kWhite);

    // Any white inside a drawing would become a hole in the button.
    const auto background =
        reach(image, border(image), [&](int x, int y) { return image.pixel(x, y) == kWhite; });
    int floppyRed = 0, cameraRed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == kWhite)
                QVERIFY2(
                    background[std::size_t(y * image.width() + x)],
                    qPrintable(QStringLiteral("white inside a drawing at %1,%2").arg(x).arg(y)));
            if (reddish(c))
                ++(x < 16 && y < 16 ? floppyRed : cameraRed);
        }
    }
    QVERIFY2(floppyRed >= 40, qPrintable(QString::number(floppyRed)));
    QVERIFY2(cameraRed >= 200, qPrintable(QString::number(cameraRed)));
}

void PicturesTest::cursorsArePointerAndDiscInTheirColours_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("outline");

    // Filled with the palette's own colours, read from the game, so that the cursor a player
    // drags is the colour of the peg it came from.
    const struct {
        const char *name;
        QColor outline;
    } rows[] = {{"c1 red", Qt::black},     {"c2 lime", Qt::black},   {"c3 blue", Qt::white},
                {"c4 fuchsia", Qt::black}, {"c5 yellow", Qt::black}, {"c6 orange", Qt::black},
                {"c7 brown", Qt::white},   {"c8 black", Qt::white}};
    for (int i = 0; i < cromadix::kPaletteSize; ++i) {
        const cromadix::TColor c = cromadix::kPalette[std::size_t(i)];
        QTest::newRow(rows[i].name)
            << QStringLiteral("c%1.png").arg(i + 1)
            << QColor(cromadix::redOf(c), cromadix::greenOf(c), cromadix::blueOf(c))
            << rows[i].outline;
    }
}

void PicturesTest::cursorsArePointerAndDiscInTheirColours()
{
    QFETCH(QString, file);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);

    const QImage raw = loaded(QStringLiteral(":/cursors/") + file);
    QCOMPARE(raw.size(), QSize(32, 32));
    const QImage image = argb(raw);
    QCOMPARE(partialAlpha(image), QPoint(-1, -1));
    QCOMPARE(image.pixel(0, 0), outline.rgb()); // the hot spot
    QCOMPARE(image.pixel(15, 15), fill.rgb());  // the disc's centre

    // The pointer is whatever is opaque and joined to the hot spot.
    const auto pointer =
        reach(image, {QPoint(0, 0)}, [&](int x, int y) { return opaque(image, x, y); });
    auto inPointer = [&](int x, int y) {
        return image.rect().contains(x, y) && pointer[std::size_t(y * 32 + x)];
    };
    int interior = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!inPointer(x, y))
                continue;
            QVERIFY2(x <= 10 && y <= 9,
                     qPrintable(QStringLiteral("pointer at %1,%2").arg(x).arg(y)));
            // Outlined on all three sides, filled inside.
            const bool edge = !opaque(image, x - 1, y) || !opaque(image, x + 1, y) ||
                              !opaque(image, x, y - 1) || !opaque(image, x, y + 1);
            QCOMPARE(image.pixel(x, y), edge ? outline.rgb() : fill.rgb());
            interior += !edge;
        }
    }
    QVERIFY(interior >= 15);
    QVERIFY(inPointer(10, 0) && inPointer(0, 9));

    // The rest is one disc without an outline, set apart from the pointer by a clear gap of two
    // or three pixels.
    QRect disc;
    int nearest = 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!opaque(image, x, y) || inPointer(x, y))
                continue;
            QCOMPARE(image.pixel(x, y), fill.rgb());
            disc |= QRect(x, y, 1, 1);
            for (int py = 0; py <= 9; ++py)
                for (int px = 0; px <= 10; ++px)
                    if (inPointer(px, py))
                        nearest = std::min(nearest, std::max(std::abs(x - px), std::abs(y - py)));
        }
    }
    QCOMPARE(disc, QRect(3, 3, 24, 25));
    QVERIFY2(nearest - 1 >= 2 && nearest - 1 <= 3, qPrintable(QString::number(nearest - 1)));
}

void PicturesTest::donationGifIsOneStillFrameWithAFullGlobalTable()
{
    QFile file(checkedIn("donation/donar.gif"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray gif = file.readAll();
    QVERIFY(gif.size() > 13 + 3 * 256);

    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(quint8(gif[6]) | quint8(gif[7]) << 8, 152);
    QCOMPARE(quint8(gif[8]) | quint8(gif[9]) << 8, 80);
    const quint8 flags = quint8(gif[10]);
    QVERIFY(flags & 0x80);     // global colour table
    QCOMPARE(flags & 0x07, 7); // of 2^(7 + 1) = 256 entries

    const GifLayout layout = layoutOf(gif);
    QVERIFY(layout.wellFormed);
    QCOMPARE(layout.imageDescriptors, 1);
    QCOMPARE(layout.transparentControls, 1);
}

void PicturesTest::donationGifReadsBackWithATransparentBackground()
{
    QImageReader reader(checkedIn("donation/donar.gif"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.size(), QSize(152, 80));
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = argb(reader.read());
    QCOMPARE(image.size(), QSize(152, 80));
    QCOMPARE(partialAlpha(image), QPoint(-1, -1));

    for (const QPoint corner : {QPoint(0, 0), QPoint(151, 0), QPoint(0, 79), QPoint(151, 79)})
        QVERIFY(!opaque(image, corner.x(), corner.y()));
    int clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            clear += !opaque(image, x, y);
    // Drawn, but not edge to edge.
    const int drawn = image.width() * image.height() - clear;
    QVERIFY2(clear >= 1000 && drawn >= 3000, qPrintable(QStringLiteral("%1 clear").arg(clear)));
}

void PicturesTest::helpPictureIsOpaqueRgbAtItsSize()
{
    QFile file(QStringLiteral(":/help/ayuda.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.read(26);
    // The header says it all: 608 x 628, 8 bits a channel, colour type 2 (RGB, no alpha).
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    const auto be32 = [&](int at) {
        return quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 |
               quint32(quint8(png[at + 2])) << 8 | quint32(quint8(png[at + 3]));
    };
    QCOMPARE(be32(16), 608u);
    QCOMPARE(be32(20), 628u);
    QCOMPARE(int(quint8(png[24])), 8);
    QCOMPARE(int(quint8(png[25])), 2);

    const QImage image(QStringLiteral(":/help/ayuda.png"));
    QCOMPARE(image.size(), QSize(608, 628));
    QVERIFY(!image.hasAlphaChannel());
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
