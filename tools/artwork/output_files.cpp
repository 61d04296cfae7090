#include "output_files.h"

#include "jpeg_writer.h"
#include "platform/error.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>

namespace vorpex::art {

namespace {
// Fixed resolution fields, so that the files do not depend on the screen of the machine.
constexpr int kDotsPerMeter = 3780;

int scaleOf(const QImage &image)
{
    return int(std::lround(image.devicePixelRatio()));
}

QByteArray encoded(QImage image, const char *format)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    // A picture drawn at twice the size has twice the pixels per designed inch.
    image.setDotsPerMeterX(kDotsPerMeter * scaleOf(image));
    image.setDotsPerMeterY(kDotsPerMeter * scaleOf(image));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        fail(u"cannot encode picture as " + QString::fromLatin1(format));
    return bytes;
}
} // namespace

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(path + u": " + file.errorString());
}

QString scaledFileName(const QString &designedName, int scale)
{
    if (scale == 1)
        return designedName;
    const qsizetype slash = designedName.lastIndexOf(u'/');
    qsizetype dot = designedName.lastIndexOf(u'.');
    if (dot <= slash)
        dot = designedName.size();
    return designedName.left(dot) + u'@' + QString::number(scale) + u'x' + designedName.mid(dot);
}

namespace {
// A bitmap of 32 bits a pixel, top row first: each row is the picture's own row of pixels,
// which the game copies without converting a pixel. Qt writes only 24-bit bitmaps.
QByteArray plainBitmap32(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    constexpr int kHeaders = 14 + 40;
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    const qsizetype pixelBytes = rowBytes * image.height();
    QByteArray file(kHeaders + pixelBytes, '\0');
    auto *p = reinterpret_cast<uchar *>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian(quint32(file.size()), p + 2);
    qToLittleEndian(quint32(kHeaders), p + 10);
    qToLittleEndian(quint32(40), p + 14);
    qToLittleEndian(qint32(image.width()), p + 18);
    qToLittleEndian(qint32(-image.height()), p + 22); // negative: top row first
    qToLittleEndian(quint16(1), p + 26);
    qToLittleEndian(quint16(32), p + 28);
    qToLittleEndian(quint32(pixelBytes), p + 34);
    qToLittleEndian(qint32(kDotsPerMeter * scaleOf(picture)), p + 38);
    qToLittleEndian(qint32(kDotsPerMeter * scaleOf(picture)), p + 42);
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = p + kHeaders + rowBytes * y;
        for (int x = 0; x < image.width(); ++x)
            qToLittleEndian(quint32(in[x] | 0xFF000000u), out + 4 * x);
    }
    return file;
}
} // namespace

void writeBmp(const QString &path, const QImage &image)
{
    // The designed pictures keep the 24-bit form they always had.
    const int scale = scaleOf(image);
    writeBytes(scaledFileName(path, scale),
               scale == 1 ? encoded(image, "BMP") : plainBitmap32(image));
}

void writeJpeg(const QString &path, const QImage &image, int quality)
{
    writeBytes(scaledFileName(path, scaleOf(image)), encodeJpeg(image, quality));
}

void writePng(const QString &path, const QImage &image)
{
    writeBytes(path, encoded(image, "PNG"));
}

void writeIniLines(const QString &path, const QStringList &lines)
{
    QByteArray text;
    for (const QString &line : lines)
        text += line.toUtf8() + "\r\n";
    writeBytes(path, text);
}

} // namespace vorpex::art
