#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QSize>

class QPainter;
class QShortcut;

namespace vorpex {

// The push button of every window: an ordinary push button (click, Space, Enter, access key,
// default and cancel button) that draws itself from three pictures, one per state, with its
// caption on top. The caption stays the text as set ("&A"), since the game compares captions.
class TButton3D : public QPushButton
{
    Q_OBJECT
public:
    // A new button's size before any picture gives it another.
    static constexpr QSize kNewSize{75, 25};

    explicit TButton3D(QWidget *parent = nullptr);
    explicit TButton3D(const QString &caption, QWidget *parent = nullptr);
    ~TButton3D() override;

    const QImage &Button_Default() const { return m_default; }
    const QImage &Button_Selected() const { return m_selected; }
    const QImage &Button_Down() const { return m_down; }

    // The normal picture; the button takes its width and its height where they are above 0.
    void setButton_Default(const QImage &picture);
    // The picture while the button is the active one; the size stays.
    void setButton_Selected(const QImage &picture);
    // The picture while the button is held down; the size stays.
    void setButton_Down(const QImage &picture);

    // A used letter: while the button is disabled, a marked button shows the picture of its
    // mark, with a plain caption, instead of the engraved normal look. Without the picture it
    // paints its face in the mark's fill, with a tick or a cross, over the normal picture.
    enum class Mark { None, Hit, Missed };
    const QImage &Button_Hit() const { return m_hit; }
    const QImage &Button_Missed() const { return m_missed; }
    void setButton_Hit(const QImage &picture);
    void setButton_Missed(const QImage &picture);
    // The fills painted where a mark has no picture; an invalid colour gives the default.
    void setMarkFills(const QColor &hit, const QColor &missed);
    Mark mark() const { return m_mark; }
    void setMark(Mark mark);

    // A picture whose file is there but cannot be decoded: the button draws a plain rectangle
    // in its place, and it gives the button no size.
    static QImage damagedPicture();
    static bool isDamaged(const QImage &picture);

    // Active: the focused push button of the window, or its default button while the focus
    // is on a control that is no push button.
    bool isActive() const { return m_active; }

    // Escape anywhere in the window clicks a cancel button while it is shown and enabled.
    bool isCancel() const { return m_cancel; }
    void setCancel(bool cancel);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void focusMoved(QWidget *now);
    void setActive(bool active);
    bool clickButtonWithAccessKey(const QString &typed);
    QColor paintMarkFill(QPainter &painter) const;

    QImage m_default;
    QImage m_selected;
    QImage m_down;
    QImage m_hit;
    QImage m_missed;
    QColor m_hitFill;
    QColor m_missedFill;
    Mark m_mark = Mark::None;
    bool m_active = false;
    bool m_cancel = false;
    QShortcut *m_cancelShortcut = nullptr;
    QMetaObject::Connection m_focusWatch;
};

} // namespace vorpex
