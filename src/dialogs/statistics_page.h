#pragma once

#include "controls/list_colours.h"
#include "core/play_statistics.h"
#include "core/statistics_texts.h"

#include <QWidget>

class QLabel;

namespace vorpex {

// One bar of the misses chart: the number of misses, a bar as long as its share of the
// longest, and the count of won words. A screen reader hears it as "3 misses: 12 words".
class TStatisticsBar : public QWidget
{
    Q_OBJECT
public:
    explicit TStatisticsBar(QWidget *parent = nullptr);
    void setBar(int misses, int count, int longest);
    void setColours(const ListColours &colours, const QColor &accent);
    int misses() const { return m_misses; }
    int count() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_misses = 0;
    int m_count = 0;
    int m_longest = 0;
    ListColours m_colours;
    QColor m_accent;
};

// The statistics page of the high-score window: the figures of one grade or of all grades and
// the chart of won words by misses, on a light tone of the skin beneath.
class TStatisticsPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kSize{417, 300};

    explicit TStatisticsPage(QWidget *parent = nullptr);

    // The chart has a bar for each number of misses up to the limit, and further where words
    // were won with more (a picture set that allowed more).
    void showTally(const WordTally &tally, const QString &caption, int missesLimit,
                   const StatisticsTexts &texts);
    // The bars take the accent, a colour of the skin that reads on the page's tone.
    void setColours(const ListColours &colours, const QColor &accent);

    const QList<TStatisticsBar *> &bars() const { return m_bars; }
    // The figure's name and value labels, in reading order.
    const QList<QLabel *> &figureLabels() const { return m_figures; }
    QLabel *emptyNotice() const { return m_empty; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *label(bool bold, Qt::Alignment alignment);

    ListColours m_colours;
    QColor m_accent;
    QLabel *m_title = nullptr;
    QList<QLabel *> m_figures;
    QLabel *m_chartTitle = nullptr;
    QLabel *m_empty = nullptr;
    QList<TStatisticsBar *> m_bars;
};

} // namespace vorpex
