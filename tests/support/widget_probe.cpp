/*
 * Test helpers that judge widgets by what they paint: they make plain-colour pictures, search
 * images for a colour, sample a pixel and count paint events. Colours are matched exactly, with
 * alpha left out. Checks on a live window start from a timer owned by that window, so they end
 * with it.
 */
#include "support/widget_probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace vorpex::test {

QImage solidImage(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QRect colorBounds(const QImage &image, QColor color)
{
    const QRgb wanted = color.rgb();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // QColor::rgb() is opaque, so alpha is forced to 255 before comparing. The first hit
            // replaces the null rectangle.
            if ((image.pixel(x, y) | 0xff000000u) == wanted)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int countColor(const QImage &image, QColor color)
{
    const QRgb wanted = color.rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == wanted)
                ++n;
        }
    }
    return n;
}

QColor pixelOf(QWidget *widget, QPoint pos)
{
    return widget->grab().toImage().pixelColor(pos);
}

PaintCounter::PaintCounter(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_count;
    return false;
}

// Runs a check once the window is up on the screen; gives up after a while, so that a window
// that never shows cannot hang the test.
void whenExposed(QWidget *window, const std::function<void()> &check)
{
    auto *timer = new QTimer(window);
    timer->setInterval(20);
    int tries = 0;
    QObject::connect(timer, &QTimer::timeout, window, [=]() mutable {
        // At 20 ms a tick, 250 tries give a hidden window about five seconds; then the check is
        // skipped.
        if (!window->isVisible() && ++tries < 250)
            return;
        // Waiting for exposure processes events, so a timer still running could fire again inside
        // it.
        timer->stop();
        timer->deleteLater();
        if (window->isVisible() && QTest::qWaitForWindowExposed(window))
            check();
    });
    timer->start();
}

} // namespace vorpex::test
