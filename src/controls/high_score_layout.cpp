/*
 * Works out where each text of the table goes, without drawing. Widths and items are split at
 * their bars, then rows are placed downwards while running sums give each field its edges. The
 * sums are kept in 64 bits and bounded only when a cell is made.
 */
#include "controls/high_score_layout.h"

#include <algorithm>
#include <climits>

namespace vorpex {

namespace {
// Sums of many widths stay far enough inside int for a rectangle's width to fit too.
int boundedEdge(qint64 x)
{
    return int(std::clamp<qint64>(x, INT_MIN / 4, INT_MAX / 4));
}

void addCell(QList<HighScoreCell> &cells, int left, int top, int right, int bottom,
             const QString &text, Qt::Alignment alignment)
{
    if (right <= left || bottom <= top || text.isEmpty())
        return;
    cells.append({QRect(left, top, right - left, bottom - top), text, alignment});
}
} // namespace

QList<int> highScoreColumnWidths(const QString &colsWidth)
{
    QList<int> widths;
    qsizetype from = 0;
    while (widths.size() < kMaxColumnWidths) {
        const qsizetype bar = colsWidth.indexOf(u'|', from);
        if (bar < 0)
            break;
        bool ok = false;
        const int width = QStringView(colsWidth).sliced(from, bar - from).toInt(&ok, 10);
        // A bad entry still takes its place, so later columns keep their numbers: "29|x|63|" gives
        // 29, 0, 63.
        widths.append(ok ? width : 0);
        from = bar + 1;
    }
    return widths;
}

QStringList highScoreItemFields(const QString &item)
{
    QStringList fields = item.split(u'|');
    // The split yields at least one part, so this holds for an empty item too, which then has no
    // fields. "a|b|" splits into "a", "b" and an empty tail, which goes.
    fields.removeLast();
    if (fields.size() > kMaxItemFields)
        fields.resize(kMaxItemFields);
    return fields;
}

QList<HighScoreCell> highScoreTableCells(QSize control, int textHeight, const QString &colsWidth,
                                         int itemsTop, int captionHeight, const QString &caption,
                                         const QStringList &items)
{
    QList<HighScoreCell> cells;
    addCell(cells, 0, 0, control.width(), captionHeight, caption, Qt::AlignCenter);

    const QList<int> widths = highScoreColumnWidths(colsWidth);
    // Columns count from 1, and one beyond the given widths is 0 wide.
    const auto width = [&widths](int n) { return n <= widths.size() ? qint64(widths[n - 1]) : 0; };
    const qint64 rowHeight = qint64(textHeight) + kHighScoreRowGap;
    // Rows that do not move down would never reach the control's bottom, which ends the loop
    // below.
    if (rowHeight <= 0)
        return cells;

    for (qsizetype j = 0; j < items.size(); ++j) {
        const qint64 top = itemsTop + j * rowHeight;
        if (top >= control.height())
            break;
        const int rowTop = boundedEdge(top);
        const int rowBottom = boundedEdge(top + rowHeight);
        addCell(cells, 0, rowTop, boundedEdge(width(1)), rowBottom, QString::number(j + 1),
                Qt::AlignCenter);

        const QStringList fields = highScoreItemFields(items[j]);
        qint64 left = width(1); // W1 + ... + W(k-1)
        qint64 right = 0;       // W2 + ... + Wk
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const int k = int(f) + 2;
            // The right edge grows before the cell is placed, the left one after it. With widths
            // 29, 240 and 63, field 2 spans 29 to 240, inset to 39 and 230, and field 3 spans 269
            // to 303.
            right += width(k);
            if (k == 2) {
                addCell(cells, boundedEdge(left + kFirstFieldInset), rowTop,
                        boundedEdge(right - kFirstFieldInset), rowBottom, fields[f],
                        Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                addCell(cells, boundedEdge(left), rowTop, boundedEdge(right), rowBottom, fields[f],
                        Qt::AlignCenter);
            }
            left += width(k);
        }
    }
    return cells;
}

} // namespace vorpex
