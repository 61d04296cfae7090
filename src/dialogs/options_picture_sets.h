#pragma once

#include "controls/fitted_text.h"
#include "dialogs/picture_set_list.h"

#include <QObject>

#include <optional>

class QLabel;
class QPainter;

namespace vorpex {

class TButton3D;
class TCheckListBox3D;
class TFEJpeg;
class TfOptions;

// The options dialog's picture-set group: the list of sets, its preview, the author's mail
// link, and import, export and delete. Its controls are the dialog's, under their own names;
// the rows are drawn from the sets as read from the settings file, never from the list's text.
class PictureSetGroup : public QObject
{
    Q_OBJECT
public:
    // Makes the group's controls on the dialog, as its components.
    explicit PictureSetGroup(TfOptions &dialog);
    ~PictureSetGroup() override;

    QLabel *lGraphic;
    TCheckListBox3D *clbgraphics;
    TFEJpeg *jpegPreview;
    TButton3D *bImport;
    TButton3D *bExport;
    TButton3D *bDelete;

    // The sets listed, as the settings file holds them.
    const QList<PictureSet> &sets() const { return m_rows.sets; }

    // Reads the sets again, ticking the one of this section.
    void LoadGraphicList(const QString &sectionInForce);
    // Decoded at the first showing, not at start: the dialog may never be opened.
    void loadBuiltInPreview();
    // The dialog's look changed: the rows show its background and check marks again.
    void restyle();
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
    void clbgraphicsClickCheck(int row);
    void bImportClick();
    void bExportClick();
    void bDeleteClick();

private:
    void showRows();
    void showPreviewOf(int row);
    bool pictureSetSelected();

    TfOptions &m_dialog;
    picture_sets::Rows m_rows;
    bool m_builtInPreviewLoaded = false;
};

} // namespace vorpex
