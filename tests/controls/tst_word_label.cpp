// The word label's text that is no word (the welcome): a moderate size inside a margin, smaller
// where it would not fit, never larger than the skin's word. A word in slots keeps its letters,
// descenders and blanks apart from each other and from the strip's border.
#include "controls/word_label.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QFontMetrics>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

const QString kApp = QStringLiteral(VORPEX_APP_DIR);
const QColor kStrip(250, 250, 250);

// The word's strip of each shipped skin: its size, the letters' size and colour.
struct StripKeys
{
    QString skin;
    QSize size;
    int fontSize = 0;
    QColor colour;
};

QList<StripKeys> shippedStrips()
{
    QList<StripKeys> strips;
    for (const QString &file : test::shippedSkinFiles(kApp)) {
        const ProfileFile skin(file);
        const QString s = u"fMain"_s;
        strips.append({QFileInfo(file).dir().dirName(),
                       QSize(skin.readInteger(s, u"lWord.Width"_s, 0),
                             skin.readInteger(s, u"lWord.Height"_s, 0)),
                       skin.readInteger(s, u"lWord.FontSize"_s, 0),
                       QColor::fromString(skin.readString(s, u"lWord.FontColor"_s, u"black"_s))});
    }
    return strips;
}

QImage render(TWordLabel &label, const QList<TWordLabel::Cell> &cells)
{
    label.setCells(cells);
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool inked(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != kStrip.rgb();
}

// The size a word's letters took in the design font, before they were kept clear of the
// blanks: the look's size, smaller only where the word was too wide for its strip.
int earlierSize(int lookSize, int count, int width)
{
    QFont f = designFont(lookSize, true);
    int size = lookSize;
    for (; size > TWordLabel::kSmallestFontSize; --size) {
        f.setPixelSize(size);
        const int slot = QFontMetrics(f).horizontalAdvance(u"W"_s) + std::max(3, size / 3);
        if (slot * count <= width)
            break;
    }
    return size;
}

} // namespace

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

    // Every word, 1 to 20 letters with descenders and marked capitals, in each shipped skin:
    // the letters (found, or missed in italics) keep a clear row above the blanks, nothing
    // but a blank reaches the blanks' rows, nothing reaches the strip's border or the row
    // beside it, and the letters are at least as large as they were in the design font.
    void wordKeepsClearOfBlanksAndBorder_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("missed");
        const QList<StripKeys> strips = shippedStrips();
        QCOMPARE(strips.size(), 3);
        const QStringList words = {u"y"_s,
                                   u"jog"_s,
                                   u"pygmy"_s,
                                   u"\u00C4quipping"_s,
                                   u"\u00DCbung"_s,
                                   u"psychologically"_s,
                                   u"jpgqyjpgqyjpgqyjpgqy"_s};
        for (const StripKeys &strip : strips) {
            QVERIFY2(strip.size.height() > 0 && strip.fontSize > 0, qPrintable(strip.skin));
            for (const QString &word : words) {
                for (bool missed : {false, true}) {
                    QTest::newRow(
                        qPrintable(strip.skin + u' ' + word + (missed ? u", missed"_s : u""_s)))
                        << strip.size << strip.fontSize << strip.colour << word << missed;
                }
            }
        }
    }
    void wordKeepsClearOfBlanksAndBorder()
    {
        QFETCH(QSize, size);
        QFETCH(int, fontSize);
        QFETCH(QColor, colour);
        QFETCH(QString, word);
        QFETCH(bool, missed);
        TWordLabel label;
        label.setFont(designFont(TWordLabel::Look::kDesignedFontSize, true));
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, kStrip);
        label.setPalette(palette);
        label.resize(size);
        TWordLabel::Look look;
        look.fontSize = fontSize;
        look.colour = colour;
        label.setLook(look);

        QList<TWordLabel::Cell> blanks;
        QList<TWordLabel::Cell> letters;
        for (QChar c : word) {
            blanks.append({QString(), TWordLabel::Cell::Hidden});
            letters.append(
                {QString(c), missed ? TWordLabel::Cell::Missed : TWordLabel::Cell::Found});
        }
        const QImage onlyBlanks = render(label, blanks);
        const QImage shown = render(label, letters);

        int blankTop = size.height();
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (inked(onlyBlanks, x, y))
                    blankTop = std::min(blankTop, y);
            }
        }
        QVERIFY(blankTop < size.height());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (!inked(shown, x, y))
                    continue;
                const QString at = u"(%1, %2)"_s.arg(x).arg(y);
                QVERIFY2(y < size.height() - TWordLabel::kBorderRows,
                         qPrintable(u"border "_s + at));
                QVERIFY2(x > 0 && x < size.width() - 1, qPrintable(u"side "_s + at));
                // Under a missed letter its blank is red, so only where ink lies is compared.
                QVERIFY2(y >= blankTop ? inked(onlyBlanks, x, y)
                                       : y < blankTop - TWordLabel::kInkGap,
                         qPrintable(u"letter on a blank "_s + at));
            }
        }
        const int shownSize = label.slotLayout().font.pixelSize();
        QVERIFY2(shownSize >= earlierSize(fontSize, int(word.size()), size.width()),
                 qPrintable(QString::number(shownSize)));
    }
};

QTEST_MAIN(TestWordLabel)
#include "tst_word_label.moc"
