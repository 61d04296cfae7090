#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace vorpex {

// A panel drawn from a picture stretched over its whole area, with its caption centred on
// top. It draws no bevel, border or background of its own.
class TPanel3D : public QWidget
{
    Q_OBJECT
public:
    explicit TPanel3D(QWidget *parent = nullptr);

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    const QImage &Picture() const { return m_picture; }
    // Copies the picture; the panel takes its width and its height where they are above 0.
    void setPicture(const QImage &picture);
    // Replaces the picture and keeps the panel's size, as the skin does for the high-score
    // table's background.
    void loadPictureKeepingSize(const QImage &picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The picture, then the caption; leaves the painter with the panel's font and text colour.
    void paintPanel(QPainter &painter);

private:
    QString m_caption;
    QImage m_picture;
};

} // namespace vorpex
