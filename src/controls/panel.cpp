/*
 * Fills a widget with one colour through the Window role of its palette.
 */
#include "controls/panel.h"

namespace vorpex {

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void TPanel::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

} // namespace vorpex
