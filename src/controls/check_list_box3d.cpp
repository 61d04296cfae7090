/*
 * Draws and operates a scrolling list of tickable rows whose texts and ticks live in an item
 * model. The widget itself keeps just the current row as a number, so model signals must adjust or
 * clear that number before the scroll range and the view are refreshed. Mouse and keyboard input
 * goes through setCurrentRow and toggle; a tick is written to the model, whose dataChanged signal
 * then brings the repaint and the accessibility notice. Scroll positions count rows, not pixels,
 * and painting and hit testing both start from the top row.
 */
#include "controls/check_list_box3d.h"

#include "controls/accessibility.h"
#include "platform/picture_scale.h"

#include <QAbstractItemModel>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>

namespace vorpex {

TCheckListBox3D::TCheckListBox3D(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every pixel is painted here, so nothing beneath needs painting first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, mouseMoved would be sent only while a button is held.
    viewport()->setMouseTracking(true);
    // The scroll bar's value is a row number, so one step is one row.
    verticalScrollBar()->setSingleStep(1);
    updateScrollRange();
}

void TCheckListBox3D::setDrawItem(DrawItem draw)
{
    m_drawItem = std::move(draw);
    viewport()->update();
}

void TCheckListBox3D::setModel(QAbstractItemModel *model)
{
    // Signals from the previous model would otherwise go on shifting the current row of the new
    // one; setting the same model again would connect it twice.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { rowsInserted(first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { rowsRemoved(first, last); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { modelReset(); });
        // A new layout may move any row, and the current row is kept only as a number, so it is
        // dropped as in a reset.
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { modelReset(); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles) {
                    rowsChanged(topLeft.row(), bottomRight.row(), roles);
                });
    }
    modelReset();
}

QModelIndex TCheckListBox3D::indexOf(int row) const
{
    // The invalid index for a missing model or a negative row yields empty data, so item gives an
    // empty string and checked gives false.
    return m_model && row >= 0 ? m_model->index(row, 0) : QModelIndex();
}

int TCheckListBox3D::count() const
{
    return m_model ? m_model->rowCount() : 0;
}

void TCheckListBox3D::rowsInserted(int first, int last)
{
    // Keeps the same item current: with row 3 current, inserting rows 1 to 2 makes it row 5. No
    // current row (-1) stays below any insertion.
    if (m_current >= first)
        m_current += last - first + 1;
    updateScrollRange();
    viewport()->update();
    announceChildrenChanged(this);
}

void TCheckListBox3D::rowsRemoved(int first, int last)
{
    // Removing the current row clears it and reports that; removing rows above it only renumbers
    // it, so row 5 becomes 3 when rows 1 to 2 go.
    if (m_current >= first && m_current <= last) {
        m_current = -1;
        Q_EMIT currentRowChanged(m_current);
    } else if (m_current > last) {
        m_current -= last - first + 1;
    }
    updateScrollRange();
    viewport()->update();
    announceChildrenChanged(this);
}

void TCheckListBox3D::modelReset()
{
    // Remembered before clearing, so the signal goes out only if there was a current row, and
    // after the scroll range fits the new rows.
    const bool hadCurrent = m_current >= 0;
    m_current = -1;
    updateScrollRange();
    viewport()->update();
    announceChildrenChanged(this);
    if (hadCurrent)
        Q_EMIT currentRowChanged(m_current);
}

void TCheckListBox3D::rowsChanged(int first, int last, const QList<int> &roles)
{
    viewport()->update();
    // In Qt an empty role list means that any role may have changed, so it counts as a tick change
    // too.
    if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
        return;
    for (int row = first; row <= last; ++row)
        announceRowTicked(this, row);
}

QString TCheckListBox3D::rowName(int row) const
{
    // The model's accessible text comes first, even when empty; otherwise the display text up to
    // its first bar is used, so "One|2" is named "One".
    const QVariant name = indexOf(row).data(Qt::AccessibleTextRole);
    if (name.isValid())
        return name.toString();
    const QString text = item(row);
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.left(bar);
}

QString TCheckListBox3D::rowToolTip(int row) const
{
    return indexOf(row).data(Qt::ToolTipRole).toString();
}

bool TCheckListBox3D::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Off the rows this is -1, which gives an empty tip and hides the one on show.
        const int row = rowAt(help->pos());
        const QString tip = rowToolTip(row);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), itemRect(row));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QString TCheckListBox3D::item(int row) const
{
    return indexOf(row).data(Qt::DisplayRole).toString();
}

bool TCheckListBox3D::checked(int row) const
{
    return indexOf(row).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TCheckListBox3D::setChecked(int row, bool ticked)
{
    const QModelIndex index = indexOf(row);
    // Writes only a real change, and unlike toggle sends no itemChecked.
    if (index.isValid() && checked(row) != ticked)
        m_model->setData(index, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void TCheckListBox3D::setCurrentRow(int row)
{
    if (row < -1 || row >= count())
        row = -1;
    // Comes before the test for an unchanged row, so choosing the current row again still scrolls
    // it into view.
    if (row >= 0)
        ensureVisible(row);
    if (row == m_current)
        return;
    m_current = row;
    viewport()->update();
    if (hasFocus())
        announceCurrentRow(this, m_current);
    Q_EMIT currentRowChanged(m_current);
}

int TCheckListBox3D::topRow() const
{
    return verticalScrollBar()->value();
}

void TCheckListBox3D::setTopRow(int row)
{
    verticalScrollBar()->setValue(row);
}

QRect TCheckListBox3D::itemRect(int row) const
{
    return {0, (row - topRow()) * kItemHeight, viewport()->width(), kItemHeight};
}

QRect TCheckListBox3D::textRect(int row) const
{
    return itemRect(row).adjusted(kCheckColumnWidth, 0, 0, 0);
}

int TCheckListBox3D::rowAt(QPoint pos) const
{
    // A negative y must be refused here: the division below truncates toward zero and would place
    // it on the top row.
    if (pos.y() < 0 || pos.x() < 0 || pos.x() >= viewport()->width())
        return -1;
    const int row = topRow() + pos.y() / kItemHeight;
    return row < count() ? row : -1;
}

void TCheckListBox3D::setBitmap(const QImage &picture)
{
    m_bitmap = picture;
    const QSize size = designedSizeOf(picture);
    if (size.width() > 0)
        resize(size.width(), height());
    if (size.height() > 0)
        resize(width(), size.height());
    viewport()->update();
}

QSize TCheckListBox3D::sizeHint() const
{
    return m_bitmap.isNull() ? QSize(120, 4 * kItemHeight) : designedSizeOf(m_bitmap);
}

int TCheckListBox3D::visibleRows() const
{
    // Counts whole rows only, and at least one, so paging still moves in a very low widget.
    return std::max(1, viewport()->height() / kItemHeight);
}

void TCheckListBox3D::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(visibleRows());
    // The largest value puts the last row at the bottom: 10 rows with 4 visible give 0 to 6.
    bar->setRange(0, std::max(0, count() - visibleRows()));
}

void TCheckListBox3D::ensureVisible(int row)
{
    // Scrolls no further than needed: with 4 rows visible from row 0, row 7 moves the top to 4.
    if (row < topRow())
        setTopRow(row);
    else if (row >= topRow() + visibleRows())
        setTopRow(row - visibleRows() + 1);
}

void TCheckListBox3D::toggle(int row)
{
    const QModelIndex index = indexOf(row);
    if (!index.isValid())
        return;
    // The model may keep the tick as it is (one that must stay ticked); the toggle is reported
    // all the same, so the owner can say why.
    m_model->setData(index, checked(row) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    Q_EMIT itemChecked(row);
}

void TCheckListBox3D::drawPlainCheck(QPainter &painter, const QWidget *list, QPoint at, bool ticked)
{
    QStyleOptionButton option;
    option.initFrom(list);
    option.rect = QRect(at, QSize(kItemHeight, kItemHeight));
    // The option takes its state from the list, so the list's focus would otherwise show on each
    // box.
    option.state &= ~QStyle::State_HasFocus;
    option.state |= ticked ? QStyle::State_On : QStyle::State_Off;
    list->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, list);
}

void CheckMarks::draw(QPainter &painter, const TCheckListBox3D *list, QPoint at, bool ticked) const
{
    // Each state falls back on its own, so one picture may be given without the other.
    const QImage &mark = ticked ? checked : notChecked;
    if (mark.isNull())
        TCheckListBox3D::drawPlainCheck(painter, list, at, ticked);
    else
        painter.drawImage(at, mark);
}

void TCheckListBox3D::drawDefaultItem(QPainter &painter, int row, const QRect &rect, bool selected,
                                      bool ticked) const
{
    // The given rectangle begins right of the check column; this one reaches back to x 0, so the
    // highlight also lies behind the box. QRect's right() is the last pixel inside, hence the + 1.
    const QRect whole(0, rect.top(), rect.right() + 1, rect.height());
    if (selected)
        painter.fillRect(whole, palette().color(QPalette::Highlight));
    drawPlainCheck(painter, this, whole.topLeft(), ticked);
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect.adjusted(1, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item(row));
}

void TCheckListBox3D::paintEvent(QPaintEvent *)
{
    {
        // The inner block ends this painter before OnPaint is sent, because a paint device takes
        // only one active painter at a time.
        QPainter painter(viewport());
        painter.setFont(font());
        if (m_bitmap.isNull())
            painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
        else
            painter.drawImage(0, 0, m_bitmap);
        // Only the rows in sight are drawn, however long the list.
        const int last = std::min(count(), topRow() + visibleRows() + 1);
        for (int row = topRow(); row < last; ++row) {
            // Keeps a pen, font or clip set while drawing one row from reaching the next.
            painter.save();
            const QRect text = textRect(row);
            const bool ticked = checked(row);
            if (m_drawItem)
                m_drawItem(painter, row, text, row == m_current, ticked);
            else
                drawDefaultItem(painter, row, text, row == m_current, ticked);
            painter.restore();
        }
    }
    Q_EMIT OnPaint();
}

void TCheckListBox3D::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void TCheckListBox3D::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Set before the row is looked up, so a press below the last row still makes a click on
    // release.
    m_pressed = true;
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos);
    if (row < 0)
        return;
    setCurrentRow(row);
    if (pos.x() < kCheckColumnWidth)
        toggle(row);
}

void TCheckListBox3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second click on a tick toggles it again; it makes no second click.
    mousePressEvent(event);
    m_pressed = false;
}

void TCheckListBox3D::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the flag is cleared; a release of any button ends the press, but only the left
    // one inside the viewport clicks.
    const bool wasPressed = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    if (wasPressed && viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void TCheckListBox3D::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
}

void TCheckListBox3D::keyPressEvent(QKeyEvent *event)
{
    const int last = count() - 1;
    switch (event->key()) {
    case Qt::Key_Space:
        toggle(m_current);
        break;
    case Qt::Key_Up:
        // With no current row this picks row 0; in an empty list setCurrentRow turns the 0 back
        // into -1.
        setCurrentRow(std::max(0, m_current - 1));
        break;
    case Qt::Key_Down:
        // In an empty list last is -1, so the row stays at none.
        setCurrentRow(std::min(last, m_current + 1));
        break;
    case Qt::Key_Home:
        setCurrentRow(last >= 0 ? 0 : -1);
        break;
    case Qt::Key_End:
        setCurrentRow(last);
        break;
    case Qt::Key_PageUp:
        setCurrentRow(std::max(0, m_current - visibleRows()));
        break;
    case Qt::Key_PageDown:
        setCurrentRow(std::min(last, m_current + visibleRows()));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TCheckListBox3D::scrollContentsBy(int, int)
{
    // Repaints everything, since the background picture stays in place while the rows move over
    // it.
    viewport()->update();
}

} // namespace vorpex
