/*
 * Lays out and paints a fixed-size page of play figures above a bar chart of won words by misses.
 * The constructor makes the labels once, and showTally later fills them by position, so the two
 * must agree on the number and order of figures. showTally also grows or shrinks the list of bars
 * and gives each its row, its numbers and the longest count, which sets the common scale. Colours
 * arrive separately through setColours and are kept, so that bars made later get them too.
 */
#include "dialogs/statistics_page.h"

#include "platform/fonts.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace vorpex {

namespace {
// The page's rows, in pixels of the designed window.
constexpr int kMargin = 8;
constexpr int kTitleHeight = 23;
constexpr int kFigureTop = 26;
constexpr int kFigureHeight = 16;
// Rows in each of the two columns of figures. The chart's place follows from it: its title starts
// at 26 + 5 * 16 + 4 = 110 and its bars at 128.
constexpr int kFigureRows = 5;
constexpr int kChartTitleTop = kFigureTop + kFigureRows * kFigureHeight + 4;
constexpr int kChartTop = kChartTitleTop + 18;
constexpr int kMaxBarHeight = 16;
// The misses' numbers to the left of the bars, the counts after them.
constexpr int kMissesWidth = 26;
constexpr int kCountWidth = 44;
} // namespace

TStatisticsBar::TStatisticsBar(QWidget *parent) : QWidget(parent)
{
    setFont(designFont(11));
}

// The longest count must be the same for all bars of one chart, or their lengths can't be
// compared. The spoken name is not set here; showTally sets it beside this call.
void TStatisticsBar::setBar(int misses, int count, int longest)
{
    m_misses = misses;
    m_count = count;
    m_longest = longest;
    update();
}

void TStatisticsBar::setColours(const ListColours &colours, const QColor &accent)
{
    m_colours = colours;
    m_accent = accent;
    update();
}

void TStatisticsBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int h = height();
    const QRect number(0, 0, kMissesWidth - 4, h);
    painter.setPen(m_colours.text);
    painter.drawText(number, Qt::AlignRight | Qt::AlignVCenter, QString::number(m_misses));

    // A bar of no words keeps a sliver, so the row still reads as a bar.
    const int room = width() - kMissesWidth - kCountWidth;
    // The product is taken in 64 bits so that a large count can't overflow before the division.
    // With 331 pixels of room, a count of 3 against a longest of 12 gives 331 * 3 / 12 = 82. A
    // longest of 0 would divide by zero, so it takes the sliver directly.
    const int length =
        m_longest > 0 ? std::max(2, int(qint64(room) * m_count / m_longest)) : 2;
    // A row may be squeezed to a single pixel, and the bar must still have some height then.
    const QRect bar(kMissesWidth, 1, length, std::max(1, h - 2));
    painter.fillRect(bar, m_count > 0 ? m_accent : m_colours.dimmed);
    painter.drawText(QRect(bar.right() + 5, 0, kCountWidth, h), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(m_count));
}

TStatisticsPage::TStatisticsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticsPage"));
    resize(kSize);
    m_title = label(true, Qt::AlignCenter);
    m_title->setGeometry(0, 0, kSize.width(), kTitleHeight);
    const int column = (kSize.width() - 3 * kMargin) / 2;
    // Names and values alternate, down the left column and then the right: 18 labels for nine
    // figures. Label 11 is the value of figure 5, so it stands in row 0 of the second column, at x
    // = 8 + 204 = 212. A name and its value share one rectangle, aligned to opposite edges.
    for (int i = 0; i < 2 * (2 * kFigureRows - 1); ++i) {
        const bool isValue = i % 2 == 1;
        const int figure = i / 2;
        const int x = kMargin + (figure / kFigureRows) * (column + kMargin);
        QLabel *l = label(isValue, isValue ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        l->setGeometry(x, kFigureTop + (figure % kFigureRows) * kFigureHeight, column,
                       kFigureHeight);
        m_figures.append(l);
    }
    m_chartTitle = label(true, Qt::AlignLeft | Qt::AlignVCenter);
    m_chartTitle->setGeometry(kMargin, kChartTitleTop, kSize.width() - 2 * kMargin, 16);
    m_empty = label(false, Qt::AlignCenter);
    m_empty->setGeometry(kMargin, kChartTop, kSize.width() - 2 * kMargin,
                         kSize.height() - kChartTop - kMargin);
    m_empty->setWordWrap(true);
}

QLabel *TStatisticsPage::label(bool bold, Qt::Alignment alignment)
{
    auto *l = new QLabel(this);
    l->setFont(designFont(11, bold));
    // Captions and translated texts show literally, even where they look like markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignment);
    return l;
}

void TStatisticsPage::setColours(const ListColours &colours, const QColor &accent)
{
    m_colours = colours;
    m_accent = accent;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colours.text);
    // The labels inherit the text colour from this palette. The bars paint with their own colours,
    // so they are told one by one.
    setPalette(p);
    for (TStatisticsBar *bar : std::as_const(m_bars))
        bar->setColours(colours, accent);
    update();
}

void TStatisticsPage::showTally(const WordTally &tally, const QString &caption, int missesLimit,
                                const StatisticsTexts &texts)
{
    m_title->setText(caption);
    const QString none = QStringLiteral("–");
    const QList<std::pair<QString, QString>> figures{
        {texts.Played, QString::number(tally.played)},
        {texts.Won, QString::number(tally.won)},
        {texts.Lost, QString::number(tally.lost)},
        {texts.GivenUp, QString::number(tally.givenUp)},
        {texts.WinPercent, tally.played > 0 ? QString::number(tally.winPercent()) : none},
        {texts.CurrentStreak, QString::number(tally.currentStreak)},
        {texts.BestStreak, QString::number(tally.bestStreak)},
        {texts.HintsUsed, QString::number(tally.hintsUsed)},
        {texts.BestGame, tally.bestScore ? QString::number(*tally.bestScore) : none},
    };
    // Pair i fills labels 2i and 2i + 1. A figure added to the list above needs labels from the
    // constructor too, or the index runs past the end.
    for (qsizetype i = 0; i < figures.size(); ++i) {
        m_figures[2 * i]->setText(figures[i].first);
        m_figures[2 * i + 1]->setText(figures[i].second);
        // A reader hears the name and its value as one.
        m_figures[2 * i + 1]->setAccessibleName(figures[i].first + QStringLiteral(": ") +
                                                figures[i].second);
    }
    m_chartTitle->setText(texts.ChartTitle);
    m_empty->setText(texts.NoWordsYet);
    m_empty->setVisible(tally.played == 0);

    // At least one row, even for a negative limit, so the division below is never by zero. A limit
    // of 6 gives 7 rows, for 0 to 6 misses; a tally with 9 entries raises that to 9.
    const int rows = std::max<int>(std::max(missesLimit, 0) + 1, int(tally.wonByMisses.size()));
    while (m_bars.size() < rows) {
        auto *bar = new TStatisticsBar(this);
        bar->setColours(m_colours, m_accent);
        m_bars.append(bar);
    }
    while (m_bars.size() > rows)
        delete m_bars.takeLast();
    // An empty list has no largest element to dereference.
    const int longest = tally.wonByMisses.isEmpty()
                            ? 0
                            : *std::max_element(tally.wonByMisses.begin(),
                                                tally.wonByMisses.end());
    const int room = kSize.height() - kChartTop - kMargin / 2;
    // Up to 10 rows keep the full 16 pixels in the room of 168; 12 rows get 14 each.
    const int rowHeight = std::clamp(room / rows, 1, kMaxBarHeight);
    for (int m = 0; m < rows; ++m) {
        TStatisticsBar *bar = m_bars[m];
        bar->setGeometry(kMargin, kChartTop + m * rowHeight, kSize.width() - 2 * kMargin,
                         rowHeight);
        bar->setBar(m, tally.wonWith(m), longest);
        bar->setAccessibleName(texts.barName(m, tally.wonWith(m)));
        // A bar added to a page already on screen stays hidden until it is shown explicitly. Bars
        // and the empty notice share the same area, so their conditions are opposites.
        bar->setVisible(tally.played > 0);
    }
    update();
}

void TStatisticsPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_colours.dimmed);
    painter.setBrush(m_colours.base);
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps its straight
    // edges sharp under antialiasing.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.drawLine(QPointF(kMargin, kTitleHeight), QPointF(width() - kMargin, kTitleHeight));
}

} // namespace vorpex
