#pragma once

#include <QImage>
#include <QWidget>

namespace vorpex {

// The plain image control: shows its picture unscaled from its top-left corner and paints
// nothing else, so what lies behind shows around it.
class TImage : public QWidget
{
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    // Throws Error when the file cannot be shown; the control then keeps its picture.
    virtual void loadFromFile(const QString &storedPath);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // Stretched, the picture is scaled to fill the control instead of shown unscaled.
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};

} // namespace vorpex
