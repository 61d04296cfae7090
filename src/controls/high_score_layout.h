#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vorpex {

// One text of the high-score table and the cell it is drawn in, clipped to that cell.
struct HighScoreCell
{
    QRect rect;
    QString text;
    Qt::Alignment alignment;
    friend bool operator==(const HighScoreCell &, const HighScoreCell &) = default;
};

constexpr int kMaxColumnWidths = 100;
constexpr int kMaxItemFields = kMaxColumnWidths - 1;
// Space between two rows of the table, beyond the height of a line of text.
constexpr int kHighScoreRowGap = 2;
// The first field is inset this much on each side of its cell.
constexpr int kFirstFieldInset = 10;

// The widths of "29|240|63|90|": each number closed by "|", 0 for one that is no number; a
// number without its closing "|" is ignored. At most 100.
QList<int> highScoreColumnWidths(const QString &colsWidth);

// The fields of an item, each closed by "|"; text after the last "|" is no field. At most 99.
QStringList highScoreItemFields(const QString &item);

// Every text the table draws: the caption band across the top, then one row per item from
// itemsTop down, textHeight + 2 pixels high: its rank in the first column, then its fields.
// Field k (k = 2 for the first) spans from W1 + ... + W(k-1) to W2 + ... + Wk, so each field
// cell is W1 narrower than its column and a gap of W1 follows it; the first field is inset
// and left-aligned, the others centred. Cells without room and empty texts are left out, and
// so are rows that start below the control.
QList<HighScoreCell> highScoreTableCells(QSize control, int textHeight, const QString &colsWidth,
                                         int itemsTop, int captionHeight, const QString &caption,
                                         const QStringList &items);

} // namespace vorpex
