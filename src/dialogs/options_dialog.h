#pragma once

#include "controls/form.h"
#include "dialogs/language_list.h"
#include "dialogs/skin_list.h"

#include <QDialog>
#include <QImage>
#include <QList>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPainter;
class QSpinBox;

namespace vorpex {

class MainWindowOptions;
class OwnerDrawComboBox;
class TButton3D;
class TCheckListBox3D;
class TFEJpeg;
class TLabel;
class TPaintBox;
class TPanel3D;
class TPlasmaForm;

// The options dialog: language, picture sets, difficulty grade with its points, word-length
// limits and skins. It works on the main window's settings: it shows them at each showing and
// puts them into force when bClose closes it, the only way to close it. The language takes
// effect, and is written, as soon as it is chosen.
class TfOptions : public QDialog, public TForm
{
    Q_OBJECT
public:
    static constexpr QSize kSize{450, 450};

    explicit TfOptions(MainWindowOptions &main, QWidget *parent = nullptr);
    ~TfOptions() override;
    QWidget *formWidget() override { return this; }

    // The check marks of both lists, from the skin; empty until a skin gives them.
    const QImage &checkedBitmap() const { return m_checked; }
    const QImage &notCheckedBitmap() const { return m_notChecked; }
    // The language files listed, in list order.
    const QList<LanguageEntry> &languages() const { return m_languages; }

    // Controls, in the order the window holds them.
    TPlasmaForm *PlasmaForm;
    QLabel *lCaption;
    TPaintBox *PaintBox1;
    QLabel *lLanguage;
    OwnerDrawComboBox *cbLanguage;
    QLabel *lGraphic;
    TCheckListBox3D *clbgraphics;
    TFEJpeg *jpegPreview;
    TButton3D *bImport;
    TButton3D *bExport;
    TButton3D *bDelete;
    TPanel3D *pGradeOfDifficulty;
    QComboBox *cbGradeOfDifficulty;
    QLabel *lPointRight;
    QLineEdit *ePointRight;
    QLabel *lPointWrong;
    QLineEdit *ePointWrong;
    TPanel3D *pWordLength;
    QCheckBox *chbEnabled;
    TLabel *lEnabled;
    QLabel *lMin;
    QSpinBox *seMin;
    QLabel *lMax;
    QSpinBox *seMax;
    TPanel3D *pSkins;
    TCheckListBox3D *clbSkins;
    TButton3D *bImportSkin;
    TButton3D *bDeleteSkin;
    QCheckBox *chbAccentsAsPlain;
    TLabel *lAccentsAsPlain;
    TButton3D *bClose;
    // The picture-set file dialogs, each made when first asked for: few showings open them.
    QFileDialog *ImportDialog();
    QFileDialog *ExportDialog();

    void FormCreate();
    void FormDestroy();
    void FormShow();
    void LoadSkin();
    void LoadLanguages();
    void cbLanguageChange();
    void cbLanguageDrawItem(QPainter &painter, int index, const QRect &rect, bool focused);
    void cbGradeOfDifficultyChange();
    void chbEnabledClick();
    void lEnabledClick();
    void lAccentsAsPlainClick();
    void bCloseClick();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

    // The picture-set group (options_picture_sets.cpp).
    void LoadGraphicList();
    void clbgraphicsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                             bool ticked);
    void clbgraphicsMouseMove(QPoint pos);
    void clbgraphicsClick();
    void clbgraphicsClickCheck(int row);
    void bImportClick();
    void bExportClick();
    void bDeleteClick();
    // The skins group.
    void LoadSkinList();
    void clbSkinsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                          bool ticked);
    void clbSkinsClickCheck(int row);
    void bImportSkinClick();
    void bDeleteSkinClick();
    // Closing: the ticked skin becomes the stored current skin.
    void storeCurrentSkin();
    const SkinList &skinList() const { return m_skinList; }

public Q_SLOTS:
    // Only bClose closes the dialog: Escape and the system's close do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createPictureSetGroup();
    void createGradeGroup();
    void createWordLengthGroup();
    void createSkinGroup();
    void createAccentsOption();
    void connectHandlers();
    // Translates the dialog; the grade list keeps its grade and all four entries.
    void translateDialog(const QString &languageFile);
    // The picture-set group (options_picture_sets.cpp).
    void connectPictureSetGroup();
    void showPreviewOf(int row);
    void loadBuiltInPreview();
    bool pictureSetSelected();
    void storeTickedPictureSet();
    void paintDialogBackground(QPainter &painter, const QRect &area) const;
    QString pictureSetText(const QString &section, const QString &english) const;
    // Names the controls for screen readers after their labels; after every translation.
    void describeForScreenReaders();

    MainWindowOptions &m_main;
    QFileDialog *m_importDialog = nullptr;
    QFileDialog *m_exportDialog = nullptr;
    QList<LanguageEntry> m_languages;
    QImage m_checked;
    QImage m_notChecked;
    bool m_builtInPreviewLoaded = false;
    bool m_placed = false;

    // The skins group, in options_skins.cpp.
    void connectSkinHandlers();
    void showSkinRows();
    void paintSkinPanelUnder(QPainter &painter, const QRect &area) const;
    void applySkinNow();
    QString skinText(const char16_t *section, const char16_t *english) const;
    SkinList m_skinList{QString()};
};

} // namespace vorpex
