#include "platform/picture_scale.h"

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
    return {int(std::lround(picture.width() / scale)), int(std::lround(picture.height() / scale))};
}

QRect picturePixelsOf(const QImage &picture, const QRect &designed)
{
    const qreal scale = picture.devicePixelRatio();
    if (scale == 1)
        return designed;
    // Edge by edge, so that neighbouring parts meet without a gap or an overlap.
    const int left = scaled(designed.left(), scale);
    const int top = scaled(designed.top(), scale);
    const int right = scaled(designed.left() + designed.width(), scale);
    const int bottom = scaled(designed.top() + designed.height(), scale);
    return {left, top, right - left, bottom - top};
}

QImage partOfPicture(const QImage &picture, const QRect &designed)
{
    QImage part = picture.copy(picturePixelsOf(picture, designed));
    part.setDevicePixelRatio(picture.devicePixelRatio());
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
    return ok ? ratio : 1;
}

bool sameChoice(qreal devicePixelRatio, qreal otherRatio)
{
    // Every ratio up to 1 shows the designed picture; above it, each ratio its own.
    if (devicePixelRatio <= 1 || otherRatio <= 1)
        return devicePixelRatio <= 1 && otherRatio <= 1;
    return qFuzzyCompare(devicePixelRatio, otherRatio);
}

} // namespace vorpex
