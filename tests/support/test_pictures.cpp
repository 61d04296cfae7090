/*
 * Makes picture files in memory and compares pictures pixel by pixel. The JPEG encoders drive
 * libjpeg directly for scan layouts and four-colour data, while other formats go through Qt's
 * writers. Two helpers produce headers that do not match the data behind them. The two comparison
 * functions expect the second picture to be twice as wide and high as the first.
 */
#include "support/test_pictures.h"

#include <QBuffer>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace vorpex::test {

QImage colourQuarters(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    // The right and lower quarters take the odd pixel: a width of 5 splits into 2 and 3, leaving
    // no column unpainted.
    const int w = width / 2;
    const int h = height / 2;
    painter.fillRect(0, 0, w, h, kQuarterColours[0]);
    painter.fillRect(w, 0, width - w, h, kQuarterColours[1]);
    painter.fillRect(w, h, width - w, height - h, kQuarterColours[2]);
    painter.fillRect(0, h, w, height - h, kQuarterColours[3]);
    return image;
}

QByteArray encodeJpeg(const QImage &source, JpegLayout layout, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo = {};
    jpeg_error_mgr errors = {};
    // The standard error manager exits the process on a fatal libjpeg error, so no failure path
    // follows the calls below.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and may replace it as the data grows.
    // The pointer and size are final only after jpeg_finish_compress(), and the caller must
    // release the buffer with free().
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);

    std::vector<jpeg_scan_info> scans;
    if (layout == JpegLayout::Progressive) {
        jpeg_simple_progression(&cinfo);
    } else if (layout == JpegLayout::ManyScans) {
        // The first scan holds the DC coefficients of all three components. AC coefficients may
        // not share a scan between components in a progressive file, so 3 x 63 = 189 single scans
        // follow, 190 in total.
        scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int component = 0; component < 3; ++component) {
            for (int k = 1; k < 64; ++k)
                scans.push_back({1, {component, 0, 0, 0}, k, k, 0, 0});
        }
        // libjpeg keeps only this pointer, so the vector must not grow from here on and must live
        // until compression has finished.
        cinfo.scan_info = scans.data();
        cinfo.num_scans = int(scans.size());
    }

    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines() advances next_scanline, which is what ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uchar *>(image.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray encodeAdobeCmykJpeg(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo = {};
    jpeg_error_mgr errors = {};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // For CMYK input the defaults keep CMYK in the file and turn on the Adobe marker, so the row
    // values below are encoded without a colour conversion.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uchar> row(size_t(image.width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uchar *rgb = image.constScanLine(int(cinfo.next_scanline));
        for (int x = 0; x < image.width(); ++x) {
            // Inverted inks: cyan 255 - (255 - red) is red itself; no black ink is 255.
            row[size_t(x) * 4] = rgb[x * 3];
            row[size_t(x) * 4 + 1] = rgb[x * 3 + 1];
            row[size_t(x) * 4 + 2] = rgb[x * 3 + 2];
            row[size_t(x) * 4 + 3] = 255;
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Overwrites the size in the first frame header found, searching byte by byte from behind the
// two-byte start marker. The fields are 16 bits, high byte first: a width of 40000 (0x9C40) is
// stored as 0x9C, 0x40. The loop bound keeps the last byte written, i + 8, inside the array.
QByteArray withAnnouncedSize(QByteArray jpeg, int width, int height)
{
    // Frame headers SOF0 to SOF2: marker, length, precision, height, width.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            return jpeg;
        }
    }
    qFatal("no frame header in the JPEG fixture");
}

QByteArray encodeWithQt(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode a %s fixture", format);
    return bytes;
}

QByteArray solidBmp(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return encodeWithQt(image, "BMP");
}

double reducedDifference(const QImage &designed, const QImage &doubled)
{
    const QImage a = designed.convertToFormat(QImage::Format_RGB32);
    const QImage b = doubled.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            int red = 0, green = 0, blue = 0;
            // The 2 x 2 block under designed pixel (x, y) starts at (2x, 2y). Red values 100, 104,
            // 96 and 108 add up to 408 and average 102, so a designed red of 100 adds 2 to the
            // sum.
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb q = b.pixel(2 * x + d.x(), 2 * y + d.y());
                red += qRed(q);
                green += qGreen(q);
                blue += qBlue(q);
            }
            sum += qAbs(qRed(p) - red / 4.0) + qAbs(qGreen(p) - green / 4.0) +
                   qAbs(qBlue(p) - blue / 4.0);
        }
    }
    // Three channels per pixel: the result runs from 0 for equal pictures to 255, and the designed
    // picture must not be empty.
    return sum / (3.0 * a.width() * a.height());
}

double shareUnlikeEnlargement(const QImage &designed, const QImage &doubled)
{
    const QImage a = designed.convertToFormat(QImage::Format_RGB32);
    const QImage b = doubled.convertToFormat(QImage::Format_RGB32);
    int unlike = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            // Halving with integer division undoes the enlargement: finer columns 4 and 5 both
            // compare with designed column 2.
            const QRgb p = a.pixel(x / 2, y / 2);
            const QRgb q = b.pixel(x, y);
            const int d =
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            // The limit is on the sum of the three channels: 10 off in each makes 30 and still
            // counts as alike, 31 does not.
            if (d > 30)
                ++unlike;
        }
    }
    return double(unlike) / (double(b.width()) * b.height());
}

QByteArray bitmapHeaderOnly(QSize size)
{
    QByteArray bytes(54, '\0');
    // Bitmap headers are little-endian: 640 (0x280) is written as 80 02 00 00.
    auto put32 = [&](int at, qint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The announced file size counts three bytes a pixel, so 10 x 4 gives 54 + 120 = 174 although
    // only 54 bytes exist.
    put32(2, 54 + size.width() * size.height() * 3);
    put32(10, 54);
    // The info header's own length; with the 14 bytes of the file header it makes the 54. Fields
    // not set here stay zero, which for the compression field means uncompressed.
    put32(14, 40);
    put32(18, size.width());
    put32(22, size.height());
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

} // namespace vorpex::test
