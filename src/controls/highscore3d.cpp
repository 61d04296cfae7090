#include "controls/highscore3d.h"

#include "controls/accessibility.h"
#include "controls/high_score_layout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace vorpex {

THighScore3D::THighScore3D(QWidget *parent) : TPanel3D(parent) {}

void THighScore3D::setTable_Caption(const QString &caption)
{
    if (caption == m_tableCaption)
        return;
    m_tableCaption = caption;
    repaint();
    announceNameChanged(this);
}

void THighScore3D::setTable_Caption_Height(int height)
{
    if (height == m_tableCaptionHeight)
        return;
    m_tableCaptionHeight = height;
    repaint();
}

void THighScore3D::setItems(const QStringList &items)
{
    if (&items == &m_items)
        return;
    m_items = items;
    repaint();
    announceChildrenChanged(this);
}

void THighScore3D::setItems_Top(int top)
{
    if (top == m_itemsTop)
        return;
    m_itemsTop = top;
    repaint();
}

QList<FittedText> THighScore3D::shownTexts() const
{
    // The height of a line as the design measured it: ascent and descent each rounded up,
    // which gives the 15-pixel rows its skins' table pictures are drawn for.
    const QFontMetricsF metrics(font());
    const int textHeight = int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    const QList<HighScoreCell> cells = highScoreTableCells(
        size(), textHeight, m_colsWidth, m_itemsTop, m_tableCaptionHeight, m_tableCaption, m_items);
    QList<FittedText> texts;
    for (const HighScoreCell &cell : cells) {
        // A player's name can be longer than its column: it ends in "…" rather than mid-letter.
        // The caption, first, is the language file's and shows whole.
        const bool caption = texts.isEmpty() && !m_tableCaption.isEmpty();
        texts.append({cell.text, cell.rect, font(), cell.alignment,
                      caption ? Qt::ElideNone : Qt::ElideRight});
    }
    return texts;
}

void THighScore3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter);
    for (const FittedText &t : shownTexts())
        drawFittedText(painter, t);
}

bool THighScore3D::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        for (const FittedText &t : shownTexts()) {
            if (t.box.contains(help->pos()) && isElided(t)) {
                QToolTip::showText(help->globalPos(), t.text, this, t.box);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return TPanel3D::event(event);
}

} // namespace vorpex
