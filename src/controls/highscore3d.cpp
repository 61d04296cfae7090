#include "controls/highscore3d.h"

#include "controls/accessibility.h"
#include "controls/high_score_layout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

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

void THighScore3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter);
    // The height of a line as the design measured it: ascent and descent each rounded up,
    // which gives the 15-pixel rows its skins' table pictures are drawn for.
    const QFontMetricsF metrics(font());
    const int textHeight = int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    const QList<HighScoreCell> cells = highScoreTableCells(
        size(), textHeight, m_colsWidth, m_itemsTop, m_tableCaptionHeight, m_tableCaption, m_items);
    for (const HighScoreCell &cell : cells) {
        painter.save();
        painter.setClipRect(cell.rect, Qt::IntersectClip);
        painter.drawText(cell.rect, int(cell.alignment) | Qt::TextSingleLine, cell.text);
        painter.restore();
    }
}

} // namespace vorpex
