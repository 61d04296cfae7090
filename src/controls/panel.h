#pragma once

#include <QColor>
#include <QWidget>

namespace vorpex {

// The plain panel: a container filled with one colour, without bevel or border.
class TPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
    void setColor(const QColor &color);
};

} // namespace vorpex
