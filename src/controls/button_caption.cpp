/*
 * Works out where a caption's focus frame lies, which of its pixels are dotted, and which
 * character is the access key.
 */
#include "controls/button_caption.h"

#include "platform/text.h"

namespace vorpex {

QRect captionFocusRect(QSize control, QSize caption)
{
    // Integer division truncates toward zero, which is the rule here (not floor).
    const int dx = (caption.width() - control.width()) / 2;
    const int dy = (caption.height() - control.height()) / 2;
    // For a 75 x 25 control and a 40 x 13 caption, dx is -17 and dy is -6, so the frame is 41 x 13
    // at (17, 6).
    const int left = -dx;
    const int top = -dy;
    const int right = control.width() + dx;
    const int bottom = control.height() + dy;
    return QRect(left, top, right - left, bottom - top);
}

QList<QPoint> focusFrameDots(const QRect &frame)
{
    QList<QPoint> dots;
    if (frame.isEmpty())
        return dots;
    const auto add = [&dots](int x, int y) {
        if (((x + y) & 1) == 0)
            dots.append(QPoint(x, y));
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        add(x, frame.top());
        if (frame.bottom() != frame.top())
            add(x, frame.bottom());
    }
    // The corners belong to the rows above; a dot listed twice would cancel itself when inverted.
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        add(frame.left(), y);
        if (frame.right() != frame.left())
            add(frame.right(), y);
    }
    return dots;
}

char32_t accessKeyOf(QStringView caption)
{
    const std::u32string text = toCodePoints(caption);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != U'&')
            continue;
        if (text[i + 1] != U'&')
            return text[i + 1];
        // Steps over the whole pair, so "&&&A" still gives A.
        ++i;
    }
    return 0;
}

} // namespace vorpex
