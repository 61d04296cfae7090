// A word shown large tells a capital I from a small l: each has a serif or a tail where the
// other has not, so "Il1" never reads as three bars.

#include "platform/fonts.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {

QImage rendered(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    return image;
}

// The widths of the glyph's ink row by row, rows without ink left out.
QList<int> rowWidths(const QImage &glyph)
{
    QList<int> widths;
    for (int y = 0; y < glyph.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < glyph.width(); ++x) {
            if (qGray(glyph.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            widths.append(last - first + 1);
    }
    return widths;
}

// A bare bar is as wide at every row; a serif or a tail makes some rows much wider.
bool isBareBar(const QImage &glyph)
{
    QList<int> widths = rowWidths(glyph);
    if (widths.isEmpty())
        return true;
    std::sort(widths.begin(), widths.end());
    return widths.last() < widths.at(widths.size() / 2) * 2;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void capitalIAndSmallLAreToldApart_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("strip's size, bold") << 24 << true;
        QTest::newRow("long word's size, bold") << 13 << true;
        QTest::newRow("missed letter, regular") << 24 << false;
    }
    void capitalIAndSmallLAreToldApart()
    {
        QFETCH(int, size);
        QFETCH(bool, bold);
        const QFont font = wordFont(size, bold);
        QVERIFY2(!isBareBar(rendered(font, u"I"_s)), qPrintable(font.family()));
        QVERIFY2(!isBareBar(rendered(font, u"l"_s)), qPrintable(font.family()));
        const QImage sample = rendered(font, u"Il1"_s);
        const QString shots = QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots/fonts");
        QDir().mkpath(shots);
        sample.scaled(sample.size() * 4)
            .save(shots + u"/Il1 %1px%2.png"_s.arg(size).arg(bold ? u" bold"_s : QString()));
    }

    // The check itself: the design font's bars are bare, which is why the word has its own.
    void designFontsBarsAreBare()
    {
        const QFont font = designFont(24, true);
        if (!font.family().contains(u"Liberation Sans"_s))
            QSKIP("Liberation Sans is not installed");
        QVERIFY(isBareBar(rendered(font, u"I"_s)));
        QVERIFY(isBareBar(rendered(font, u"l"_s)));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
