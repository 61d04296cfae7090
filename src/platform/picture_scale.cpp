/*
 * Chooses between a picture's designed file and its double-resolution companion, and converts
 * between designed pixels and the pixels a picture really has. The scale that choosePictureFile
 * answers is meant to become the picture's device pixel ratio, from which designedSizeOf and
 * picturePixelsOf work back. The stored name and the ratio of the choice travel inside the QImage
 * as text entries, so copies of the picture keep them, and sameChoice compares such ratios.
 */
#include "platform/picture_scale.h"

#include <QPainter>

#include <cmath>

namespace vorpex {

namespace {
const QString kSourceKey = QStringLiteral("Vorpex-Source");
const QString kChosenForKey = QStringLiteral("Vorpex-Chosen-For");

int scaled(int designed, qreal scale)
{
    return int(std::lround(designed * scale));
}
} // namespace

QString doubleResolutionName(const QString &fileName)
{
    const qsizetype folderEnd = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot in a folder's name starts no extension: "my.set\hang" gives "my.set\hang@2x". With
    // neither dot nor folder both positions are -1, which ends here too.
    if (dot <= folderEnd)
        dot = fileName.size();
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

QString designedNameOf(const QString &fileName)
{
    const QString marker = QStringLiteral("@2x");
    const qsizetype folderEnd = std::max(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u'/'));
    qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= folderEnd)
        dot = fileName.size();
    const qsizetype at = dot - marker.size();
    // The first test also rejects a name that is nothing but the marker, such as "@2x.jpg", and
    // keeps a negative position from reaching mid().
    if (at <= folderEnd + 1 || QStringView(fileName).mid(at, marker.size()) != marker)
        return QString();
    return fileName.left(at) + fileName.mid(dot);
}

PictureChoice choosePictureFile(const QString &fileName, qreal devicePixelRatio,
                                const std::function<bool(const QString &)> &fileExists)
{
    if (devicePixelRatio > 1) {
        const QString doubled = doubleResolutionName(fileName);
        if (fileExists(doubled))
            return {doubled, devicePixelRatio};
    }
    return {fileName, 1};
}

QSize scaledPictureSize(QSize designed, qreal scale)
{
    return {scaled(designed.width(), scale), scaled(designed.height(), scale)};
}

QSize designedSizeOf(const QImage &picture)
{
    const qreal scale = picture.devicePixelRatio();
    if (scale == 1)
        return picture.size();
    // Undoes scaledPictureSize: 101 designed pixels at 1.5 become 152, and 152 / 1.5 = 101.3
    // rounds back to 101.
    return {int(std::lround(picture.width() / scale)), int(std::lround(picture.height() / scale))};
}

QImage scaledWithinOutline(const QImage &picture, QSize shown, const QRegion &outline,
                           QSize designed)
{
    // Outside the outline made transparent, then scaled: along the edge, premultiplied colour
    // and coverage fall off together, so dividing one by the other leaves the inside's colour.
    QImage layer = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // With a higher ratio the painter would multiply the coordinates below, which are already in
    // the layer's own pixels.
    layer.setDevicePixelRatio(1);
    {
        // Measured from the real sizes, since a companion need not be exactly twice as large;
        // `designed` must not be empty.
        const qreal sx = qreal(layer.width()) / designed.width();
        const qreal sy = qreal(layer.height()) / designed.height();
        QPainter painter(&layer);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        // An empty outline clears the whole layer, and the result is then black throughout.
        for (const QRect &r : QRegion(QRect(QPoint(0, 0), designed)) - outline)
            painter.fillRect(QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy),
                             Qt::transparent);
    }
    const QImage scaled = layer.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A fresh picture: it has a device pixel ratio of 1 and none of the source's text entries.
    QImage result(shown, QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *above =
            y > 0 ? reinterpret_cast<const QRgb *>(result.constScanLine(y - 1)) : nullptr;
        for (int x = 0; x < shown.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha > 0) {
                // Divides the coverage out again: red 100 at alpha 128 becomes 199. The limit of
                // 255 catches rounding that leaves a colour above its alpha.
                out[x] = qRgb(qMin(255, qRed(in[x]) * 255 / alpha),
                              qMin(255, qGreen(in[x]) * 255 / alpha),
                              qMin(255, qBlue(in[x]) * 255 / alpha));
            } else {
                // Wholly outside; a screen's own rounding of the outline may still show it,
                // at the right and bottom edges: it repeats its neighbour.
                out[x] = x > 0 ? out[x - 1] : above ? above[x] : qRgb(0, 0, 0);
            }
        }
    }
    return result;
}

QRect picturePixelsOf(const QImage &picture, const QRect &designed)
{
    const qreal scale = picture.devicePixelRatio();
    if (scale == 1)
        return designed;
    // Edge by edge, so that neighbouring parts meet without a gap or an overlap.
    const int left = scaled(designed.left(), scale);
    const int top = scaled(designed.top(), scale);
    // Taken from left and width because QRect::right() is one less. At 1.5, columns 1 and 2 have
    // the edges 2, 3 and 5, so they get 1 and 2 pixels; rounding each width by itself would give 2
    // and 2, and they would overlap.
    const int right = scaled(designed.left() + designed.width(), scale);
    const int bottom = scaled(designed.top() + designed.height(), scale);
    return {left, top, right - left, bottom - top};
}

QImage partOfPicture(const QImage &picture, const QRect &designed)
{
    QImage part = picture.copy(picturePixelsOf(picture, designed));
    part.setDevicePixelRatio(picture.devicePixelRatio());
    // With the whole picture's file name still on it, a reload could put the whole picture in the
    // part's place.
    if (!pictureSourceOf(part).isEmpty())
        setPictureSource(part, QString(), 1);
    return part;
}

void setPictureSource(QImage &picture, const QString &fileName, qreal devicePixelRatio)
{
    picture.setText(kSourceKey, fileName);
    picture.setText(kChosenForKey, QString::number(devicePixelRatio));
}

QString pictureSourceOf(const QImage &picture)
{
    return picture.text(kSourceKey);
}

qreal pictureChosenFor(const QImage &picture)
{
    bool ok = false;
    const qreal ratio = picture.text(kChosenForKey).toDouble(&ok);
    // A picture without the entry counts as chosen for a ratio of 1.
    return ok ? ratio : 1;
}

bool sameChoice(qreal devicePixelRatio, qreal otherRatio)
{
    // Every ratio up to 1 shows the designed picture; above it, each ratio its own.
    if (devicePixelRatio <= 1 || otherRatio <= 1)
        return devicePixelRatio <= 1 && otherRatio <= 1;
    // Both ratios are above 1 here, away from zero, where qFuzzyCompare does not work.
    return qFuzzyCompare(devicePixelRatio, otherRatio);
}

} // namespace vorpex
