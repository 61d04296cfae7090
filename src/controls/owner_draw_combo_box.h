#pragma once

#include "controls/list_colours.h"

#include <QComboBox>

#include <functional>

class QPainter;

namespace vorpex {

// A drop-down list without typing whose owner draws every line: the lines of the open list and
// the closed box's own line go through one drawing function, so both look alike.
class OwnerDrawComboBox : public QComboBox
{
    Q_OBJECT
public:
    // focused: the line is the highlighted one of the open list, or the closed box's line while
    // the box has the keyboard focus.
    using DrawItem =
        std::function<void(QPainter &painter, int index, const QRect &rect, bool focused)>;
    // The tooltip of a line drawn in a rectangle; empty for none.
    using ItemToolTip = std::function<QString(int index, const QRect &rect)>;

    explicit OwnerDrawComboBox(QWidget *parent = nullptr);

    void setDrawItem(DrawItem draw) { m_drawItem = std::move(draw); }
    void setItemToolTip(ItemToolTip toolTip) { m_itemToolTip = std::move(toolTip); }
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);
    // The colours the owner draws the lines in; the box and its open list take them too.
    const ListColours &listColours() const { return m_colours; }
    void setListColours(const ListColours &colours);
    // The open list with the owner's drawing; view() alone may not have it yet.
    QAbstractItemView *listView();
    // The open list lies under (or, without room below, over) the box, exactly as wide as the
    // box, and inside the screen.
    void showPopup() override;

    // Without a drawing function a line shows its text on the list's base colour.
    void drawItem(QPainter &painter, int index, const QRect &rect, bool focused) const;
    QString itemToolTip(int index, const QRect &rect) const;
    // Where the closed box draws its line.
    QRect currentLineRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    DrawItem m_drawItem;
    ItemToolTip m_itemToolTip;
    ListColours m_colours;
    int m_itemHeight = 16;
    bool m_delegateSet = false;
};

// Where an open list of a height goes for a box at a place on a screen: under the box, or over
// it without room below; as wide as the box, moved sideways into the screen.
QRect popupPlace(const QRect &box, int listHeight, const QRect &screen);

} // namespace vorpex
