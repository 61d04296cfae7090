/*
 * Checks how the image control draws a tiny two-colour picture with stretching on and off, by
 * rendering the control onto a white canvas and probing single pixels.
 */
#include "controls/image.h"

#include <QtTest>

using vorpex::TImage;

class TestImage : public QObject
{
    Q_OBJECT

private:
    // Left half red, right half blue.
    static QImage halves()
    {
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 0, 255));
        return picture;
    }

    static QImage shown(bool stretch)
    {
        TImage image;
        image.resize(40, 30);
        image.setStretch(stretch);
        image.setPicture(halves());
        QPixmap canvas(image.size());
        canvas.fill(Qt::white);
        // Passing just DrawChildren leaves out the window background, so pixels the control does
        // not paint keep the white of the canvas.
        image.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
        return canvas.toImage();
    }

private Q_SLOTS:
    void stretchedPictureFillsTheControl()
    {
        const QImage image = shown(true);
        // The seam between the halves lies at x = 20 of 40. Both probes stay near the outer edges,
        // where scaling cannot blend the colours.
        QCOMPARE(QColor(image.pixel(2, 28)), QColor(255, 0, 0));
        QCOMPARE(QColor(image.pixel(37, 2)), QColor(0, 0, 255));
    }

    void unstretchedPictureKeepsItsSize()
    {
        const QImage image = shown(false);
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(255, 0, 0));
        QCOMPARE(QColor(image.pixel(37, 2)), QColor(Qt::white));
    }
};

QTEST_MAIN(TestImage)
#include "tst_image.moc"
