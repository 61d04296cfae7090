/*
 * Loads a picture file into a QImage, with the decoder chosen by the file's extension alone. For a
 * device pixel ratio above 1, loadPicture first tries a finer companion file; whatever goes wrong
 * there quietly leads back to the designed file, whose own failures are reported through fail. The
 * finished image carries its stored path and the ratio it was loaded for. reloadPicture relies on
 * these two to decide whether another load is needed.
 */
#include "platform/picture_loader.h"

#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace vorpex {

namespace {
QString extensionOf(const QString &fileName)
{
    // Cutting the folder off first keeps a dot in a folder name from counting: "a.b/pic" has no
    // extension.
    const QString name = fileNameOf(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// A BMP stored top-down announces a negative height: its size counts without the sign.
bool tooLarge(const QSize &size)
{
    // Widened to 64 bits first, because the lowest int has no positive counterpart.
    return qAbs(qint64(size.width())) > kMaxPictureSide ||
           qAbs(qint64(size.height())) > kMaxPictureSide;
}

QImage readWithQt(QByteArrayView bytes, const char *format, QString *reason)
{
    QBuffer buffer;
    // The buffer refers to the caller's bytes without copying them, so they must stay in place
    // until the read is over.
    buffer.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
    buffer.open(QIODevice::ReadOnly);
    // The extension decides the reader; the content never picks another one.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // Without this the reader loads every image plugin it has to ask whether one of them
    // would rather read the format.
    reader.setAutoDetectImageFormat(false);
    // Refuses an oversized picture before its pixels are decoded. A reader that cannot tell the
    // size gives -1 x -1, which passes, so the decoded image is measured again below.
    if (tooLarge(reader.size())) {
        *reason = QStringLiteral("the picture is larger than 8192 x 8192 pixels");
        return QImage();
    }
    QImage image;
    if (!reader.read(&image))
        *reason = reader.errorString();
    // A null image measures 0 x 0 and passes, so the reader's own reason for a failed read is
    // kept.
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
    // Returns only a view that was neither missing nor refused. The caller must hold on to it
    // while its bytes are being decoded.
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
    // Letter case does not matter, since extensionOf has already lowered it.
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

namespace {
// Gives a null image on failure. The reason may then still be empty, as it is for the two kinds
// without a decoder, so the caller needs a text of its own.
QImage decodePicture(QByteArrayView bytes, PictureKind kind, const JpegSettings &settings,
                     QString *reason)
{
    QImage image;
    switch (kind) {
    case PictureKind::Jpeg:
        image = decodeJpeg(bytes, settings, reason);
        break;
    case PictureKind::Bitmap:
        // A null image here only means that Qt's reader gets its turn. The plain decoder reports
        // no reason, so the one passed on comes from readWithQt.
        image = decodePlainBitmap(bytes);
        if (image.isNull())
            image = readWithQt(bytes, "bmp", reason);
        break;
    case PictureKind::Icon:
        image = readWithQt(bytes, "ico", reason);
        break;
    case PictureKind::Metafile:
    case PictureKind::Unknown:
        break;
    }
    return image;
}

// The size the designed picture has, from its header alone.
std::optional<QSize> headerSize(QByteArrayView bytes, PictureKind kind,
                                const JpegSettings &settings)
{
    QSize size;
    switch (kind) {
    case PictureKind::Jpeg:
        // Already reduced by the scale denominator, so it matches the picture decodeJpeg would
        // deliver with these settings.
        size = jpegOutputSize(bytes, settings);
        break;
    case PictureKind::Bitmap:
        size = bitmapSize(bytes);
        break;
    case PictureKind::Icon: {
        QBuffer buffer;
        buffer.setData(QByteArray::fromRawData(bytes.data(), bytes.size()));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        // Set up as in readWithQt, so the size comes from the same reader that decodes the icon.
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
        size = reader.size();
        break;
    }
    case PictureKind::Metafile:
    case PictureKind::Unknown:
        break;
    }
    // A QSize that was never filled in is -1 x -1 and counts as empty, so kinds without a header
    // reader end here too.
    if (size.isEmpty() || tooLarge(size))
        return std::nullopt;
    return size;
}

// The double-resolution companion of an existing picture file at the window's ratio, or a
// null picture where the designed one is to be shown.
QImage loadDoubled(const QString &path, PictureKind kind, const JpegSettings &settings,
                   qreal devicePixelRatio, const QRegion &outline)
{
    // fileExists ignores letter case, so the chosen name may differ from the one on disk. That is
    // why it goes through resolvePath before it is opened.
    const PictureChoice choice = choosePictureFile(path, devicePixelRatio, fileExists);
    if (!choice.doubled())
        return QImage();
    // The designed file is needed only for its size. The inner block ends its view before the
    // companion is opened.
    std::optional<QSize> designed;
    {
        const FileView header = viewRegularFile(path, kMaxPictureFileBytes);
        if (header.isRead())
            designed = headerSize(header.bytes(), kind, settings);
    }
    if (!designed)
        return QImage();
    // The finer picture keeps to the limit every picture keeps to.
    const QSize shown = scaledPictureSize(*designed, choice.scale);
    // The designed size has passed the limit, but the enlarged one may not; the designed picture
    // is then shown instead.
    if (shown.width() > kMaxPictureSide || shown.height() > kMaxPictureSide)
        return QImage();
    const FileView file = viewRegularFile(resolvePath(choice.file), kMaxPictureFileBytes);
    if (!file.isRead())
        return QImage();
    QString reason;
    QImage picture = decodePicture(file.bytes(), kind, settings, &reason);
    if (picture.isNull())
        return QImage();
    // A companion drawn at a slightly different size is stretched to exactly the expected one,
    // even if its proportions change. Otherwise the picture would take up a different area from
    // the designed one.
    if (picture.size() != shown)
        picture = outline.isEmpty()
                      ? picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : scaledWithinOutline(picture, shown, outline, *designed);
    // Makes Qt count the pixels at the finer scale: 200 pixels at a scale of 2 take up 100 units
    // when painted.
    picture.setDevicePixelRatio(choice.scale);
    return picture;
}
} // namespace

QImage loadPicture(const QString &storedPath, const JpegSettings &settings, qreal devicePixelRatio,
                   const QRegion &outline)
{
    const QString path = resolvePath(storedPath);
    // The stored name serves as well as the resolved one, since resolving changes only separators
    // and letter case.
    const PictureKind kind = pictureKindOf(storedPath);
    if (kind == PictureKind::Metafile)
        fail(QStringLiteral("picture format not supported: ") + path);
    if (kind == PictureKind::Unknown)
        failReading(path, QStringLiteral("no picture kind belongs to the extension \"%1\"")
                              .arg(extensionOf(storedPath)));

    QImage image;
    // Without the designed file the companion is not tried, so a missing picture is reported the
    // same way at every ratio.
    if (devicePixelRatio > 1 && fileExists(path))
        image = loadDoubled(path, kind, settings, devicePixelRatio, outline);
    if (image.isNull()) {
        const FileView file = readPictureFile(path);
        QString reason;
        image = decodePicture(file.bytes(), kind, settings, &reason);
        if (image.isNull())
            failReading(path, reason.isEmpty() ? QStringLiteral("the picture cannot be decoded")
                                               : reason);
    }
    // Records the name as stored, so a reload looks it up on disk afresh, and the ratio asked for
    // rather than the scale of the file that was picked.
    setPictureSource(image, storedPath, devicePixelRatio);
    return image;
}

QImage reloadPicture(const QImage &picture, const JpegSettings &settings, qreal devicePixelRatio,
                     const QRegion &outline)
{
    const QString source = pictureSourceOf(picture);
    // An image without a recorded source cannot be loaded again. Only the ratio is compared: new
    // settings or a new outline alone do not cause a reload, so a caller who wants them applied
    // calls loadPicture.
    if (source.isEmpty() || sameChoice(pictureChosenFor(picture), devicePixelRatio))
        return picture;
    try {
        return loadPicture(source, settings, devicePixelRatio, outline);
    } catch (const Error &) {
        // The file may have gone or changed since the first load; the picture already held is then
        // kept. Other exceptions pass through.
        return picture;
    }
}

} // namespace vorpex
