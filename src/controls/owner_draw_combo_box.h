#pragma once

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

    explicit OwnerDrawComboBox(QWidget *parent = nullptr);

    void setDrawItem(DrawItem draw) { m_drawItem = std::move(draw); }
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);
    // The open list with the owner's drawing; view() alone may not have it yet.
    QAbstractItemView *listView();
    void showPopup() override;

    // Without a drawing function a line shows its text on the list's base colour.
    void drawItem(QPainter &painter, int index, const QRect &rect, bool focused) const;
    // Where the closed box draws its line.
    QRect currentLineRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DrawItem m_drawItem;
    int m_itemHeight = 16;
    bool m_delegateSet = false;
};

} // namespace vorpex
