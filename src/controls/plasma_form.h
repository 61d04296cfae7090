#pragma once

#include "controls/plasma_region.h"
#include "platform/picture_loader.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>

namespace vorpex {

// The picture control behind every window: it fills its window, paints the window's background
// picture, sizes the window to that picture, cuts the window to its mask and, when Moveable,
// drags the window with the mouse.
class TPlasmaForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Moveable READ Moveable WRITE setMoveable)
public:
    // Throws Error("Please Drop on a Form") when the parent is not a window.
    explicit TPlasmaForm(QWidget *parent = nullptr);
    ~TPlasmaForm() override;

    // The background is taken as a bitmap: a picture of another kind leaves the control empty.
    void setPicture(const QImage &picture, PictureKind kind = PictureKind::Bitmap);
    void LoadPictureFromFile(const QString &storedPath);
    const QImage &picture() const { return m_picture; }

    // The region the window is cut to, in the picture's designed pixels; empty without a mask.
    QRegion outline() const;
    TPlasmaRegion &Mask() { return *m_mask; }
    const TPlasmaRegion &Mask() const { return *m_mask; }
    // A given holder replaces the current one; the mask is applied in every case.
    void SetMask(std::unique_ptr<TPlasmaRegion> holder);
    // Cuts the window to the mask's region; without one the window is rectangular again.
    void ApplyMask();
    // Throws Error("Error Loading Mask") when the file is missing or unreadable; the mask then
    // stays as it was. A file that forms no region makes the window rectangular.
    void LoadMaskFromFile(const QString &storedPath);
    // The window definition has been read: its built-in mask takes effect.
    void Loaded();

    bool Moveable() const { return m_moveable; }
    void setMoveable(bool moveable) { m_moveable = moveable; }
    // Where the mouse was pressed last, in the control's coordinates.
    QPoint pressPoint() const { return m_pressPoint; }

    // Changing the parent: a window parent is made borderless; any other parent throws
    // Error("Please Drop on a Form"), the control staying where it was put.
    void setParent(QWidget *parent);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The window went to a screen of another device pixel ratio, or was first shown, and the
    // pictures of its controls now show as that ratio chooses them. A window that keeps other
    // pictures of its own loads them again here.
    void picturesRescaled(qreal devicePixelRatio);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void PictureChanged();
    void takeParent(QWidget *parent);
    void fillParent();
    void followScreenScale();

    QImage m_picture;
    std::unique_ptr<TPlasmaRegion> m_mask;
    bool m_moveable = true;
    bool m_changingParent = false;
    QPoint m_pressPoint;
    qreal m_picturesRatio = 0; // the device pixel ratio the pictures were last checked for
};

} // namespace vorpex
