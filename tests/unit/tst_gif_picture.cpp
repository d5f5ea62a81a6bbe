// The program's own GIF reader against Qt's: the same picture, pixel for pixel and in the same
// format, for every still GIF it takes; nothing at all for what it leaves to Qt.

#include "FileTree.h"
#include "GifPicture.h"
#include "GifWriter.h"
#include "Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace cromadix;

namespace
{

QImage readByQt(const QByteArray &gif)
{
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

void appendWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

// Codes of one width, least significant bit first, in sub-blocks of up to 255 bytes.
QByteArray packedCodes(const std::vector<int> &codes, int bits)
{
    QByteArray bytes;
    quint32 pending = 0;
    int count = 0;
    for (const int code : codes) {
        pending |= quint32(code) << count;
        for (count += bits; count >= 8; count -= 8, pending >>= 8)
            bytes.append(char(pending & 0xff));
    }
    if (count > 0)
        bytes.append(char(pending & 0xff));
    QByteArray blocks;
    for (qsizetype at = 0; at < bytes.size(); at += 255) {
        const QByteArray block = bytes.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append('\0');
    return blocks;
}

// LZW codes in which each is a single index: a clear code comes before the table would make
// the codes wider, so the stream stays simple to write and is still valid.
std::vector<int> literalCodes(const std::vector<quint8> &indices, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    std::vector<int> codes{clear};
    int sinceClear = 0;
    for (const quint8 index : indices) {
        if (sinceClear == clear - 2) {
            codes.push_back(clear);
            sinceClear = 0;
        }
        codes.push_back(index);
        ++sinceClear;
    }
    codes.push_back(clear + 1);
    return codes;
}

struct HandMadeGif {
    QByteArray version = "GIF89a";
    int width = 5, height = 9;
    std::vector<QRgb> globalTable{0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
    std::vector<QRgb> localTable; // none when empty
    int transparent = -1;
    bool interlaced = false;
    QRect frame; // the whole picture when null
    int minCodeSize = 2;
    std::vector<quint8> indices; // row after row, in the order they are stored
    std::vector<int> codes;      // stored as they are instead of the indices' codes, if any
    // Blocks before the picture's own, which a reader must step over: a comment by default.
    QByteArray extensions = QByteArray("\x21\xfe\x03"
                                       "abc\0",
                                       7);
};

void appendTable(QByteArray &out, const std::vector<QRgb> &table)
{
    for (const QRgb c : table) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
}

int sizeBits(const std::vector<QRgb> &table)
{
    int bits = 0;
    while ((2 << bits) < int(table.size()))
        ++bits;
    return bits;
}

QByteArray encode(const HandMadeGif &g)
{
    QByteArray out = g.version;
    appendWord(out, g.width);
    appendWord(out, g.height);
    out.append(char(g.globalTable.empty() ? 0 : 0x80 | sizeBits(g.globalTable)));
    out.append('\0');
    out.append('\0');
    appendTable(out, g.globalTable);
    out.append(g.extensions);
    if (g.transparent >= 0) {
        out.append("\x21\xf9\x04\x01\x00\x00", 6);
        out.append(char(g.transparent));
        out.append('\0');
    }
    const QRect frame = g.frame.isNull() ? QRect(0, 0, g.width, g.height) : g.frame;
    out.append(',');
    appendWord(out, frame.x());
    appendWord(out, frame.y());
    appendWord(out, frame.width());
    appendWord(out, frame.height());
    out.append(char((g.localTable.empty() ? 0 : 0x80 | sizeBits(g.localTable)) |
                    (g.interlaced ? 0x40 : 0)));
    appendTable(out, g.localTable);
    out.append(char(g.minCodeSize));
    out.append(packedCodes(g.codes.empty() ? literalCodes(g.indices, g.minCodeSize) : g.codes,
                           g.minCodeSize + 1));
    out.append(';');
    return out;
}

std::vector<quint8> pattern(int count, int colours)
{
    std::vector<quint8> indices;
    for (int i = 0; i < count; ++i)
        indices.push_back(quint8((i * 7 + i / 3) % colours));
    return indices;
}

// A picture with long runs and many colours, so that compression repeats strings, fills the
// 4096-code table and starts it again.
QImage busyPicture()
{
    QImage image(200, 120, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, y < 20 ? qRgb(10, 20, 30)
                                 : x % 50 == 0 ? qRgba(0, 0, 0, 0)
                                               : qRgb((x * 13) % 256, (y * 29) % 256, (x * y) % 256));
    return image;
}

} // namespace

class GifPictureTest : public QObject
{
    Q_OBJECT
private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void leavesToQtWhatItDoesNotRead_data();
    void leavesToQtWhatItDoesNotRead();
    void anyCutOfTheBannerGivesNothing();
    void readPictureFallsBackToQt();
};

void GifPictureTest::readsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("gif");

    QTest::newRow("the donation banner") << test::readAll(QStringLiteral(":/donation/donar.gif"));
    QTest::newRow("compressed, table filled and cleared")
        << pictures::encodeGif(pictures::quantise(busyPicture()));

    HandMadeGif plain;
    plain.indices = pattern(plain.width * plain.height, 4);
    QTest::newRow("no transparent colour") << encode(plain);

    HandMadeGif old = plain;
    old.version = "GIF87a";
    QTest::newRow("GIF87a") << encode(old);

    HandMadeGif clear = plain;
    clear.transparent = 2;
    QTest::newRow("transparent colour") << encode(clear);

    HandMadeGif looping = plain;
    looping.extensions = QByteArray("\x21\xff\x0b"
                                    "NETSCAPE2.0\x03\x01\x00\x00\0",
                                    19);
    QTest::newRow("an application block (looping)") << encode(looping);

    HandMadeGif interlaced = plain;
    interlaced.interlaced = true;
    QTest::newRow("interlaced, 9 rows") << encode(interlaced);

    HandMadeGif local = plain;
    local.globalTable.clear();
    local.localTable = {0x102030, 0x405060, 0x708090, 0xa0b0c0, 0xd0e0f0, 0x010203, 0x040506, 0x070809};
    local.minCodeSize = 3;
    local.indices = pattern(local.width * local.height, 8);
    QTest::newRow("local table only, 3-bit codes") << encode(local);

    HandMadeGif wide = plain;
    wide.width = 300;
    wide.height = 2;
    wide.globalTable.resize(256);
    for (int i = 0; i < 256; ++i)
        wide.globalTable[std::size_t(i)] = qRgb(i, 255 - i, i / 2);
    wide.minCodeSize = 8;
    wide.indices = pattern(wide.width * wide.height, 256);
    QTest::newRow("8-bit codes over several sub-blocks") << encode(wide);
}

void GifPictureTest::readsAsQtDoes()
{
    QFETCH(QByteArray, gif);
    const QImage expected = readByQt(gif);
    QVERIFY(!expected.isNull());
    const QImage ours = decodeStillGif(gif);
    QCOMPARE(ours.format(), expected.format());
    QCOMPARE(ours, expected);
}

void GifPictureTest::leavesToQtWhatItDoesNotRead_data()
{
    QTest::addColumn<QByteArray>("gif");

    HandMadeGif plain;
    plain.indices = pattern(plain.width * plain.height, 4);

    HandMadeGif framed = plain;
    framed.frame = QRect(1, 1, 3, 3);
    framed.indices = pattern(9, 4);
    QTest::newRow("first image smaller than the picture") << encode(framed);

    HandMadeGif pastTable = plain;
    pastTable.globalTable.resize(2);
    pastTable.indices[7] = 3;
    QTest::newRow("index past the colour table") << encode(pastTable);

    HandMadeGif noTable = plain;
    noTable.globalTable.clear();
    QTest::newRow("no colour table") << encode(noTable);

    HandMadeGif onePixelShort = plain;
    onePixelShort.indices = pattern(plain.width * plain.height - 1, 4);
    QTest::newRow("one pixel short") << encode(onePixelShort);

    // With 2-bit indices: 4 clears, 5 ends, and the first string code is 6.
    const struct {
        const char *name;
        std::vector<int> codes;
    } badCodes[] = {
        {"a string code first", {4, 6, 1, 5}},
        {"a code past the next one", {4, 1, 2, 7, 5}},
        {"the end before the last pixel", {4, 1, 2, 5}},
    };
    for (const auto &[name, codes] : badCodes) {
        HandMadeGif bad = plain;
        bad.codes = codes;
        QTest::newRow(name) << encode(bad);
    }

    HandMadeGif unnamedApplication = plain;
    // Read by some as an empty application block, by others as one that goes on.
    unnamedApplication.extensions = QByteArray("\x21\xff\0\x21\xfe\x01x\0", 8);
    QTest::newRow("an application block without its name") << encode(unnamedApplication);

    QTest::newRow("not a GIF") << QByteArray("PNG89a\x05\0\x09\0\0\0\0;", 14);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("trailer only") << QByteArray("GIF89a\x05\0\x09\0\0\0\0;", 14);
    QTest::newRow("zero width") << QByteArray("GIF89a\0\0\x09\0\0\0\0;", 14);
}

void GifPictureTest::leavesToQtWhatItDoesNotRead()
{
    QFETCH(QByteArray, gif);
    QVERIFY(decodeStillGif(gif).isNull());
}

void GifPictureTest::anyCutOfTheBannerGivesNothing()
{
    const QByteArray gif = test::readAll(QStringLiteral(":/donation/donar.gif"));
    QVERIFY(!gif.isEmpty());
    // Up to the last code the picture needs: the end code, its block's end and the trailer
    // may go without a pixel missing.
    const QImage whole = decodeStillGif(gif);
    QVERIFY(!whole.isNull());
    qsizetype firstWhole = gif.size();
    while (firstWhole > 0 && !decodeStillGif(gif.left(firstWhole - 1)).isNull())
        --firstWhole;
    QVERIFY2(gif.size() - firstWhole <= 4, qPrintable(QString::number(gif.size() - firstWhole)));
    for (qsizetype n = 0; n < firstWhole; ++n)
        QVERIFY2(decodeStillGif(gif.left(n)).isNull(), qPrintable(QString::number(n)));
    QCOMPARE(decodeStillGif(gif.left(firstWhole)), whole);
}

void GifPictureTest::readPictureFallsBackToQt()
{
    // A GIF of the kind left to Qt, read through the program's picture reader.
    HandMadeGif framed;
    framed.frame = QRect(1, 1, 3, 3);
    framed.indices = pattern(9, 4);
    const QByteArray gif = encode(framed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("framed.gif"));
    QVERIFY(test::writeFile(path, gif));

    const QImage read = readPicture(path);
    QVERIFY(!read.isNull());
    QCOMPARE(read, readByQt(gif));
}

QTEST_GUILESS_MAIN(GifPictureTest)
#include "tst_gif_picture.moc"
