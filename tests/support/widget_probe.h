#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace vorpex::test {

// A picture of one colour, for telling from a widget's pixels which picture it drew.
QImage solidImage(QSize size, QColor color);

// The smallest rectangle holding every pixel of the colour; empty when there is none.
QRect colorBounds(const QImage &image, QColor color);
int countColor(const QImage &image, QColor color);

// The colour of one pixel of what a widget draws now.
QColor pixelOf(QWidget *widget, QPoint pos);

// Runs a check once the window is up on the screen; gives up after a while, so that a window
// that never shows cannot hang the test.
void whenExposed(QWidget *window, const std::function<void()> &check);

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget);
    int count() const { return m_count; }
    void reset() { m_count = 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_count = 0;
};

} // namespace vorpex::test
