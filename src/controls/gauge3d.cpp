/*
 * Keeps a value inside a range and paints it as two strips side by side. The value becomes whole
 * percent and then a width in pixels, and paintEvent splits the widget at that column. Changes of
 * range or value repaint at once, while new pictures and colours wait for the next scheduled
 * paint.
 */
#include "controls/gauge3d.h"

#include "controls/accessibility.h"
#include "controls/gauge_arithmetic.h"
#include "platform/error.h"
#include "platform/picture_scale.h"

#include <QPainter>

namespace vorpex {

TGauge3D::TGauge3D(QWidget *parent) : QWidget(parent)
{
    resize(kNewSize);
    m_color = palette().color(QPalette::Window);
}

void TGauge3D::setMinValue(int minValue)
{
    if (minValue == m_minValue)
        return;
    // Each end is checked against the other as it stands, so moving 0..100 to 200..300 needs the
    // maximum set first.
    if (minValue > m_maxValue)
        fail(QStringLiteral("Out of Range"));
    m_minValue = minValue;
    // A value moved by the range is not announced, as one changed through setValue is.
    m_value = qMax(m_value, minValue);
    repaint();
}

void TGauge3D::setMaxValue(int maxValue)
{
    if (maxValue == m_maxValue)
        return;
    if (maxValue < m_minValue)
        fail(QStringLiteral("Out of Range"));
    m_maxValue = maxValue;
    m_value = qMin(m_value, maxValue);
    repaint();
}

void TGauge3D::setValue(int value)
{
    // The clamped value is compared, so asking for 150 at the top of 0..100 neither repaints nor
    // announces.
    const int clamped = clampGaugeValue(m_minValue, m_maxValue, value);
    if (clamped == m_value)
        return;
    m_value = clamped;
    repaint();
    announceValueChanged(this, m_value);
}

int TGauge3D::Percentage() const
{
    return gaugePercentage(m_minValue, m_maxValue, m_value);
}

void TGauge3D::setBackImage(const QImage &picture)
{
    m_back = picture;
    if (m_autoSize)
        resize(designedSizeOf(picture));
    update();
}

void TGauge3D::setFrontImage(const QImage &picture)
{
    m_front = picture;
    update();
}

void TGauge3D::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize TGauge3D::sizeHint() const
{
    return m_autoSize && !m_back.isNull() ? designedSizeOf(m_back) : kNewSize;
}

void TGauge3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At 33 percent a width of 150 gives 49, so the rest starts at column 49.
    const int fill = gaugeFillWidth(Percentage(), width());

    // The part not done: the same part of the empty picture, unscaled. Without a back
    // picture the parent shows through there.
    const QRect rest =
        QRect(fill, 0, width() - fill, height()) & QRect(QPoint(0, 0), designedSizeOf(m_back));
    if (!rest.isEmpty())
        painter.drawImage(rest, m_back, picturePixelsOf(m_back, rest));
    if (fill <= 0)
        return;

    if (m_front.isNull()) {
        painter.fillRect(QRect(0, 0, fill, height()), m_color);
        return;
    }
    const QSize front = designedSizeOf(m_front);
    // The cut to the picture's size leaves columns beyond a narrower front picture unpainted.
    const QRect done = QRect(0, 0, fill, front.height()) & QRect(QPoint(0, 0), front);
    if (!done.isEmpty())
        painter.drawImage(done, m_front, picturePixelsOf(m_front, done));
}

} // namespace vorpex
