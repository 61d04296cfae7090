// The word label's text that is no word (the welcome): a moderate size inside a margin, smaller
// where it would not fit, never larger than the skin's word.
#include "controls/word_label.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

class TestWordLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textThatIsNoWordFitsItsStrip_data()
    {
        QTest::addColumn<int>("lookSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedSize"); // 0: shrunk below the largest, whatever it is
        const QString welcome = u"Willkommen bei Vorpex! Klicke auf „Neues Wort“."_s;
        QTest::newRow("short text, large word")
            << 24 << u"Hallo"_s << int(TWordLabel::kLargestTextSize);
        QTest::newRow("long text, large word")
            << 24 << u"Velkommen til Vorpex! Tryk på »Nyt ord« for at starte. Held og lykke!"_s
            << 0;
        QTest::newRow("skin's word smaller than the cap") << 16 << u"Hallo"_s << 16;
        QTest::newRow("designed look keeps its size")
            << int(TWordLabel::Look::kDesignedFontSize) << welcome
            << int(TWordLabel::Look::kDesignedFontSize);
    }

    void textThatIsNoWordFitsItsStrip()
    {
        QFETCH(int, lookSize);
        QFETCH(QString, text);
        QFETCH(int, expectedSize);
        TWordLabel label;
        label.setFont(designFont(13, true));
        label.resize(505, 28);
        TWordLabel::Look look;
        look.fontSize = lookSize;
        label.setLook(look);
        label.setText(text);

        const QFont f = label.fittedFont();
        const QRect room = label.fittedRect();
        QVERIFY(room.left() > 0 && room.right() < label.width() - 1);
        QVERIFY2(QFontMetrics(f).horizontalAdvance(text) <= room.width(),
                 qPrintable(QString::number(f.pixelSize())));
        if (expectedSize > 0) {
            QCOMPARE(f.pixelSize(), expectedSize);
        } else {
            QVERIFY(f.pixelSize() < TWordLabel::kLargestTextSize);
            QVERIFY(f.pixelSize() > TWordLabel::kSmallestFontSize);
        }
    }
};

QTEST_MAIN(TestWordLabel)
#include "tst_word_label.moc"
