#pragma once

#include "controls/fitted_text.h"
#include "dialogs/skin_list.h"

#include <QAbstractListModel>
#include <QFont>

namespace vorpex {

// The skin list as the options dialog lists it: one row per skin, the skin in force ticked.
// One skin is always in force, and whether a skin can be drawn is for the dialog to find out,
// so a toggle asked of a row changes nothing here: the dialog ticks the row with tick().
class SkinListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // A row's fields, each on its own; the display text holds them all, each followed by a bar.
    enum Role { TitleRole = Qt::UserRole + 1, AuthorRole, FileNameRole };

    explicit SkinListModel(QObject *parent = nullptr);

    const SkinList &list() const { return m_list; }
    // The rows of the skin list file of that program folder: createIfMissing, then fill; a list
    // file that cannot be made throws after the rows are read.
    void load(const QString &programFolder);
    void select(int row) { m_list.select(row); }
    void tick(int row);
    // See SkinList; the rows follow.
    SkinImport importSkin(const QString &descriptionFile);
    bool removeSelected();
    void storeCurrent() { m_list.storeCurrent(); }

    // The list's font and the width of its check mark: what a tooltip is measured against.
    void setLook(const QFont &font, int checkMarkWidth);
    // The texts of a row, as drawn: title and author in their columns right of the check mark.
    QList<FittedText> rowTexts(int row, const QRect &rect, const QFont &font, int checkMarkWidth,
                               bool selected) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void tickChanged(int row);

    SkinList m_list{QString()};
    QFont m_font;
    int m_checkMarkWidth = 0;
};

} // namespace vorpex
