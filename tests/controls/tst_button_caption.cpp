/*
 * Checks three free functions: where the focus frame goes around a button's caption, which pixels
 * that frame inverts, and which character of a caption is its access key. They take plain sizes,
 * rectangles and strings, so no button is created. QtTest runs a test function once per row of its
 * _data partner, and QFETCH finds a column by name and type, so the two must change together. The
 * expected dots are built by scanning the whole rectangle, independently of the function under
 * test.
 */
#include "controls/button_caption.h"

#include <QSet>
#include <QtTest>

using vorpex::accessKeyOf;
using vorpex::captionFocusRect;
using vorpex::focusFrameDots;

class TestButtonCaption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusRect_data()
    {
        QTest::addColumn<QSize>("control");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("even differences centre exactly")
            << QSize(96, 38) << QSize(16, 12) << QRect(40, 13, 16, 12);
        // (17 - 96) / 2 is -39, not -40: the frame is one pixel wider than the caption.
        QTest::newRow("odd differences truncate toward zero")
            << QSize(96, 38) << QSize(17, 13) << QRect(39, 12, 18, 14);
        // Across, (16 - 25) / 2 is -4, so the frame starts at 4 and spans 25 - 2 * 4 = 17; down,
        // (12 - 25) / 2 is -6, which gives 6 and 13.
        QTest::newRow("letter button") << QSize(25, 25) << QSize(16, 12) << QRect(4, 6, 17, 13);
        QTest::newRow("caption wider than the button grows the frame")
            << QSize(25, 25) << QSize(30, 12) << QRect(-2, 6, 29, 13);
        QTest::newRow("odd growth truncates toward zero too")
            << QSize(25, 25) << QSize(28, 12) << QRect(-1, 6, 27, 13);
        // (0 - 141) / 2 truncates to -70, and 141 - 2 * 70 leaves a width of 1.
        QTest::newRow("empty caption leaves at most a sliver")
            << QSize(141, 47) << QSize(0, 13) << QRect(70, 17, 1, 13);
    }
    void focusRect()
    {
        QFETCH(QSize, control);
        QFETCH(QSize, caption);
        QFETCH(QRect, expected);
        QCOMPARE(captionFocusRect(control, caption), expected);
    }

    void frameDots_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::newRow("ordinary") << QRect(40, 13, 16, 12);
        // 39 + 12 is odd, so the corner has no dot and the first one along the top is (40, 12).
        QTest::newRow("odd corner") << QRect(39, 12, 18, 14);
        QTest::newRow("negative coordinates") << QRect(-3, -2, 7, 5);
        // Top and bottom are the same row here, so a walk along all four sides would meet its
        // pixels twice.
        QTest::newRow("one pixel high") << QRect(2, 4, 9, 1);
        QTest::newRow("one pixel wide") << QRect(5, 1, 1, 8);
        QTest::newRow("single pixel") << QRect(6, 6, 1, 1);
    }
    // Inverting a pixel twice would undo it, so each border pixel of the even pattern must be
    // there exactly once, and nothing else.
    void frameDots()
    {
        QFETCH(QRect, frame);
        const QList<QPoint> dots = focusFrameDots(frame);
        QSet<QPair<int, int>> seen;
        for (const QPoint &p : dots) {
            // Tested before inserting, since the set would silently swallow a duplicate.
            QVERIFY2(!seen.contains({p.x(), p.y()}), "a pixel is inverted twice");
            seen.insert({p.x(), p.y()});
        }
        QSet<QPair<int, int>> expected;
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left(); x <= frame.right(); ++x) {
                const bool border = x == frame.left() || x == frame.right() || y == frame.top() ||
                                    y == frame.bottom();
                if (border && ((x + y) & 1) == 0)
                    expected.insert({x, y});
            }
        }
        QCOMPARE(seen, expected);
    }

    void emptyFrameHasNoDots()
    {
        QVERIFY(focusFrameDots(QRect(10, 10, 0, 5)).isEmpty());
        QVERIFY(focusFrameDots(QRect(10, 10, -4, 5)).isEmpty());
    }

    void accessKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("expected");
        QTest::newRow("letter button") << QStringLiteral("&A") << uint('A');
        QTest::newRow("inside a word") << QStringLiteral("Save &as") << uint('a');
        QTest::newRow("none") << QStringLiteral("Close") << 0u;
        QTest::newRow("double ampersand is a plain one") << QStringLiteral("&&A") << 0u;
        // The first two make a plain ampersand, so the third marks the B.
        QTest::newRow("after a plain ampersand") << QStringLiteral("&&&B") << uint('B');
        QTest::newRow("first of two") << QStringLiteral("&Yes &No") << uint('Y');
        QTest::newRow("lone ampersand at the end") << QStringLiteral("Tom &") << 0u;
        QTest::newRow("letter outside A to Z") << QStringLiteral(u"&Ä") << uint(U'Ä');
        // The letter takes two UTF-16 units in the string, yet the answer must be the one whole
        // code point.
        QTest::newRow("outside the basic plane") << QStringLiteral(u"&\U0001D400") << 0x1D400u;
    }
    void accessKey()
    {
        QFETCH(QString, caption);
        QFETCH(uint, expected);
        QCOMPARE(uint(accessKeyOf(caption)), expected);
    }
};

QTEST_GUILESS_MAIN(TestButtonCaption)
#include "tst_button_caption.moc"
