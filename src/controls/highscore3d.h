#pragma once

#include "controls/fitted_text.h"
#include "controls/panel3d.h"

#include <QStringList>

namespace vorpex {

// A picture panel with a ranked table on top: a caption band, then one row per item, led by
// its rank, with the item's fields ("Player|3/4|50|") in columns sized by Cols_Width.
class THighScore3D : public TPanel3D
{
    Q_OBJECT
public:
    explicit THighScore3D(QWidget *parent = nullptr);

    // The panel's own caption stays empty; the table has its caption band instead.
    void setCaption(const QString &) = delete;

    const QString &Table_Caption() const { return m_tableCaption; }
    void setTable_Caption(const QString &caption);
    int Table_Caption_Height() const { return m_tableCaptionHeight; }
    void setTable_Caption_Height(int height);
    const QStringList &Items() const { return m_items; }
    void setItems(const QStringList &items);
    int Items_Top() const { return m_itemsTop; }
    void setItems_Top(int top);
    // Read at the next painting; setting it does not repaint.
    const QString &Cols_Width() const { return m_colsWidth; }
    void setCols_Width(const QString &colsWidth) { m_colsWidth = colsWidth; }

    // Every text the table draws, in its cell; a text wider than its cell is elided and its
    // tooltip shows it whole.
    QList<FittedText> shownTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QString m_tableCaption;
    int m_tableCaptionHeight = 0;
    QStringList m_items;
    int m_itemsTop = 0;
    QString m_colsWidth;
};

} // namespace vorpex
