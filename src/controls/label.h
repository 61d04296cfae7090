#pragma once

#include "controls/click_tracker.h"

#include <QLabel>

namespace vorpex {

// A text label that reports a click, so that a window can bind a handler to it as to a button.
// Given the keyboard focus, it shows a dotted frame and Enter or Space click it.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    explicit TLabel(const QString &text, QWidget *parent = nullptr);

    // A click from the keyboard or a screen reader.
    void click() { Q_EMIT clicked(); }

Q_SIGNALS:
    // A left press and release, both inside the label; a double click is one click.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker m_clicks;
};

} // namespace vorpex
