#pragma once

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QPainter;

namespace vorpex {

class TCheckListBox3D;

// The pictures of a list's ticks, from a skin; a list without them draws plain tick boxes.
struct CheckMarks
{
    QImage checked;
    QImage notChecked;

    // The mark of a row at a point of the list.
    void draw(QPainter &painter, const TCheckListBox3D *list, QPoint at, bool ticked) const;
};

// A check list over a list model whose owner draws the rows: one tick per row, rows of a fixed
// height. The model holds the rows: its check state, display text (the row's fields, each
// followed by a bar), tooltip and accessible text. Clicking a row's tick column or pressing
// Space on the current row asks the model to toggle the tick and reports the toggle; the model
// decides whether the tick changes. The list paints its whole area itself: its Bitmap (or its
// base colour) first, then each visible row through the owner's drawing function, which may
// also paint below the last row.
class TCheckListBox3D : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int kItemHeight = 13;
    // The tick column; a row's text area begins right of it.
    static constexpr int kCheckColumnWidth = 15;

    // rect is the row's text area in the list's coordinates; the tick column lies left of it.
    using DrawItem = std::function<void(QPainter &painter, int row, const QRect &rect,
                                        bool selected, bool ticked)>;

    explicit TCheckListBox3D(QWidget *parent = nullptr);

    // The list shows the model's rows, and follows its changes; it does not own it.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }

    void setDrawItem(DrawItem draw);
    // What a screen reader calls a row: the model's accessible text, or else the row's text
    // up to the first bar.
    QString rowName(int row) const;
    // Empty for none.
    QString rowToolTip(int row) const;

    int count() const;
    QString item(int row) const;

    bool checked(int row) const;
    // Asks the model for the tick without reporting a toggle, as the owner does when it ticks
    // rows itself.
    void setChecked(int row, bool ticked);

    // The selected row, -1 when none.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    // The first row shown at the top; the list scrolls by whole rows.
    int topRow() const;
    void setTopRow(int row);
    // Where a row lies in the list's coordinates (it may lie outside the visible area).
    QRect itemRect(int row) const;
    QRect textRect(int row) const;
    // The row under a point of the list, -1 below the last row.
    int rowAt(QPoint pos) const;

    const QImage &Bitmap() const { return m_bitmap; }
    // The list takes a nonzero width or height of the picture as its own.
    void setBitmap(const QImage &picture);

    // A plain tick box for lists whose owner has no check-mark pictures.
    static void drawPlainCheck(QPainter &painter, const QWidget *list, QPoint at, bool ticked);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The player toggled a row's tick.
    void itemChecked(int row);
    void currentRowChanged(int row);
    // A left press and release on the list.
    void clicked();
    // The pointer moved over the list, in the list's coordinates.
    void mouseMoved(QPoint pos);
    // After every repaint of the list.
    void OnPaint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;

private:
    QModelIndex indexOf(int row) const;
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void modelReset();
    void rowsChanged(int first, int last, const QList<int> &roles);

    int visibleRows() const;
    void updateScrollRange();
    void ensureVisible(int row);
    void toggle(int row);
    void drawDefaultItem(QPainter &painter, int row, const QRect &rect, bool selected,
                         bool ticked) const;

    QPointer<QAbstractItemModel> m_model;
    int m_current = -1;
    bool m_pressed = false;
    QImage m_bitmap;
    DrawItem m_drawItem;
};

} // namespace vorpex
