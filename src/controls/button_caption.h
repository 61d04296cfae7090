#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

namespace vorpex {

// The focus frame of a picture button: its rectangle moved in (or out) on each side by half
// the difference between the caption's and the button's size, each half truncated toward
// zero (not rounded down), so an odd difference makes the frame one pixel larger than the
// caption.
QRect captionFocusRect(QSize control, QSize caption);

// The pixels of a dotted frame along the border of a rectangle: every border pixel whose
// coordinates add up to an even number, each once, so inverting them draws a dotted frame
// that a second drawing removes again.
QList<QPoint> focusFrameDots(const QRect &frame);

// The character a caption marks as its access key with "&" ("&&" stands for a plain "&");
// 0 when it marks none.
char32_t accessKeyOf(QStringView caption);

} // namespace vorpex
