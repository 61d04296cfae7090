#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

namespace vorpex {

// A progress gauge drawn from two pictures: the done part shows the left part of the full
// picture, the rest the same part of the empty one. The value always lies within the range.
class TGauge3D : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kNewSize{150, 20};

    explicit TGauge3D(QWidget *parent = nullptr);

    // When on, a new back picture gives the gauge its size.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int Value() const { return m_value; }
    // A minimum above the maximum, or a maximum below the minimum, throws "Out of Range" and
    // changes nothing; otherwise the value follows the range and the gauge repaints at once.
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    // Clamped to the range; repaints at once when the value changes.
    void setValue(int value);
    int Percentage() const;

    const QImage &BackImage() const { return m_back; }
    void setBackImage(const QImage &picture);
    const QImage &FrontImage() const { return m_front; }
    void setFrontImage(const QImage &picture);

    // Fills the done part while there is no front picture.
    const QColor &Color() const { return m_color; }
    void setColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_autoSize = true;
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_value = 0;
    QImage m_back;
    QImage m_front;
    QColor m_color;
};

} // namespace vorpex
