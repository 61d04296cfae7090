#include "controls/owner_draw_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace vorpex {

namespace {
class OwnerDrawDelegate : public QStyledItemDelegate
{
public:
    explicit OwnerDrawDelegate(OwnerDrawComboBox *box) : QStyledItemDelegate(box), m_box(box) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool focused = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        m_box->drawItem(*painter, index.row(), option.rect, focused);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), m_box->itemHeight()};
    }

private:
    OwnerDrawComboBox *m_box;
};
} // namespace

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

void OwnerDrawComboBox::showPopup()
{
    listView();
    QComboBox::showPopup();
}

void OwnerDrawComboBox::drawItem(QPainter &painter, int index, const QRect &rect,
                                 bool focused) const
{
    painter.setFont(font());
    if (m_drawItem) {
        m_drawItem(painter, index, rect, focused);
        return;
    }
    painter.fillRect(rect, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(index));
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
    if (currentIndex() < 0)
        return;
    const QRect line = currentLineRect();
    painter.save();
    painter.setClipRect(line, Qt::IntersectClip);
    drawItem(painter, currentIndex(), line, hasFocus());
    painter.restore();
}

} // namespace vorpex
