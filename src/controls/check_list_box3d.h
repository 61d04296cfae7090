#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QPainter;

namespace vorpex {

// A check list whose owner draws the rows: one tick per row, rows of a fixed height. Clicking
// a row's tick column or pressing Space on the current row toggles its tick and reports it.
// The list paints its whole area itself: its Bitmap (or its base colour) first, then each
// visible row through the owner's drawing function, which may also paint below the last row.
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

    // What a screen reader calls a row.
    using RowName = std::function<QString(int row)>;
    // The tooltip of a row, given its text area; empty for none.
    using RowToolTip = std::function<QString(int row, const QRect &rect)>;

    explicit TCheckListBox3D(QWidget *parent = nullptr);

    void setDrawItem(DrawItem draw);
    // Without a naming function a row is called by its text up to the first bar.
    void setRowName(RowName name) { m_rowName = std::move(name); }
    QString rowName(int row) const;
    void setRowToolTip(RowToolTip toolTip) { m_rowToolTip = std::move(toolTip); }
    QString rowToolTip(int row) const;

    int count() const { return int(m_items.size()); }
    void addItem(const QString &text, bool ticked = false);
    void insertItem(int row, const QString &text, bool ticked = false);
    void removeItem(int row);
    void clear();
    QString item(int row) const;
    void setItem(int row, const QString &text);

    bool checked(int row) const;
    // Changes the tick without reporting it, as the owner does when it ticks rows itself.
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
    RowName m_rowName;
    RowToolTip m_rowToolTip;
    struct Row
    {
        QString text;
        bool ticked = false;
    };

    int visibleRows() const;
    void updateScrollRange();
    void ensureVisible(int row);
    void toggle(int row);
    void drawDefaultItem(QPainter &painter, int row, const QRect &rect, bool selected,
                         bool ticked) const;

    QList<Row> m_items;
    int m_current = -1;
    bool m_pressed = false;
    QImage m_bitmap;
    DrawItem m_drawItem;
};

} // namespace vorpex
