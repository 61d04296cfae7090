#pragma once

#include "controls/fitted_text.h"
#include "dialogs/skin_list.h"

#include <QObject>

class QPainter;

namespace vorpex {

class TButton3D;
class TCheckListBox3D;
class TPanel3D;
class TfOptions;

// The options dialog's skin group: the skin list on its panel, ticking a skin, importing and
// deleting one, and storing the ticked skin on close. Its controls are the dialog's, under
// their own names; the rows are drawn from the skin list, never from the list's text.
class SkinGroup : public QObject
{
    Q_OBJECT
public:
    // Makes the group's controls on the dialog, as its components.
    explicit SkinGroup(TfOptions &dialog);
    ~SkinGroup() override;

    TPanel3D *pSkins;
    TCheckListBox3D *clbSkins;
    TButton3D *bImportSkin;
    TButton3D *bDeleteSkin;

    const SkinList &skinList() const { return m_skinList; }

    void LoadSkinList();
    // The dialog's look changed: the rows show the panel and check marks again.
    void restyle();
    // Closing: the ticked skin becomes the stored current skin.
    void storeCurrentSkin();

    void clbSkinsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                          bool ticked);
    // The texts of a row, as drawn; rect is the row's text area.
    QList<FittedText> rowTexts(int row, const QRect &rect, bool selected) const;
    void clbSkinsClickCheck(int row);
    void bImportSkinClick();
    void bDeleteSkinClick();

Q_SIGNALS:
    // The skin in force changed: ticked, or moved by a delete.
    void skinTicked(const QString &skinFile);

private:
    void showSkinRows();
    // Whether the row's skin can be drawn; says which of its files is wrong when not.
    bool skinCanBeShown(int row);
    void paintSkinPanelUnder(QPainter &painter, const QRect &area) const;

    TfOptions &m_dialog;
    SkinList m_skinList{QString()};
};

} // namespace vorpex
