/*
 * Checks the colours a list takes from the skin picture beneath it. listColoursOver() reads an
 * area of the picture, with an optional accent colour, and returns one set of colours that
 * listPalette() then spreads over the palette roles. The tests use plain-coloured images and
 * mostly check relations such as contrast, lightness and hue, so the exact shades may change
 * without breaking them. The caption strip colour and the warning colour are checked in the same
 * way from small pictures.
 */
#include "controls/caption_contrast.h"
#include "controls/list_colours.h"
#include "support/widget_probe.h"

#include <QtTest>

using namespace vorpex;

class TestListColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows run from a very dark to a white picture. Red is the strongest channel in parchment
    // and red alone, so those two reach the channel check in the test.
    void listTakesALightToneOfThePictureBeneath_data()
    {
        QTest::addColumn<QColor>("picture");
        QTest::newRow("meadow") << QColor(120, 180, 90);
        QTest::newRow("parchment") << QColor(226, 206, 160);
        QTest::newRow("night") << QColor(10, 10, 40);
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("red") << QColor(200, 0, 0);
    }
    void listTakesALightToneOfThePictureBeneath()
    {
        QFETCH(QColor, picture);
        QImage image = test::solidImage(QSize(100, 60), picture);
        // Only the area under the list counts.
        image.setPixelColor(0, 0, Qt::black);
        const ListColours c = listColoursOver(image, QRect(10, 10, 80, 22));
        QVERIFY(relativeLuminance(c.base) >= relativeLuminance(picture));
        // Even the night picture has to give light rows. By the usual contrast formula black text
        // on a luminance of 0.25 has (0.25 + 0.05) / 0.05 = 6:1.
        QVERIFY(relativeLuminance(c.base) > 0.25);
        // Hue of the skin: the strongest channel stays the strongest.
        if (picture.red() > picture.green() && picture.red() > picture.blue())
            QVERIFY(c.base.red() > c.base.green());
        QVERIFY(contrastRatio(c.text, c.base) >= kListTextContrast);
        QVERIFY(contrastRatio(c.link, c.base) >= kListTextContrast);
        // Text on the selected row has to read better than the row colour itself would if it were
        // used as the text there.
        QVERIFY(contrastRatio(c.highlightedText, c.highlight) > contrastRatio(c.base, c.highlight));
        // Dimmed lines lie between the rows and the texts.
        QVERIFY(contrastRatio(c.dimmed, c.base) > 1.3);
        QVERIFY(contrastRatio(c.dimmed, c.base) < contrastRatio(c.text, c.base));
    }

    // Over a white field the list still wears the skin: rows tinted with its colour and the
    // highlighted row in that colour, deep enough for white text.
    void listOverAWhiteFieldTakesTheSkinsColour_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::newRow("light sky blue") << QColor(180, 215, 240);
        QTest::newRow("tan") << QColor(214, 190, 150);
        QTest::newRow("deep green") << QColor(30, 90, 30);
    }
    void listOverAWhiteFieldTakesTheSkinsColour()
    {
        QFETCH(QColor, accent);
        const QImage white = test::solidImage(QSize(100, 60), Qt::white);
        // A white picture has no hue of its own, so the accent passed as the third argument is the
        // sole source of colour.
        const ListColours c = listColoursOver(white, QRect(10, 10, 80, 22), accent);
        QVERIFY(c.base != QColor(Qt::white));
        // The hues are compared by plain difference, which works because the accents lie near 205,
        // 38 and 120 degrees. An accent close to 0 or 360 would need a comparison that wraps
        // round. An untinted grey row has hue -1 and fails for all three.
        QVERIFY(qAbs(c.base.hsvHue() - accent.hsvHue()) <= 12);
        QVERIFY(qAbs(c.highlight.hsvHue() - accent.hsvHue()) <= 12);
        QVERIFY(contrastRatio(c.highlightedText, c.highlight) >= kListTextContrast);
        QVERIFY(contrastRatio(c.text, c.base) >= kListTextContrast);
        QVERIFY(contrastRatio(c.link, c.base) >= kListTextContrast);
        QVERIFY(contrastRatio(c.highlight, c.base) > 2);
    }

    // Ten blue rows lie over thirty white ones and the exact blue is expected, so a single white
    // row mixed in would show. A null picture gives an invalid colour, which callers can test for.
    void captionStripIsTheTopRows()
    {
        QImage picture = test::solidImage(QSize(40, 40), Qt::white);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x)
                picture.setPixelColor(x, y, QColor(20, 60, 140));
        QCOMPARE(captionStripColour(picture, 10), QColor(20, 60, 140));
        QVERIFY(!captionStripColour(QImage(), 10).isValid());
    }

    // Two cases fall back to the default colours: no picture at all, and an area that lies wholly
    // outside the picture, here starting at 20,20 in one of 10 by 10.
    void withoutAPictureTheListIsThePlainWhiteOne()
    {
        QCOMPARE(listColoursOver(QImage(), QRect(0, 0, 10, 10)), ListColours{});
        QCOMPARE(listColoursOver(test::solidImage(QSize(10, 10), Qt::red), QRect(20, 20, 5, 5)),
                 ListColours{});
        const ListColours plain;
        QCOMPARE(plain.base, QColor(Qt::white));
        QCOMPARE(plain.dimmed, QColor(192, 192, 192));
    }

    void paletteGivesTheListsColoursToEveryRole()
    {
        const ListColours c = listColoursOver(test::solidImage(QSize(10, 10), QColor(30, 90, 30)),
                                              QRect(0, 0, 10, 10));
        const QPalette p = listPalette(QPalette(), c);
        // The row colour goes to all three background roles and the text colour to all three
        // foreground roles, so it does not matter which of them a part of the list is drawn with.
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            QCOMPARE(p.color(QPalette::Active, role), c.base);
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            QCOMPARE(p.color(QPalette::Active, role), c.text);
        QCOMPARE(p.color(QPalette::Active, QPalette::Highlight), c.highlight);
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), c.dimmed);
    }

    void warningIsRedWhereItReads()
    {
        const QImage light = test::solidImage(QSize(50, 20), QColor(240, 235, 220));
        QCOMPARE(readableWarningColour(light, QRect(0, 0, 50, 20)), QColor(204, 0, 0));
        // A dark frame reaching into a light area does not turn the warning black.
        QImage framed = light;
        // The dark line is 50 of 1000 pixels, 5 percent of the area. Judging by the single worst
        // pixel would give up the red here.
        for (int x = 0; x < 50; ++x)
            framed.setPixelColor(x, 19, QColor(60, 40, 20));
        QCOMPARE(readableWarningColour(framed, QRect(0, 0, 50, 20)), QColor(204, 0, 0));
        // The usual red has only about 1.9:1 against this dark red, so another colour must be
        // returned. The test asks for enough contrast and leaves the colour open.
        const QColor onDark = readableWarningColour(
            test::solidImage(QSize(50, 20), QColor(120, 20, 20)), QRect(0, 0, 50, 20));
        QVERIFY(contrastRatio(onDark, QColor(120, 20, 20)) >= kCaptionContrast);
    }
};

QTEST_MAIN(TestListColours)
#include "tst_list_colours.moc"
