/*
 * Lets an owner draw and describe a combo box's lines through callbacks. The closed line and the
 * lines of the open list meet in drawItem, and their tooltips in itemToolTip, so both look alike.
 * The delegate that links the open list to the box is installed by listView() on first use; until
 * then the setters leave the view alone, so that they do not create it.
 */
#include "controls/owner_draw_combo_box.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace vorpex {

namespace {
class OwnerDrawDelegate : public QStyledItemDelegate
{
public:
    // The box is also the parent and deletes the delegate, so m_box stays valid for the delegate's
    // life.
    explicit OwnerDrawDelegate(OwnerDrawComboBox *box) : QStyledItemDelegate(box), m_box(box) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool focused = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        // The owner's drawing may change the font, pen and clip, which must not carry over to the
        // next line.
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        m_box->drawItem(*painter, index.row(), option.rect, focused);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), m_box->itemHeight()};
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString tip =
            index.isValid() ? m_box->itemToolTip(index.row(), option.rect) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), tip, view, option.rect);
        // The event counts as handled even without a tip, once the tip of a previous line is
        // hidden.
        return true;
    }

private:
    OwnerDrawComboBox *m_box;
};
} // namespace

// Prefers the place below the box, then above it. On a screen of rows 0 to 999, a box at 900 with
// height 20 and a list of 200 would end at 1119, so the list moves up to rows 700 to 899.
QRect popupPlace(const QRect &box, int listHeight, const QRect &screen)
{
    QRect list(box.left(), box.bottom() + 1, box.width(), listHeight);
    if (list.bottom() > screen.bottom() && box.top() - listHeight >= screen.top())
        list.moveBottom(box.top() - 1);
    // Where neither side has room, the list is cut to the screen's height and pushed inside, even
    // over the box. The left edge is corrected last, so it stays visible when the list is wider
    // than the screen.
    list.setHeight(std::min(list.height(), screen.height()));
    if (list.bottom() > screen.bottom())
        list.moveBottom(screen.bottom());
    if (list.top() < screen.top())
        list.moveTop(screen.top());
    if (list.right() > screen.right())
        list.moveRight(screen.right());
    if (list.left() < screen.left())
        list.moveLeft(screen.left());
    return list;
}

OwnerDrawComboBox::OwnerDrawComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
}

QAbstractItemView *OwnerDrawComboBox::listView()
{
    // The open list and its container are made when first wanted: most boxes of a start are
    // in windows the player may never open.
    if (!m_delegateSet) {
        m_delegateSet = true;
        setItemDelegate(new OwnerDrawDelegate(this));
        // Hands over colours that were set before the view existed.
        view()->setPalette(palette());
    }
    return view();
}

void OwnerDrawComboBox::setItemHeight(int height)
{
    m_itemHeight = height;
    // The open list measures its lines anew only when told that their sizes changed.
    if (m_delegateSet)
        view()->doItemsLayout();
}

void OwnerDrawComboBox::setListColours(const ListColours &colours)
{
    m_colours = colours;
    // The box's palette comes first, because the view is then given a copy of it.
    setPalette(listPalette(palette(), colours));
    if (m_delegateSet)
        view()->setPalette(palette());
    update();
}

void OwnerDrawComboBox::showPopup()
{
    // Comes before the base call, so that the list opens with the owner's delegate in place.
    QAbstractItemView *list = listView();
    QComboBox::showPopup();
    QWidget *popup = list->window();
    // Only a visible popup window of its own is placed; otherwise setGeometry could move the
    // window that holds the box.
    if (popup == window() || !popup->isVisible())
        return;
    const QScreen *screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : popup->geometry();
    popup->setGeometry(popupPlace(QRect(mapToGlobal(QPoint(0, 0)), size()), popup->height(), area));
}

void OwnerDrawComboBox::drawItem(QPainter &painter, int index, const QRect &rect,
                                 bool focused) const
{
    // Set before the callback, so the owner draws in the box's font unless it picks another.
    painter.setFont(font());
    if (m_drawItem) {
        m_drawItem(painter, index, rect, focused);
        return;
    }
    painter.fillRect(rect, m_colours.base);
    painter.setPen(m_colours.text);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
}

QString OwnerDrawComboBox::itemToolTip(int index, const QRect &rect) const
{
    // The closed box passes currentIndex(), which is -1 when nothing is chosen.
    if (!m_itemToolTip || index < 0 || index >= count())
        return QString();
    return m_itemToolTip(index, rect);
}

QRect OwnerDrawComboBox::currentLineRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

void OwnerDrawComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and the arrow come from the style; the line is the owner's.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing chosen, the frame and arrow are drawn but the owner is not called.
    if (currentIndex() < 0)
        return;
    const QRect line = currentLineRect();
    painter.save();
    painter.setClipRect(line, Qt::IntersectClip);
    drawItem(painter, currentIndex(), line, hasFocus());
    painter.restore();
}

bool OwnerDrawComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QRect line = currentLineRect();
        const QString tip =
            line.contains(help->pos()) ? itemToolTip(currentIndex(), line) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, line);
        // Not passed on to QComboBox, so a tooltip set on the widget itself does not appear.
        return true;
    }
    return QComboBox::event(event);
}

} // namespace vorpex
