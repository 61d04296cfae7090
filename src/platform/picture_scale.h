#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <functional>

namespace vorpex {

// Pictures for screens of high pixel density. Beside a picture NAME.EXT may lie NAME@2x.EXT,
// the same picture drawn at twice its width and height (Qt's convention). A picture always
// covers the designed picture's size on screen; a finer one only fills it with more pixels.

// "images\hang3.jpg" gives "images\hang3@2x.jpg"; a name without extension gets "@2x" added.
QString doubleResolutionName(const QString &fileName);
// The other way round: "images\hang3@2x.jpg" gives "images\hang3.jpg"; empty for a name
// that is no double-resolution name.
QString designedNameOf(const QString &fileName);

// The file a window of the given device pixel ratio shows, and how many of the picture's
// pixels make one designed pixel. Above a ratio of 1 the double-resolution file is taken where
// it exists, at the window's own ratio: reduced smoothly at 1.25 or 1.5, enlarged at 3. At 1,
// and wherever there is no such file, the designed picture shows as it is.
struct PictureChoice
{
    QString file;
    qreal scale = 1;

    bool doubled() const { return scale != 1; }
    friend bool operator==(const PictureChoice &, const PictureChoice &) = default;
};
PictureChoice choosePictureFile(const QString &fileName, qreal devicePixelRatio,
                                const std::function<bool(const QString &)> &fileExists);

// The pixel size a picture of the designed size has at a scale.
QSize scaledPictureSize(QSize designed, qreal scale);

// The size a picture covers on screen, in designed pixels, whatever its scale.
QSize designedSizeOf(const QImage &picture);
// A part of a picture, given in designed pixels, in the picture's own pixels.
QRect picturePixelsOf(const QImage &picture, const QRect &designed);
// A picture scaled smoothly to `shown` pixels, for the window whose outline it fills (a region in
// the `designed` picture's pixels): what lies outside the outline does not bleed into the
// pixels along it, which take the colours of the inside alone, so the outline's edge shows no
// fringe of the colour outside it.
QImage scaledWithinOutline(const QImage &picture, QSize shown, const QRegion &outline,
                           QSize designed);

// A copy of a part of a picture, given in designed pixels, at the picture's scale. The part
// comes from no file of its own.
QImage partOfPicture(const QImage &picture, const QRect &designed);

// A picture loaded from a file remembers the file's stored name and the device pixel ratio
// it was chosen for, so that a window moved to a screen of another ratio can load it again.
void setPictureSource(QImage &picture, const QString &fileName, qreal devicePixelRatio);
QString pictureSourceOf(const QImage &picture); // empty when it came from no file
qreal pictureChosenFor(const QImage &picture);
// Whether a picture chosen for one device pixel ratio shows what another would choose.
bool sameChoice(qreal devicePixelRatio, qreal otherRatio);

} // namespace vorpex
