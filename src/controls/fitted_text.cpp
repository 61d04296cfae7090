/*
 * Measures, elides, draws and wraps text by font metrics. Drawing, the elision test and the
 * tooltips go through shownText, so a text reported as elided is one painted shortened. wrapToBox
 * works apart from these: it fits each line to the box's width first and cuts surplus lines by its
 * height last.
 */
#include "controls/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace vorpex {

int textWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

QString shownText(const FittedText &t)
{
    if (t.elide == Qt::ElideNone || textWidth(t.font, t.text) <= t.box.width())
        return t.text;
    return QFontMetrics(t.font).elidedText(t.text, t.elide, std::max(0, t.box.width()));
}

bool isElided(const FittedText &t)
{
    // With ElideNone this is false even where the box cuts the text off.
    return shownText(t) != t.text;
}

void drawFittedText(QPainter &painter, const FittedText &t)
{
    painter.save();
    painter.setFont(t.font);
    // Intersecting keeps a clip the caller has already set; restore brings back that clip and the
    // caller's font.
    painter.setClipRect(t.box, Qt::IntersectClip);
    painter.drawText(t.box, int(t.alignment) | Qt::TextSingleLine, shownText(t));
    painter.restore();
}

void fitLabelWidth(QLabel *label)
{
    label->resize(std::max(label->minimumWidth(), label->sizeHint().width()), label->height());
}

void showElided(QLabel *label, const QString &text, int room)
{
    const FittedText t{text, QRect(0, 0, std::max(0, room), label->height()), label->font(),
                       label->alignment(), Qt::ElideMiddle};
    label->setText(shownText(t));
    label->setToolTip(isElided(t) ? text : QString());
    // The size hint must be read after setText, so that it measures the elided text and not the
    // previous one.
    label->resize(std::min(label->sizeHint().width(), std::max(0, room)), label->height());
}

QString elidedTextsToolTip(const QList<FittedText> &texts)
{
    QStringList whole;
    for (const FittedText &t : texts) {
        if (isElided(t))
            whole.append(t.text);
    }
    return whole.join(u'\n');
}

namespace {

// Breaks words into lines no wider than the width, greedily.
QStringList breakWords(const QStringList &words, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : words) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // An empty line takes any word, even one wider than the width, so no blank line is put
        // before it.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = word;
    }
    // Without words this still adds one empty line, so a given line of nothing but spaces keeps
    // its place in the message.
    lines.append(line);
    return lines;
}

// The fewest lines the words need in the width, then the narrowest width that still gives
// that many, so that a centred message does not end in a short last line.
QStringList balancedLines(const QStringList &words, const QFontMetrics &metrics, int width)
{
    const QStringList fewest = breakWords(words, metrics, width);
    if (fewest.size() < 2)
        return fewest;
    int low = 1;
    int high = width;
    // Halves the range while high keeps meeting the line count. Four words 30 wide with spaces of
    // 5 break as three and one at width 100; the search ends at 65, where they break as two and
    // two.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (breakWords(words, metrics, middle).size() <= fewest.size())
            high = middle;
        else
            low = middle + 1;
    }
    return breakWords(words, metrics, high);
}

} // namespace

WrappedText wrapToBox(const QString &text, const QFont &font, QSize box)
{
    const QFontMetrics metrics(font);
    const int width = std::max(1, box.width());
    // At least one line is allowed even when the box is lower than a line of text.
    const int maxLines = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));
    WrappedText wrapped;
    for (const QString &given : text.split(u'\n')) {
        // A line that fits keeps its spacing as given; one that is broken loses repeated spaces.
        if (metrics.horizontalAdvance(given) <= width) {
            wrapped.lines.append(given);
            continue;
        }
        QStringList words = given.split(u' ', Qt::SkipEmptyParts);
        for (QString &word : words) {
            if (metrics.horizontalAdvance(word) > width) {
                word = metrics.elidedText(word, Qt::ElideMiddle, width);
                wrapped.whole = false;
            }
        }
        wrapped.lines += balancedLines(words, metrics, width);
    }
    if (wrapped.lines.size() > maxLines) {
        wrapped.whole = false;
        // Joins the last line that has room with all that follow, so the text runs to the edge
        // before it is cut. The added "…" marks the cut even where the joined text would fit.
        const QString rest = wrapped.lines.mid(maxLines - 1).join(u' ');
        wrapped.lines.resize(maxLines);
        wrapped.lines.last() = metrics.elidedText(rest + u'…', Qt::ElideRight, width);
    }
    return wrapped;
}

} // namespace vorpex
