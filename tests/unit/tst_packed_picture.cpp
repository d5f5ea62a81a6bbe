// SPDX-FileCopyrightText: 2026 The Cromadix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the window reads as ready pixels: each the same picture as the PNG or GIF it was
// made from, as Qt reads that, and nothing at all from a damaged file.

#include "FileTree.h"
#include "PackedPicture.h"
#include "Pictures.h"

#include <QTest>

using namespace cromadix;

namespace
{

// QImage equality also compares the format, so the expected picture is brought to the one of two
// formats that its alpha channel calls for. Premultiplying can round colours, which is why
// expected pixels go through the same conversion and are not compared raw.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

// Three angles on one format: the packed files against their sources, packing and unpacking in
// memory, and refusal of altered bytes.
class PackedPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void packedIsItsSource_data();
    void packedIsItsSource();
    void roundTripKeepsEveryPixel();
    void damagedGivesNothing_data();
    void damagedGivesNothing();
};

void PackedPictureTest::packedIsItsSource_data()
{
    QTest::addColumn<QString>("source"); // checked in under resources/, not compiled in
    QTest::addColumn<QString>("packed"); // compiled in
    QTest::newRow("window icon") << "icon/cromadix.png"
                                 << ":/icon/cromadix.argb";
    QTest::newRow("image list") << "images/imagelist.png"
                                << ":/images/imagelist.argb";
    QTest::newRow("save button") << "images/button3.png"
                                 << ":/images/button3.argb";
    QTest::newRow("donation banner") << "donation/donar.gif"
                                     << ":/donation/donar.argb";
}

void PackedPictureTest::packedIsItsSource()
{
    QFETCH(QString, source);
    QFETCH(QString, packed);
    // The macro is a string literal that the compiler joins to the slash, so the source is read
    // from the checked-in folder and not from the compiled-in resources.
    const QImage original(QStringLiteral(CROMADIX_RESOURCES "/") + source);
    QVERIFY(!original.isNull());
    const QImage read = readPicture(packed);
    // Checked first because the alpha channel decides the format compared next; a lost channel
    // then fails with a clear message.
    QCOMPARE(read.hasAlphaChannel(), original.hasAlphaChannel());
    QCOMPARE(read, premultiplied(original));
}

void PackedPictureTest::roundTripKeepsEveryPixel()
{
    QImage clear(7, 3, QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            clear.setPixel(x, y, qRgba(40 * x, 90 * y, 255 - 30 * x, 40 * x + 10 * y));
    // A width of 300 needs more than one byte, so a width stored or read as a single byte would
    // show.
    QImage opaque(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < opaque.width(); ++x) {
        opaque.setPixel(x, 0, qRgb(x % 256, 0, 255 - x % 256));
        opaque.setPixel(x, 1, qRgb(0, x % 256, 7));
    }
    for (const QImage &image : {clear, opaque}) {
        const QImage back = unpackPicture(packPicture(image));
        QCOMPARE(back.size(), image.size());
        QCOMPARE(back, premultiplied(image));
    }
}

void PackedPictureTest::damagedGivesNothing_data()
{
    QTest::addColumn<QByteArray>("packed");
    // Each row below changes a copy of this good file in one way, so a refusal can only come from
    // that change. The two checks make sure that the unchanged file is accepted.
    const QByteArray good = test::readAll(QStringLiteral(":/images/imagelist.argb"));
    QVERIFY(!good.isEmpty());
    QVERIFY(!unpackPicture(good).isNull());

    QTest::newRow("empty") << QByteArray();
    // The header takes 12 bytes, so this leaves no pixels at all.
    QTest::newRow("header only") << good.left(12);
    // One pixel takes four bytes.
    QTest::newRow("a pixel short") << good.chopped(4);
    QTest::newRow("a byte too many") << good + '\0';
    QByteArray magic = good;
    magic[0] = 'B';
    QTest::newRow("not the format") << magic;
    QByteArray zero = good;
    // Both bytes are cleared, since either one alone could still give a width.
    zero[4] = zero[5] = '\0';
    QTest::newRow("no width") << zero;
    QByteArray alpha = good;
    alpha[8] = 2;
    QTest::newRow("unknown alpha flag") << alpha;
    QByteArray padding = good;
    padding[11] = 1;
    QTest::newRow("padding not zero") << padding;
}

void PackedPictureTest::damagedGivesNothing()
{
    QFETCH(QByteArray, packed);
    QVERIFY(unpackPicture(packed).isNull());
}

QTEST_GUILESS_MAIN(PackedPictureTest)
#include "tst_packed_picture.moc"
