#include "dialogs/skin_list_model.h"

#include <QScopeGuard>

#include <exception>
#include <utility>

namespace vorpex {

namespace {
// The two columns of a row, from the right edge of the check mark.
constexpr int kTitleLeft = 2;
constexpr int kTitleRight = 102;
constexpr int kAuthorLeft = 104;
constexpr int kAuthorRight = 202;
// Tooltips are measured on a row of the list's height.
constexpr int kRowHeight = 13;
} // namespace

SkinListModel::SkinListModel(QObject *parent) : QAbstractListModel(parent) {}

void SkinListModel::load(const QString &programFolder)
{
    beginResetModel();
    const auto done = qScopeGuard([this] { endResetModel(); });
    m_list = SkinList(programFolder);
    // A list file that cannot be made is reported after the list shows what there is.
    std::exception_ptr failed;
    try {
        m_list.createIfMissing();
    } catch (...) {
        failed = std::current_exception();
    }
    m_list.fill();
    if (failed)
        std::rethrow_exception(failed);
}

void SkinListModel::tick(int row)
{
    const int was = m_list.ticked();
    m_list.tick(row);
    if (m_list.ticked() == was)
        return;
    if (was >= 0)
        tickChanged(was);
    tickChanged(m_list.ticked());
}

// Both work on a copy: a failed write changes nothing, and an import that adds nothing leaves
// the rows, and the list's current row, as they are.
SkinImport SkinListModel::importSkin(const QString &descriptionFile)
{
    SkinList changed = m_list;
    const SkinImport result = changed.importSkin(descriptionFile);
    if (result.added()) {
        beginResetModel();
        m_list = std::move(changed);
        endResetModel();
    }
    return result;
}

bool SkinListModel::removeSelected()
{
    SkinList changed = m_list;
    const bool tickMoved = changed.removeSelected();
    beginResetModel();
    m_list = std::move(changed);
    endResetModel();
    return tickMoved;
}

void SkinListModel::setLook(const QFont &font, int checkMarkWidth)
{
    m_font = font;
    m_checkMarkWidth = checkMarkWidth;
}

QList<FittedText> SkinListModel::rowTexts(int row, const QRect &rect, const QFont &font,
                                          int checkMarkWidth, bool selected) const
{
    if (row < 0 || row >= m_list.count())
        return {};
    QFont shown = font;
    shown.setItalic(selected);
    const SkinEntry &entry = m_list.entries().at(row);
    auto column = [&](int left, int right, const QString &text) {
        return FittedText{text,
                          QRect(checkMarkWidth + left, rect.top(), right - left, rect.height()),
                          shown, Qt::AlignLeft | Qt::AlignTop, Qt::ElideRight};
    };
    return {column(kTitleLeft, kTitleRight, entry.title),
            column(kAuthorLeft, kAuthorRight, entry.author)};
}

int SkinListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.count();
}

QVariant SkinListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const SkinEntry &entry = m_list.entries().at(row);
    switch (role) {
    case Qt::DisplayRole:
        return entry.rowText();
    case Qt::CheckStateRole:
        return row == m_list.ticked() ? Qt::Checked : Qt::Unchecked;
    // A reader hears a row by the skin's title.
    case Qt::AccessibleTextRole:
    case TitleRole:
        return entry.title;
    case Qt::ToolTipRole:
        return elidedTextsToolTip(
            rowTexts(row, QRect(0, 0, 0, kRowHeight), m_font, m_checkMarkWidth, false));
    case AuthorRole:
        return entry.author;
    case FileNameRole:
        return entry.fileName;
    default:
        return {};
    }
}

bool SkinListModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

Qt::ItemFlags SkinListModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void SkinListModel::tickChanged(int row)
{
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

} // namespace vorpex
