/*
 * Makes a text label clickable: m_clicks decides whether a left release completes a click, while
 * Enter, Return and Space emit the same signal through click(). Events handled this way are
 * accepted and do not reach QLabel.
 */
#include "controls/label.h"

#include "controls/button_caption.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vorpex {

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

TLabel::TLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void TLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The same dotted, inverted frame a focused picture button draws, around the text.
    QPainter painter(this);
    // This mode inverts the pixels already there, so the black passed to fillRect below does not
    // show as black.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    const QRect text =
        contentsRect().intersected(fontMetrics()
                                       .boundingRect(contentsRect(), int(alignment()), this->text())
                                       .adjusted(-1, 0, 1, 0));
    // When no text rectangle is left inside the contents, the frame goes around the whole label.
    for (const QPoint &dot : focusFrameDots(text.isEmpty() ? rect() : text))
        painter.fillRect(QRect(dot, QSize(1, 1)), Qt::black);
}

void TLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        event->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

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
        // QWidget's default handler passes a double click on to mousePressEvent, which would
        // record a second press in m_clicks.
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
