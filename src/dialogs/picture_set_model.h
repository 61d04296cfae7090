#pragma once

#include "controls/fitted_text.h"
#include "dialogs/picture_set_list.h"

#include <QAbstractListModel>
#include <QFont>
#include <QRect>

namespace vorpex {

// The picture sets of the settings file as the options dialog lists them: one row per set, the
// default set ticked. At most one row is ticked, and none may be: ticking a row unticks the
// others, unticking the ticked row leaves none.
class PictureSetModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // A row's fields, each on its own; the display text holds them all, each followed by a bar.
    enum Role { NameRole = Qt::UserRole + 1, PatternRole, AuthorNameRole, AuthorMailRole };

    explicit PictureSetModel(QObject *parent = nullptr);

    void setRows(picture_sets::Rows rows);
    const QList<PictureSet> &sets() const { return m_rows.sets; }
    // The ticked row, or -1.
    int ticked() const { return m_rows.ticked; }
    // The rows below move up with their ticks; deleting the ticked row ticks the first one left.
    void removeSet(int row);

    // Where the rows' text area lies in the list and the list's font: what a tooltip is
    // measured against. Only the left and right edges count.
    void setTextArea(const QRect &area, const QFont &font);
    // The texts of a row, as drawn in its text area: name, pattern and author, a third of the
    // area each.
    QList<FittedText> rowTexts(int row, const QRect &rect, const QFont &font, bool selected) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void tick(int row);
    void tickChanged(int row);

    picture_sets::Rows m_rows;
    QRect m_textArea;
    QFont m_font;
};

} // namespace vorpex
