/*
 * Checks how texts are made to fit a given space: shortened with an ellipsis, broken into lines
 * for a box, or shown in a label with the whole text as tooltip. Expected widths are measured at
 * run time with the same design font that the tested functions receive, so most cases do not
 * depend on the pixel widths of an installed font. The data rows give a text and its space, and
 * the test functions compare the result with that space.
 */
#include "controls/fitted_text.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

class TestFittedText : public QObject
{
    Q_OBJECT

private:
    static QFont font() { return designFont(11); }
    static int width(const QString &text) { return textWidth(font(), text); }

private Q_SLOTS:
    void textIsShownWholeOrElided_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("elide");
        QTest::addColumn<bool>("elided");
        const QString mail = u"zoe.mueller-luedenscheidt@example.org"_s;
        // The room is exactly the measured width, which still counts as fitting; the next row
        // takes one pixel away and must be elided.
        QTest::newRow("fits") << mail << width(mail) << int(Qt::ElideRight) << false;
        QTest::newRow("one pixel short") << mail << width(mail) - 1 << int(Qt::ElideRight) << true;
        QTest::newRow("middle of a path")
            << u"C:\\Users\\Zoe\\sets\\chalk*.jpg"_s << 60 << int(Qt::ElideMiddle) << true;
        // A text from the language file is never shortened; it is cut where its box ends.
        QTest::newRow("not elidable") << mail << 40 << int(Qt::ElideNone) << false;
    }
    void textIsShownWholeOrElided()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(int, elide);
        QFETCH(bool, elided);
        // The row carries the elide mode as an int, so it is cast back here. The text starts at
        // the left edge of a box that is exactly as wide as the room.
        const FittedText t{text, QRect(0, 0, room, 13), font(), Qt::AlignLeft | Qt::AlignTop,
                           Qt::TextElideMode(elide)};
        QCOMPARE(isElided(t), elided);
        if (elided) {
            QVERIFY(shownText(t).contains(u'…'));
            // The ellipsis takes up room as well, so the shortened text is measured together with
            // it.
            QVERIFY(width(shownText(t)) <= room);
        } else {
            QCOMPARE(shownText(t), text);
        }
    }

    void toolTipNamesTheElidedTextsWhole()
    {
        // The first text fits its 76 pixels, while the other two are too long for 40 and 60. The
        // tooltip therefore leaves out the first and joins the others with a line break, in list
        // order.
        const QList<FittedText> texts{
            {u"Deutsch"_s, QRect(0, 0, 76, 16), font(), Qt::AlignLeft, Qt::ElideRight},
            {u"A translator with a long name"_s, QRect(80, 0, 40, 16), font(), Qt::AlignLeft,
             Qt::ElideRight},
            {u"team@vorpex.example"_s, QRect(200, 0, 60, 16), font(), Qt::AlignLeft,
             Qt::ElideRight}};
        QCOMPARE(elidedTextsToolTip(texts),
                 u"A translator with a long name\nteam@vorpex.example"_s);
        // A list whose texts all fit gives an empty string, so no tooltip appears.
        QCOMPARE(elidedTextsToolTip(texts.mid(0, 1)), QString());
    }

    void messageIsBrokenIntoTheLinesItsBoxHolds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("whole");
        QTest::newRow("one line") << u"Do you really want to quit Vorpex?"_s << 1 << true;
        QTest::newRow("two even lines")
            << u"Do you really want to delete this graphics from your list?"_s << 2 << true;
        QTest::newRow("the text's own line break") << u"First\nSecond"_s << 2 << true;
        // A single word wider than the box cannot be kept whole. The result still has to consist
        // of lines that fit, and it reports through its whole flag that text is lost.
        QTest::newRow("a name wider than the box")
            << u"a-very-long-file-name-without-any-blank-in-it-at-all-anywhere.hgf has been "
               u"created!"_s
            << 2 << false;
        QTest::newRow("more lines than the box holds")
            << u"One sentence after another, and then another one, and still more words that "
               u"will never fit into two lines of this small box however they are broken."_s
            << 2 << false;
    }
    void messageIsBrokenIntoTheLinesItsBoxHolds()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, whole);
        // The message box's label: two lines of the design font.
        const QSize box(265, 34);
        const WrappedText wrapped = wrapToBox(text, font(), box);
        QCOMPARE(wrapped.lines.size(), lines);
        QCOMPARE(wrapped.whole, whole);
        for (const QString &line : wrapped.lines)
            QVERIFY2(width(line) <= box.width(), qPrintable(line));
        // A break uses up one blank or the text's own line break, so joining the lines with blanks
        // gives the text back: "First\nSecond" becomes "First Second". Texts that were cut cannot
        // be compared this way.
        if (whole)
            QCOMPARE(wrapped.lines.join(u' '), QString(text).replace(u'\n', u' '));
    }

    // A message of two lines is broken where the lines are most alike, not greedily.
    void brokenLinesAreEven()
    {
        const WrappedText wrapped = wrapToBox(
            u"Do you really want to delete this graphics from your list?"_s, font(), {265, 34});
        QCOMPARE(wrapped.lines.size(), 2);
        // Breaks fall between words, so the two lines can hardly be equally wide; a difference
        // below the width of "delete " passes as even.
        QVERIFY(qAbs(width(wrapped.lines[0]) - width(wrapped.lines[1])) < width(u"delete "_s));
    }

    void labelShowsALongTextElidedWithTheWholeAsTooltip()
    {
        QLabel label;
        label.setFont(font());
        label.resize(100, 13);
        const QString title =
            u"Vorpex v2.0 - a word list with a very long name indeed.lst [1234]"_s;
        showElided(&label, title, 200);
        QVERIFY(label.text().contains(u'…'));
        // The count at the end of the title must survive, so the ellipsis has to come before it.
        QVERIFY(label.text().endsWith(u"[1234]"_s));
        QCOMPARE(label.toolTip(), title);
        QVERIFY(label.width() <= 200);

        // The same label is used again: a title that fits must also remove the tooltip left by the
        // long one.
        showElided(&label, u"Vorpex v2.0 - english.lst [12]"_s, 200);
        QCOMPARE(label.text(), u"Vorpex v2.0 - english.lst [12]"_s);
        QCOMPARE(label.toolTip(), QString());
    }
};

QTEST_MAIN(TestFittedText)
#include "tst_fitted_text.moc"
