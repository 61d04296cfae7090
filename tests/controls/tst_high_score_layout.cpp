/*
 * Checks how the high-score table is laid out as a list of cells, each with a rectangle, a text
 * and an alignment, before anything is painted. Column widths and item fields arrive as strings in
 * which a bar ends each entry. The first width belongs to the rank column, and the following ones
 * to the fields of an item. The expected cells come in painting order: the caption band, then for
 * each row its rank and its fields from left to right.
 */
#include "controls/high_score_layout.h"

#include <QtTest>

using vorpex::HighScoreCell;
using vorpex::highScoreColumnWidths;
using vorpex::highScoreItemFields;
using vorpex::highScoreTableCells;

// Lets QtTest carry cells in a data column. The macro has to stand outside any namespace and so
// names the type in full.
Q_DECLARE_METATYPE(vorpex::HighScoreCell)

namespace {
// The high-score window's table: 417 x 300, text height 13, so rows are 15 pixels high.
const QSize kControl(417, 300);
constexpr int kTextHeight = 13;
constexpr int kItemsTop = 30;
constexpr int kCaptionHeight = 23;
const QString kCols = QStringLiteral("29|240|63|90|");
const QString kCaption = QStringLiteral("HighScore");

constexpr Qt::Alignment kCentred = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Right and bottom are the first coordinates outside the cell, so the width is simply right -
// left; QRect's own right() and bottom() are one less.
HighScoreCell cell(int left, int top, int right, int bottom, const QString &text,
                   Qt::Alignment alignment)
{
    return {QRect(left, top, right - left, bottom - top), text, alignment};
}

HighScoreCell captionBand()
{
    return cell(0, 0, 417, 23, kCaption, kCentred);
}

// The row j counts from 0 and the shown rank from 1: j = 2 gives "3" at y 60 to 75. The numbers
// hold for a rank column of 29 and a text height of 13.
HighScoreCell rank(int j)
{
    return cell(0, 30 + 15 * j, 29, 45 + 15 * j, QString::number(j + 1), kCentred);
}

// Gives the edges in the same form as cell() takes them, so a failure message can be compared
// directly with the data rows.
QByteArray describe(const HighScoreCell &c)
{
    return QStringLiteral("\"%1\" x %2..%3 y %4..%5 align %6")
        .arg(c.text)
        .arg(c.rect.left())
        .arg(c.rect.left() + c.rect.width())
        .arg(c.rect.top())
        .arg(c.rect.top() + c.rect.height())
        .arg(int(c.alignment))
        .toUtf8();
}
} // namespace

class TestHighScoreLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cells_data()
    {
        QTest::addColumn<QString>("colsWidth");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<HighScoreCell>>("expected");

        QTest::newRow("no items: only the caption band")
            << kCols << kCaption << QStringList() << QList<HighScoreCell>{captionBand()};
        QTest::newRow("no caption text, no items: nothing")
            << kCols << QString() << QStringList() << QList<HighScoreCell>{};
        // Player from x 39, 3/4 around 286, 50 around 362.
        QTest::newRow("one entry with the window's widths")
            << kCols << kCaption << QStringList{QStringLiteral("Player|3/4|50|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(39, 30, 230, 45, QStringLiteral("Player"), kLeft),
                                    cell(269, 30, 303, 45, QStringLiteral("3/4"), kCentred),
                                    cell(332, 30, 393, 45, QStringLiteral("50"), kCentred)};
        QTest::newRow("three items: three ranks, nothing after")
            << kCols << kCaption
            << QStringList{QStringLiteral("a|"), QStringLiteral("b|"), QStringLiteral("c|")}
            << QList<HighScoreCell>{captionBand(),
                                    rank(0),
                                    cell(39, 30, 230, 45, QStringLiteral("a"), kLeft),
                                    rank(1),
                                    cell(39, 45, 230, 60, QStringLiteral("b"), kLeft),
                                    rank(2),
                                    cell(39, 60, 230, 75, QStringLiteral("c"), kLeft)};
        // Without a bar there is no finished field, but the item still takes up a row and gets its
        // rank.
        QTest::newRow("item without a bar shows only its rank")
            << kCols << kCaption << QStringList{QStringLiteral("Player")}
            << QList<HighScoreCell>{captionBand(), rank(0)};
        QTest::newRow("text after the last bar is not shown")
            << kCols << kCaption << QStringList{QStringLiteral("Player|3/4|50")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(39, 30, 230, 45, QStringLiteral("Player"), kLeft),
                                    cell(269, 30, 303, 45, QStringLiteral("3/4"), kCentred)};
        // 20 - 29 leaves no width for "3/4", so it is dropped. Its column still counts, and "50"
        // starts at 29 + 240 + 20 = 289.
        QTest::newRow("field no wider than the rank column shows nothing")
            << QStringLiteral("29|240|20|90|") << kCaption
            << QStringList{QStringLiteral("Player|3/4|50|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(39, 30, 230, 45, QStringLiteral("Player"), kLeft),
                                    cell(289, 30, 350, 45, QStringLiteral("50"), kCentred)};
        QTest::newRow("fields beyond the widths show nothing")
            << QStringLiteral("29|240|") << kCaption
            << QStringList{QStringLiteral("Player|3/4|50|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(39, 30, 230, 45, QStringLiteral("Player"), kLeft)};
        // The 90 is not ended by a bar and so is no column; "50" has no width and is left out.
        QTest::newRow("widths without the last bar ignore the last number")
            << QStringLiteral("29|240|63|90") << kCaption
            << QStringList{QStringLiteral("Player|3/4|50|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(39, 30, 230, 45, QStringLiteral("Player"), kLeft),
                                    cell(269, 30, 303, 45, QStringLiteral("3/4"), kCentred)};
        // The second column becomes 0 wide: the first field vanishes, and "3/4" moves left to 29,
        // where it ends at 29 + 63 - 29 = 63.
        QTest::newRow("a width that is no number counts 0")
            << QStringLiteral("29|wide|63|90|") << kCaption
            << QStringList{QStringLiteral("Player|3/4|50|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(29, 30, 63, 45, QStringLiteral("3/4"), kCentred),
                                    cell(92, 30, 153, 45, QStringLiteral("50"), kCentred)};
        // The first field would run from 29 to 77 - 29 = 48. After the inset of 10 on both sides
        // it would go from 39 to 38, so nothing is left.
        QTest::newRow("first field too narrow for its inset shows nothing")
            << QStringLiteral("29|48|63|") << kCaption << QStringList{QStringLiteral("Player|3/4|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(77, 30, 111, 45, QStringLiteral("3/4"), kCentred)};
        QTest::newRow("empty fields draw nothing but keep their columns")
            << kCols << kCaption << QStringList{QStringLiteral("||50|")}
            << QList<HighScoreCell>{captionBand(), rank(0),
                                    cell(332, 30, 393, 45, QStringLiteral("50"), kCentred)};
        QTest::newRow("no widths: no rank column either")
            << QString() << kCaption << QStringList{QStringLiteral("Player|")}
            << QList<HighScoreCell>{captionBand()};
    }
    void cells()
    {
        QFETCH(QString, colsWidth);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QFETCH(QList<HighScoreCell>, expected);
        const QList<HighScoreCell> actual = highScoreTableCells(
            kControl, kTextHeight, colsWidth, kItemsTop, kCaptionHeight, caption, items);
        // Runs to the end of the longer list, so a missing or surplus cell shows up as "(none)"
        // against the text of the other one.
        for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
            const QByteArray got = i < actual.size() ? describe(actual[i]) : "(none)";
            const QByteArray want = i < expected.size() ? describe(expected[i]) : "(none)";
            QCOMPARE(got, want);
        }
    }

    void eighteenRowsFitTheWindowsTable()
    {
        QStringList items;
        // 25 items are more than the table can hold. From y 30 to 300 there are 270 pixels, enough
        // for 270 / 15 = 18 rows, and the remaining items must give no cells.
        for (int i = 0; i < 25; ++i)
            items.append(QStringLiteral("P%1|1/1|%2|").arg(i).arg(100 - i));
        const QList<HighScoreCell> cells = highScoreTableCells(
            kControl, kTextHeight, kCols, kItemsTop, kCaptionHeight, kCaption, items);
        QStringList ranks;
        for (const HighScoreCell &c : cells) {
            // Rank cells are those that start at x 0 in or below the first row; the caption band
            // also starts at x 0 but lies above it.
            if (c.rect.left() == 0 && c.rect.top() >= kItemsTop)
                ranks.append(c.text);
        }
        QCOMPARE(ranks.size(), 18);
        QCOMPARE(ranks.last(), QStringLiteral("18"));
        // The last row runs from 30 + 17 * 15 = 285 to 300 and ends exactly at the lower edge.
        // QRect's bottom() is 299 here, hence the + 1.
        QCOMPARE(cells.last().rect.bottom() + 1, 300);
    }

    void rowHeightFollowsTheFont()
    {
        const QList<HighScoreCell> cells =
            highScoreTableCells(kControl, 12, kCols, kItemsTop, kCaptionHeight, QString(),
                                {QStringLiteral("a|"), QStringLiteral("b|")});
        // Without a caption there is no band, which leaves a rank and a field for each of the two
        // items; index 2 is the second rank.
        QCOMPARE(cells.size(), 4);
        // Rows are the text height plus 2 high, so a height of 12 gives 14 and the second row
        // starts at 30 + 14 = 44.
        QCOMPARE(cells[2].rect, QRect(0, 44, 29, 14));
    }

    void columnWidths_data()
    {
        QTest::addColumn<QString>("colsWidth");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("the window's widths") << kCols << QList<int>{29, 240, 63, 90};
        QTest::newRow("without the last bar")
            << QStringLiteral("29|240|63|90") << QList<int>{29, 240, 63};
        QTest::newRow("empty") << QString() << QList<int>{};
        // The empty entry between two bars counts as a column of 0 just like the "x", so the 7
        // keeps its place as the third width.
        QTest::newRow("no number gives 0") << QStringLiteral("x||7|") << QList<int>{0, 0, 7};
        QTest::newRow("negative") << QStringLiteral("-5|") << QList<int>{-5};
    }
    void columnWidths()
    {
        QFETCH(QString, colsWidth);
        QFETCH(QList<int>, expected);
        QCOMPARE(highScoreColumnWidths(colsWidth), expected);
    }

    void atMostOneHundredWidthsAndNinetyNineFields()
    {
        // One width belongs to the rank column, so 100 widths serve 99 fields; anything beyond
        // that is ignored.
        const QString many = QStringLiteral("1|").repeated(150);
        QCOMPARE(highScoreColumnWidths(many).size(), 100);
        const QString item = QStringLiteral("f|").repeated(150);
        QCOMPARE(highScoreItemFields(item).size(), 99);
    }

    // Large widths must not overflow while the edges are summed.
    void hugeWidthsStayOrdered()
    {
        // Together the widths come to 214748364700, far more than an int holds.
        const QString cols = QStringLiteral("2147483647|").repeated(100);
        const QList<HighScoreCell> cells =
            highScoreTableCells(kControl, kTextHeight, cols, kItemsTop, kCaptionHeight, QString(),
                                {QStringLiteral("f|").repeated(99)});
        // Without this check an empty list would pass the loop below unnoticed.
        QVERIFY(!cells.isEmpty());
        for (const HighScoreCell &c : cells)
            QVERIFY(c.rect.width() > 0);
    }
};

QTEST_GUILESS_MAIN(TestHighScoreLayout)
#include "tst_high_score_layout.moc"
