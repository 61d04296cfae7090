#pragma once

#include "controls/check_list_box3d.h"
#include "controls/fitted_text.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/skin_list_model.h"

#include <QObject>

class QPainter;

namespace vorpex {

class MessageBoxes;
class OptionsFileDialogs;
class TButton3D;
class TForm;
class TPanel3D;

// The options dialog's skin group: the skin list on its panel, ticking a skin, importing and
// deleting one, and storing the ticked skin on close. Its controls are the dialog's, under
// their own names; the list shows the rows of its model, the skin list.
class SkinGroup : public QObject
{
    Q_OBJECT
public:
    // Makes the group's controls on the dialog, as its components; import asks for a file
    // through the dialogs given.
    SkinGroup(TForm &dialog, OptionsFileDialogs &fileDialogs);
    ~SkinGroup() override;

    TPanel3D *pSkins;
    TCheckListBox3D *clbSkins;
    TButton3D *bImportSkin;
    TButton3D *bDeleteSkin;

    const SkinListModel &model() const { return m_model; }
    const SkinList &skinList() const { return m_model.list(); }

    // The notices in this language.
    void setLanguageFile(const QString &languageFile) { m_languageFile = languageFile; }
    // Where the notices and questions show.
    void setMessageBoxes(MessageBoxes *boxes) { m_boxes = boxes; }
    void LoadSkinList();
    // The dialog's look changed: the rows show the panel and these marks.
    void restyle(const CheckMarks &marks);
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
    // The columns start right of the check mark, whatever its width.
    int checkMarkWidth() const;
    OptionsTexts texts() const;

    OptionsFileDialogs &m_fileDialogs;
    MessageBoxes *m_boxes = nullptr;
    SkinListModel m_model;
    QString m_languageFile;
    CheckMarks m_marks;
};

} // namespace vorpex
