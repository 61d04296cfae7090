/*
 * Checks the drawing, tooltips and repaint behaviour of the high-score table. The drawing tests
 * give the table one ink colour on a white picture, grab it into an image and measure where that
 * ink lies, so positions are compared as pixel rectangles. Texts that are cut short are examined
 * through shownTexts() and through tooltip events sent to the widget. The last test counts paint
 * events while properties are set to equal and to different values.
 */
#include "controls/highscore3d.h"
#include "platform/fonts.h"
#include "support/widget_probe.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using vorpex::THighScore3D;
using vorpex::test::colorBounds;
using vorpex::test::PaintCounter;
using vorpex::test::solidImage;

namespace {
// Nearly black, yet different from pure black, so ink found in a grab comes from the palette set
// here and not from a default black.
const QColor kInk(1, 2, 3);

// The high-score window's table.
void setUpAsInTheWindow(THighScore3D &table)
{
    // Antialiasing is off so that glyph pixels carry the exact ink colour. Blended edge pixels
    // would not match it, and the measured bounds would shrink.
    QFont font = vorpex::designFont(11, true);
    font.setStyleStrategy(QFont::NoAntialias);
    table.setFont(font);
    QPalette palette = table.palette();
    palette.setColor(QPalette::WindowText, kInk);
    table.setPalette(palette);
    table.resize(417, 300);
    // A plain white picture leaves the text as the one source of ink. Rows are not set here, so a
    // test that wants some calls setItems() itself.
    table.loadPictureKeepingSize(solidImage(QSize(50, 50), Qt::white));
    table.setCols_Width(QStringLiteral("29|240|63|90|"));
    table.setItems_Top(30);
    table.setTable_Caption_Height(23);
    table.setTable_Caption(QStringLiteral("HighScore"));
}

// The copied area has its own origin at 0,0, so the bounds found in it are moved back to table
// coordinates. No ink gives exactly QRect(), which lets callers compare with QRect() for an empty
// area.
QRect inkIn(const QImage &shown, const QRect &area)
{
    const QRect ink = colorBounds(shown.copy(area), kInk);
    return ink.isEmpty() ? QRect() : ink.translated(area.topLeft());
}
} // namespace

class TestHighScore3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTableIsEmpty()
    {
        THighScore3D table;
        QVERIFY(table.Caption().isEmpty());
        QVERIFY(table.Table_Caption().isEmpty());
        QCOMPARE(table.Table_Caption_Height(), 0);
        QVERIFY(table.Items().isEmpty());
        QCOMPARE(table.Items_Top(), 0);
        QVERIFY(table.Cols_Width().isEmpty());
    }

    // The column widths 29, 240, 63 and 90 put the column starts at 0, 29, 269 and 332. The checks
    // below use those starts, but the cells that hold text end before the next column begins, for
    // example 269 to 302 for the third one.
    void drawsTheRowsInTheirColumns()
    {
        THighScore3D table;
        setUpAsInTheWindow(table);
        // An item holds three fields for four columns: the rank is not in the string and comes
        // from the table. The second name is far too wide for its column, to show that it stays
        // inside it.
        table.setItems({QStringLiteral("Player|3/4|50|"),
                        QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW|1/1|9|")});
        // Rows follow each other at the font height plus 2 pixels, starting at the items top of
        // 30.
        const int row = QFontMetrics(table.font()).height() + 2;
        const QImage shown = table.grab().toImage();

        const QRect caption = inkIn(shown, QRect(0, 0, 417, 23));
        QVERIFY(qAbs(caption.center().x() - 208) <= 3);
        // The caption band covers y 0 to 22 and the rows start at 30, so the 7 pixel rows between
        // them hold no ink.
        QCOMPARE(inkIn(shown, QRect(0, 23, 417, 7)), QRect());

        for (int j : {0, 1}) {
            const int top = 30 + j * row;
            const QRect rank = inkIn(shown, QRect(0, top, 29, row));
            QVERIFY(!rank.isEmpty());
            QVERIFY(qAbs(rank.center().x() - 14) <= 2);
            const QRect name = inkIn(shown, QRect(29, top, 240 - 29, row));
            // The name is left-aligned about 10 pixels into its column, 29 + 10 = 39, while the
            // other three fields are centred in their cells.
            QVERIFY(name.left() >= 39 && name.left() <= 41);
            QVERIFY(name.right() < 230);
            const QRect games = inkIn(shown, QRect(269, top, 303 - 269, row));
            QVERIFY(qAbs(games.center().x() - 286) <= 2);
            const QRect score = inkIn(shown, QRect(332, top, 393 - 332, row));
            QVERIFY(qAbs(score.center().x() - 362) <= 2);
            // The gaps between the field cells stay empty.
            QCOMPARE(inkIn(shown, QRect(230, top, 269 - 230, row)), QRect());
            QCOMPARE(inkIn(shown, QRect(303, top, 332 - 303, row)), QRect());
        }
        // Everything beneath the second row is blank, so no further rank numbers are drawn for
        // rows that do not exist.
        QCOMPARE(inkIn(shown, QRect(0, 30 + 2 * row, 417, 300 - 30 - 2 * row)), QRect());
    }

    // A name longer than its column ends in "…" inside it; the tooltip over it shows it whole.
    void longNameIsElidedWithATooltip()
    {
        THighScore3D table;
        setUpAsInTheWindow(table);
        const QString name = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
        table.setItems({QStringLiteral("Player|3/4|50|"), name + QStringLiteral("|1/1|9|")});
        // Index 0 is the caption and each row adds four texts, so the names are at 1 + 1 = 2 and 1
        // + 4 + 1 = 6.
        const QList<vorpex::FittedText> texts = table.shownTexts();
        // The caption, then rank, name, words and score of each row.
        QCOMPARE(texts.size(), 9);
        QCOMPARE(texts[0].elide, Qt::ElideNone);
        QVERIFY(!vorpex::isElided(texts[2]));
        const vorpex::FittedText &longName = texts[6];
        QCOMPARE(longName.text, name);
        QVERIFY(vorpex::isElided(longName));
        QVERIFY(vorpex::shownText(longName).endsWith(QChar(u'…')));
        QVERIFY(vorpex::textWidth(longName.font, vorpex::shownText(longName)) <=
                longName.box.width());

        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The elided name goes first, so the short name afterwards also proves that a tooltip
        // already showing is taken away. The comparison retries because a tooltip may vanish with
        // a delay.
        for (const auto &[text, expected] :
             {std::pair{texts[6], name}, std::pair{texts[2], QString()}}) {
            const QPoint at = text.box.center();
            QHelpEvent help(QEvent::ToolTip, at, table.mapToGlobal(at));
            QApplication::sendEvent(&table, &help);
            QTRY_COMPARE(QToolTip::text(), expected);
        }
        QToolTip::hideText();
    }

    void emptyListDrawsOnlyTheCaptionBand()
    {
        THighScore3D table;
        setUpAsInTheWindow(table);
        const QImage shown = table.grab().toImage();
        QVERIFY(!inkIn(shown, QRect(0, 0, 417, 23)).isEmpty());
        QCOMPARE(inkIn(shown, QRect(0, 23, 417, 277)), QRect());
    }

    void settingsRepaintAtOnceOnlyWhenChanged()
    {
        QWidget parent;
        auto *table = new THighScore3D(&parent);
        setUpAsInTheWindow(*table);
        table->setItems({QStringLiteral("Player|3/4|50|")});
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Counting starts once the window is exposed, so the paints caused by showing it are not
        // included.
        PaintCounter paints(table);

        table->setTable_Caption(QStringLiteral("HighScore"));
        table->setTable_Caption_Height(23);
        table->setItems_Top(30);
        table->setItems(table->Items());
        // New column widths are stored without a paint, unlike the other properties below. The
        // counts are read without returning to the event loop, so a setter that merely scheduled
        // an update would not be counted.
        table->setCols_Width(QStringLiteral("29|200|63|90|"));
        QCOMPARE(paints.count(), 0);
        QCOMPARE(table->Cols_Width(), QStringLiteral("29|200|63|90|"));

        table->setTable_Caption(QStringLiteral(u"Highscore-List for \"Beginner\""));
        QCOMPARE(paints.count(), 1);
        table->setTable_Caption_Height(30);
        QCOMPARE(paints.count(), 2);
        table->setItems_Top(40);
        QCOMPARE(paints.count(), 3);
        // Another list is copied in and drawn, even with the same strings.
        const QStringList same = table->Items();
        table->setItems(same);
        QCOMPARE(paints.count(), 4);
    }
};

QTEST_MAIN(TestHighScore3D)
#include "tst_highscore3d.moc"
