#pragma once

#include "controls/check_list_box3d.h"
#include "controls/fitted_text.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/picture_set_model.h"

#include <QImage>
#include <QObject>

#include <optional>

class QLabel;
class QPainter;

namespace vorpex {

class MessageBoxes;
class OptionsFileDialogs;
class TButton3D;
class TFEJpeg;
class TForm;

// The options dialog's picture-set group: the list of sets, its preview, the author's mail
// link, and import, export and delete. Its controls are the dialog's, under their own names;
// the list shows the rows of its model, the sets as read from the settings file.
class PictureSetGroup : public QObject
{
    Q_OBJECT
public:
    // Makes the group's controls on the dialog, as its components; import and export ask for
    // files through the dialogs given.
    PictureSetGroup(TForm &dialog, OptionsFileDialogs &fileDialogs);
    ~PictureSetGroup() override;

    QLabel *lGraphic;
    TCheckListBox3D *clbgraphics;
    TFEJpeg *jpegPreview;
    TButton3D *bImport;
    TButton3D *bExport;
    TButton3D *bDelete;

    const PictureSetModel &model() const { return m_model; }
    // The sets listed, as the settings file holds them.
    const QList<PictureSet> &sets() const { return m_model.sets(); }

    // The notices in this language.
    void setLanguageFile(const QString &languageFile) { m_languageFile = languageFile; }
    // The settings file the sets are read from and written to.
    void setSettingsFile(const QString &settingsFile) { m_settingsFile = settingsFile; }
    // Where the notices and questions show.
    void setMessageBoxes(MessageBoxes *boxes) { m_boxes = boxes; }
    // Reads the sets again, ticking the one of this section.
    void LoadGraphicList(const QString &sectionInForce);
    // Decoded at the first showing, not at start: the dialog may never be opened.
    void loadBuiltInPreview();
    // The dialog's look changed: the rows show its background beneath them and its marks.
    void restyle(const QImage &dialogBackground, const CheckMarks &marks);
    // The ticked set, or none; a set that is not the default yet becomes it in the settings file
    // (a failed write throws and changes nothing).
    struct Choice
    {
        QString section;
        QString pattern;
    };
    std::optional<Choice> storeTickedSet();

    void clbgraphicsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                             bool ticked);
    // The texts of a row, as drawn in its text area.
    QList<FittedText> rowTexts(int row, const QRect &rect, bool selected) const;
    void clbgraphicsMouseMove(QPoint pos);
    void clbgraphicsClick();
    void bImportClick();
    void bExportClick();
    void bDeleteClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRows();
    void showPreviewOf(int row);
    bool pictureSetSelected();
    OptionsTexts texts() const;
    // The dialog's background beneath an area of the list, so that it looks transparent.
    void paintBackgroundUnder(QPainter &painter, const QRect &area) const;
    void measureRows();

    OptionsFileDialogs &m_fileDialogs;
    MessageBoxes *m_boxes = nullptr;
    PictureSetModel m_model;
    QString m_languageFile;
    QString m_settingsFile;
    QString m_sectionInForce;
    QImage m_background;
    CheckMarks m_marks;
    bool m_builtInPreviewLoaded = false;
};

} // namespace vorpex
