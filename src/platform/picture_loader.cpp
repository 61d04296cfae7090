#include "platform/picture_loader.h"

#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace vorpex {

namespace {
QString extensionOf(const QString &fileName)
{
    const QString name = fileNameOf(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// A BMP stored top-down announces a negative height: its size counts without the sign.
bool tooLarge(const QSize &size)
{
    return qAbs(qint64(size.width())) > kMaxPictureSide ||
           qAbs(qint64(size.height())) > kMaxPictureSide;
}

QImage readWithQt(QByteArrayView bytes, const char *format, QString *reason)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
    buffer.open(QIODevice::ReadOnly);
    // The extension decides the reader; the content never picks another one.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // Without this the reader loads every image plugin it has to ask whether one of them
    // would rather read the format.
    reader.setAutoDetectImageFormat(false);
    if (tooLarge(reader.size())) {
        *reason = QStringLiteral("the picture is larger than 8192 x 8192 pixels");
        return QImage();
    }
    QImage image;
    if (!reader.read(&image))
        *reason = reader.errorString();
    if (tooLarge(image.size())) {
        *reason = QStringLiteral("the picture is larger than 8192 x 8192 pixels");
        return QImage();
    }
    return image;
}

[[noreturn]] void failReading(const QString &path, const QString &reason)
{
    fail(QStringLiteral("Cannot read picture \"%1\": %2").arg(path, reason));
}

FileView readPictureFile(const QString &path)
{
    FileView contents = viewRegularFile(path, kMaxPictureFileBytes);
    if (contents.status == FileContents::Status::Missing)
        failReading(path, QStringLiteral("the file does not exist"));
    if (contents.isRefused())
        failReading(path, contents.reason);
    return contents;
}
} // namespace

PictureKind pictureKindOf(const QString &fileName)
{
    const QString ext = extensionOf(fileName);
    if (ext == u"bmp")
        return PictureKind::Bitmap;
    if (ext == u"jpg" || ext == u"jpeg")
        return PictureKind::Jpeg;
    if (ext == u"ico")
        return PictureKind::Icon;
    if (ext == u"wmf" || ext == u"emf")
        return PictureKind::Metafile;
    return PictureKind::Unknown;
}

bool isBitmapName(const QString &fileName)
{
    return pictureKindOf(fileName) == PictureKind::Bitmap;
}

QImage loadPicture(const QString &storedPath, const JpegSettings &settings)
{
    const QString path = resolvePath(storedPath);
    const PictureKind kind = pictureKindOf(storedPath);
    if (kind == PictureKind::Metafile)
        fail(QStringLiteral("picture format not supported: ") + path);
    if (kind == PictureKind::Unknown)
        failReading(path, QStringLiteral("no picture kind belongs to the extension \"%1\"")
                              .arg(extensionOf(storedPath)));

    const FileView file = readPictureFile(path);
    const QByteArrayView bytes = file.bytes();
    QString reason;
    QImage image;
    switch (kind) {
    case PictureKind::Jpeg:
        image = decodeJpeg(bytes, settings, &reason);
        break;
    case PictureKind::Bitmap:
        image = decodePlainBitmap(bytes);
        if (image.isNull())
            image = readWithQt(bytes, "bmp", &reason);
        break;
    case PictureKind::Icon:
        image = readWithQt(bytes, "ico", &reason);
        break;
    case PictureKind::Metafile:
    case PictureKind::Unknown:
        break;
    }
    if (image.isNull())
        failReading(path,
                    reason.isEmpty() ? QStringLiteral("the picture cannot be decoded") : reason);
    return image;
}

} // namespace vorpex
