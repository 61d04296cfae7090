/*
 * Turns pictures into file bytes in memory, then hands them to one writer that creates the folder
 * and replaces the target. BMP and JPEG names follow the image's device pixel ratio, while PNG
 * goes to the exact path given. A failed encode or write ends in fail().
 */
#include "output_files.h"

#include "jpeg_writer.h"
#include "platform/error.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    // RGB32 carries no alpha, so the encoder gets opaque pixels.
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
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it in commit(), so an error leaves an
    // existing target untouched.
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

void writeBmp(const QString &path, const QImage &image)
{
    writeBytes(scaledFileName(path, scaleOf(image)), encoded(image, "BMP"));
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
