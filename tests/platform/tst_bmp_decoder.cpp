/*
 * Compares decodePlainBitmap with Qt's own BMP reader on files built in memory. The bmp()
 * functions turn a gradient() picture into file bytes, with a BmpHeader whose fields may disagree
 * with the picture. Files of the plain kind go through both decoders and must give the same image.
 * Files with a field changed or bytes missing must give a null image instead.
 */
#include "platform/bmp_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

#include <climits>

using namespace vorpex;

namespace {

// A picture whose every pixel differs, so a row or channel out of place shows.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Red follows the column, green the row and blue their sum: pixel (1, 0) is 37, 0, 11 and
        // pixel (0, 1) is 0, 53, 11, so swapped axes or channels change the result.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
    }
    return image;
}

// The defaults describe a plain 24-bit file, so a test sets the size and just the field it is
// about.
struct BmpHeader
{
    int width = 0;
    int height = 0; // negative: rows stored from the top down
    int infoSize = 40;
    int planes = 1;
    int bits = 24;
    int compression = 0;
    int dotsPerMeter = 3780;
    // The info header starts at byte 14 and is 40 bytes long, so pixels can start at 54 at the
    // earliest.
    int offset = 54;
};

// A 24-bit or 32-bit bitmap file written field by field, so each field can be set on its own.
// The unused fourth byte of a 32-bit pixel is `unused`.
QByteArray bmp(const QImage &image, BmpHeader h, uchar unused = 0)
{
    // Rows and row length come from the picture, not from h, so a header can announce a false size
    // without this function writing outside the buffer.
    const int rows = image.height();
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes and are stored
    // in 12, while 4 pixels fill 12 exactly.
    const int stride = (image.width() * (h.bits == 32 ? 4 : 3) + 3) / 4 * 4;
    // The zero fill also supplies the row padding, any gap before the pixels and the header fields
    // not set below.
    QByteArray file(h.offset + stride * rows, '\0');
    auto *p = reinterpret_cast<uchar *>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian(quint32(file.size()), p + 2);
    qToLittleEndian(quint32(h.offset), p + 10);
    qToLittleEndian(quint32(h.infoSize), p + 14);
    qToLittleEndian(qint32(h.width), p + 18);
    qToLittleEndian(qint32(h.height), p + 22);
    qToLittleEndian(quint16(h.planes), p + 26);
    qToLittleEndian(quint16(h.bits), p + 28);
    qToLittleEndian(quint32(h.compression), p + 30);
    qToLittleEndian(quint32(stride * rows), p + 34);
    qToLittleEndian(qint32(h.dotsPerMeter), p + 38);
    qToLittleEndian(qint32(h.dotsPerMeter), p + 42);
    for (int y = 0; y < rows; ++y) {
        // Bottom-up files hold the last row first: of 4 rows, y = 0 is stored as row 3. Just the
        // sign of the height counts here, so absurd heights are harmless.
        const int stored = h.height < 0 ? y : rows - 1 - y;
        uchar *out = p + h.offset + stride * stored;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            *out++ = uchar(qBlue(c));
            *out++ = uchar(qGreen(c));
            *out++ = uchar(qRed(c));
            if (h.bits == 32)
                *out++ = unused;
        }
    }
    return file;
}

// Takes the size from the picture, so header and pixels agree.
QByteArray bmp(const QImage &image, bool topDown = false, int bits = 24, uchar unused = 0)
{
    BmpHeader h;
    h.width = image.width();
    h.height = topDown ? -image.height() : image.height();
    h.bits = bits;
    return bmp(image, h, unused);
}

QImage readWithQt(const QByteArray &bytes)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, as QBuffer ignores setData() on an open
    // one.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // With the format named and detection off, no other image format can answer for a damaged
    // file.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

class TestBmpDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The same picture as Qt's reader gives: pixels, format and resolution.
    void decodesAsQtDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("one pixel") << bmp(gradient(1, 1)) << QSize(1, 1);
        QTest::newRow("rows with padding") << bmp(gradient(3, 2)) << QSize(3, 2);
        QTest::newRow("rows without padding") << bmp(gradient(4, 3)) << QSize(4, 3);
        QTest::newRow("top down") << bmp(gradient(7, 5), true) << QSize(7, 5);
        QTest::newRow("window background") << bmp(gradient(520, 420)) << QSize(520, 420);
        // Encoded by Qt itself, so that one row does not depend on bmp() writing the format
        // correctly.
        QTest::newRow("written by Qt") << [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            gradient(25, 25).save(&buffer, "BMP");
            return bytes;
        }() << QSize(25, 25);
        BmpHeader h;
        h.width = 5;
        h.height = 4;
        h.offset = 70; // a gap between the header and the pixels
        // Differs from the default 3780, so a decoder with a fixed resolution would fail.
        h.dotsPerMeter = 2835;
        QTest::newRow("pixels further on") << bmp(gradient(5, 4), h) << QSize(5, 4);
        QByteArray trailing = bmp(gradient(6, 2));
        trailing.append("trailing bytes");
        QTest::newRow("bytes after the pixels") << trailing << QSize(6, 2);
        QTest::newRow("32 bits, fourth byte 0") << bmp(gradient(5, 3), false, 32) << QSize(5, 3);
        QTest::newRow("32 bits top down, fourth byte 255")
            << bmp(gradient(7, 4), true, 32, 255) << QSize(7, 4);
        QTest::newRow("32 bits, fourth byte anything")
            << bmp(gradient(3, 3), false, 32, 0x5A) << QSize(3, 3);
    }
    void decodesAsQtDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QImage qt = readWithQt(bytes);
        // Checked first because two null images compare equal: if both decoders failed, the last
        // comparison alone would pass.
        QCOMPARE(qt.size(), size);
        const QImage ours = decodePlainBitmap(bytes);
        QCOMPARE(ours.size(), size);
        QCOMPARE(ours.format(), qt.format());
        // Comparing two QImages does not cover their resolution, so it is checked separately.
        QCOMPARE(ours.dotsPerMeterX(), qt.dotsPerMeterX());
        QCOMPARE(ours.dotsPerMeterY(), qt.dotsPerMeterY());
        QCOMPARE(ours, qt);
    }

    // Anything but the plain kind, and anything that does not add up, is left to Qt's reader.
    void leavesOtherFilesToQt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row takes 18 bytes padded to 20, so the file holds 80 bytes of pixels. A fifth row
        // would need 100, and 32-bit rows would need 96.
        const QImage picture = gradient(6, 4);
        const auto with = [&](auto change) {
            BmpHeader h;
            h.width = 6;
            h.height = 4;
            change(h);
            return bmp(picture, h);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("headers cut short") << bmp(picture).left(40);
        QTest::newRow("no BM signature") << bmp(picture).replace(0, 2, "XY");
        QTest::newRow("longer header") << with([](BmpHeader &h) { h.infoSize = 108; });
        QTest::newRow("two planes") << with([](BmpHeader &h) { h.planes = 2; });
        // The bit count's low byte made 32: the rows are too short for that many bits.
        QTest::newRow("32 bits announced, 24 stored") << bmp(picture).replace(28, 1, "\x20");
        QTest::newRow("16 bits") << with([](BmpHeader &h) { h.bits = 16; });
        QTest::newRow("8 bits") << with([](BmpHeader &h) { h.bits = 8; });
        QTest::newRow("run-length coded") << with([](BmpHeader &h) { h.compression = 1; });
        QTest::newRow("bit fields") << with([](BmpHeader &h) { h.compression = 3; });
        QTest::newRow("no width") << with([](BmpHeader &h) { h.width = 0; });
        QTest::newRow("negative width") << with([](BmpHeader &h) { h.width = -6; });
        QTest::newRow("no height") << with([](BmpHeader &h) { h.height = 0; });
        QTest::newRow("wider than 8192") << with([](BmpHeader &h) { h.width = 9000; });
        QTest::newRow("taller than 8192") << with([](BmpHeader &h) { h.height = -9000; });
        // INT_MIN has no positive counterpart in an int, so a decoder must not simply negate it to
        // get the row count.
        QTest::newRow("smallest height") << with([](BmpHeader &h) { h.height = INT_MIN; });
        QTest::newRow("more rows than the file holds") << with([](BmpHeader &h) { h.height = 5; });
        // The byte removed is padding of the last stored row; all colour bytes are still there,
        // yet the file is refused.
        QTest::newRow("last row cut short") << bmp(picture).chopped(1);
        QTest::newRow("pixels inside the header") << with([](BmpHeader &h) { h.offset = 50; });
        QByteArray beyond = bmp(picture);
        // Patched in afterwards because bmp() sizes its buffer from the offset. In 32-bit
        // arithmetic this offset plus the 80 pixel bytes wraps round to 64, which would seem to
        // lie within the 134-byte file.
        qToLittleEndian(quint32(0xFFFFFFF0), beyond.data() + 10);
        QTest::newRow("pixels beyond the end") << beyond;
    }
    void leavesOtherFilesToQt()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(decodePlainBitmap(bytes).isNull());
    }
};

QTEST_GUILESS_MAIN(TestBmpDecoder)
#include "tst_bmp_decoder.moc"
