/*
 * Walks the widgets inside a window and gives those that show pictures the version chosen for a
 * new device pixel ratio. rescalePictures reads each picture through its control's getter;
 * Rescaler finds the replacement and passes it to the setter only when it is a different image.
 * Results for default JPEG settings are kept by source during one call, so controls that share a
 * file also share the loaded image.
 */
#include "controls/picture_rescale.h"

#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/gauge3d.h"
#include "controls/image.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"

#include <QHash>

namespace vorpex {

namespace {

// The letter buttons of a window share their pictures: each file is loaded again once.
class Rescaler
{
public:
    explicit Rescaler(qreal devicePixelRatio) : m_ratio(devicePixelRatio) {}

    // Calls set with the picture as the ratio chooses it, when that is another picture.
    template <typename Set>
    void update(const QImage &picture, Set set, const JpegSettings &settings = {})
    {
        const QImage chosen = rescaled(picture, settings);
        // Copies of a QImage that share their data have the same cache key, so a picture that
        // rescaled() hands back untouched never reaches the setter.
        if (chosen.cacheKey() != picture.cacheKey())
            set(chosen);
    }

    // A window's background, cut by the window's outline.
    template <typename Set>
    void updateWithin(const QImage &picture, const QRegion &outline, Set set)
    {
        // Goes past m_loaded, whose key is the source alone, because this result also depends on
        // the outline.
        const QImage chosen = reloadPicture(picture, {}, m_ratio, outline);
        if (chosen.cacheKey() != picture.cacheKey())
            set(chosen);
    }

private:
    QImage rescaled(const QImage &picture, const JpegSettings &settings)
    {
        const QString source = pictureSourceOf(picture);
        // Without a source there is nothing to load again, and a picture already chosen for an
        // equivalent ratio is kept.
        if (source.isEmpty() || sameChoice(pictureChosenFor(picture), m_ratio))
            return picture;
        // Views with their own JPEG settings decode for themselves.
        if (!(settings == JpegSettings{}))
            return reloadPicture(picture, settings, m_ratio);
        // The source is enough as a key: only default settings get this far, and m_ratio stays the
        // same for the object's life.
        const auto known = m_loaded.constFind(source);
        if (known != m_loaded.constEnd())
            return *known;
        const QImage chosen = reloadPicture(picture, settings, m_ratio);
        m_loaded.insert(source, chosen);
        return chosen;
    }

    qreal m_ratio;
    QHash<QString, QImage> m_loaded;
};

} // namespace

void rescalePictures(QWidget *window, qreal devicePixelRatio)
{
    Rescaler rescaler(devicePixelRatio);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *shape = qobject_cast<TPlasmaForm *>(w)) {
            // For a form inside a window, setPicture also fixes the window's size to the picture's
            // designed size.
            rescaler.updateWithin(shape->picture(), shape->outline(),
                                  [shape](const QImage &p) { shape->setPicture(p); });
        } else if (auto *button = qobject_cast<TButton3D *>(w)) {
            rescaler.update(button->Button_Default(),
                            [button](const QImage &p) { button->setButton_Default(p); });
            rescaler.update(button->Button_Selected(),
                            [button](const QImage &p) { button->setButton_Selected(p); });
            rescaler.update(button->Button_Down(),
                            [button](const QImage &p) { button->setButton_Down(p); });
            rescaler.update(button->Button_Hit(),
                            [button](const QImage &p) { button->setButton_Hit(p); });
            rescaler.update(button->Button_Missed(),
                            [button](const QImage &p) { button->setButton_Missed(p); });
        } else if (auto *panel = qobject_cast<TPanel3D *>(w)) {
            // setPicture would resize the panel to the new picture and lose the size it has now.
            rescaler.update(panel->Picture(),
                            [panel](const QImage &p) { panel->loadPictureKeepingSize(p); });
        } else if (auto *gauge = qobject_cast<TGauge3D *>(w)) {
            rescaler.update(gauge->BackImage(),
                            [gauge](const QImage &p) { gauge->setBackImage(p); });
            rescaler.update(gauge->FrontImage(),
                            [gauge](const QImage &p) { gauge->setFrontImage(p); });
        } else if (auto *view = qobject_cast<TFEJpeg *>(w)) {
            rescaler.update(
                view->picture(), [view](const QImage &p) { view->setPicture(p); },
                view->JPEGProperties());
        } else if (auto *image = qobject_cast<TImage *>(w)) {
            rescaler.update(image->picture(), [image](const QImage &p) { image->setPicture(p); });
        }
    }
}

} // namespace vorpex
