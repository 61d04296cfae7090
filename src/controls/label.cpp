#include "controls/label.h"

#include <QMouseEvent>

namespace vorpex {

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

TLabel::TLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(*event);
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click opens no second link.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (m_clicks.release(*event, rect()))
        Q_EMIT clicked();
}

} // namespace vorpex
