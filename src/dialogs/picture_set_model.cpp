/*
 * Presents the picture sets to a Qt list view, with the tick kept as one row number beside the
 * sets, so two rows cannot be ticked at once. setRows replaces everything under a model reset,
 * while removeSet and setData change the rows in place. Texts for drawing and for the tooltip come
 * from the same rowTexts, the tooltip using the area and font last given to setTextArea.
 */
#include "dialogs/picture_set_model.h"

#include <algorithm>
#include <utility>

namespace vorpex {

namespace {
// An elided text ends this far before the next column.
constexpr int kColumnGap = 4;
} // namespace

PictureSetModel::PictureSetModel(QObject *parent) : QAbstractListModel(parent) {}

void PictureSetModel::setRows(picture_sets::Rows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // A tick past the last row would name no set, so it is dropped.
    if (m_rows.ticked >= m_rows.sets.size())
        m_rows.ticked = -1;
    endResetModel();
}

void PictureSetModel::removeSet(int row)
{
    if (row < 0 || row >= m_rows.sets.size())
        return;
    const int was = m_rows.ticked;
    // Worked out before the removal, as tickAfterDelete expects the old count.
    const int tick = picture_sets::tickAfterDelete(was, row, int(m_rows.sets.size()));
    beginRemoveRows({}, row, row);
    m_rows.sets.removeAt(row);
    // Set before endRemoveRows, because views may ask for data as soon as that announces the
    // change.
    m_rows.ticked = tick;
    endRemoveRows();
    // A ticked row that only moved up keeps its tick; one that took the deleted row's tick
    // shows it now.
    if (tick >= 0 && tick != (was > row ? was - 1 : was))
        tickChanged(tick);
}

// Emits nothing; call it again when the list's width or font changes, or tooltips are measured
// against the old ones.
void PictureSetModel::setTextArea(const QRect &area, const QFont &font)
{
    m_textArea = area;
    m_font = font;
}

QList<FittedText> PictureSetModel::rowTexts(int row, const QRect &rect, const QFont &font,
                                            bool selected) const
{
    if (row < 0 || row >= m_rows.sets.size())
        return {};
    const PictureSet &set = m_rows.sets.at(row);
    // QRect's right is the last pixel inside, while RowLayout wants the one after it.
    const picture_sets::RowLayout layout{rect.left(), rect.right() + 1};
    const struct
    {
        // Refers into the stored set, so the table must not outlive this call.
        const QString &text;
        bool bold;
        bool underline;
        Qt::TextElideMode elide;
    } columns[] = {{set.name, true, false, Qt::ElideRight},
                   // A path keeps its start and its file name.
                   {set.pattern, false, false, Qt::ElideMiddle},
                   {set.authorName, false, true, Qt::ElideRight}};
    QList<FittedText> texts;
    for (int c = 1; c <= 3; ++c) {
        const auto &column = columns[c - 1];
        QFont shown = font;
        shown.setBold(column.bold);
        shown.setUnderline(column.underline);
        shown.setItalic(selected);
        // One pixel in from the column's left edge.
        const int right = c < 3 ? layout.columnRight(c) - kColumnGap : rect.right() + 1;
        const QRect box(layout.columnLeft(c) + 1, rect.top(),
                        std::max(0, right - layout.columnLeft(c) - 1), rect.height());
        texts.append({column.text, box, shown, Qt::AlignLeft | Qt::AlignTop, column.elide});
    }
    return texts;
}

int PictureSetModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_rows.sets.size());
}

QVariant PictureSetModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes of other models and rows out of range, so the access below is valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const PictureSet &set = m_rows.sets.at(row);
    switch (role) {
    case Qt::DisplayRole:
        return set.rowText();
    case Qt::CheckStateRole:
        return row == m_rows.ticked ? Qt::Checked : Qt::Unchecked;
    // A reader hears a row by the set's name.
    case Qt::AccessibleTextRole:
    case NameRole:
        return set.name;
    case Qt::ToolTipRole:
        return elidedTextsToolTip(rowTexts(row, m_textArea, m_font, false));
    case PatternRole:
        return set.pattern;
    case AuthorNameRole:
        return set.authorName;
    case AuthorMailRole:
        return set.authorMail;
    default:
        return {};
    }
}

bool PictureSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const int row = index.row();
    // Any value but Checked unticks, and only the ticked row reacts to that.
    if (value.toInt() == Qt::Checked)
        tick(row);
    else if (row == m_rows.ticked)
        tick(-1);
    return true;
}

Qt::ItemFlags PictureSetModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void PictureSetModel::tick(int row)
{
    // The new tick is stored before either signal, so a view that reads data in response finds
    // both rows final. A row of -1 leaves none ticked.
    const int was = std::exchange(m_rows.ticked, row);
    if (was == row)
        return;
    if (was >= 0)
        tickChanged(was);
    if (row >= 0)
        tickChanged(row);
}

void PictureSetModel::tickChanged(int row)
{
    const QModelIndex at = index(row);
    // Naming the role tells views that only the check mark changed.
    Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

} // namespace vorpex
