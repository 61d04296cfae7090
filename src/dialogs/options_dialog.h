#pragma once

#include "controls/check_list_box3d.h"
#include "core/settings.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/language_list.h"
#include "dialogs/options_file_dialogs.h"
#include "localisation/skinned_window.h"

#include <QImage>
#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPainter;
class QSpinBox;

namespace vorpex {

class MessageBoxes;
class OwnerDrawComboBox;
class PictureSetGroup;
class SkinGroup;
class TButton3D;
class TFEJpeg;
class TLabel;
class TPaintBox;
class TPanel3D;
class TPlasmaForm;

// What the options dialog shows when it opens: the settings in force, the pattern of the
// picture set in use, the language file and the skin, and the settings file its changes are
// written to.
struct OptionsInForce
{
    Settings settings;
    QString graphicPattern;
    QString languageFile;
    QString skinFile;
    QString settingsFile;
};

// The options dialog: language, picture sets, difficulty grade with its points, word-length
// limits and skins. It edits a copy of the settings in force and tells its outcome by signals:
// a language as soon as it is chosen (and written), a skin as soon as it is ticked (the dialog
// shows it at once), the settings and the picture set when bClose closes it, the only way to
// close it. Each outcome carries all it says, so a receiver may take it later.
class TfOptions : public SkinnedDialog, public OptionsFileDialogs
{
    Q_OBJECT
public:
    static constexpr QSize kSize{450, 450};

    explicit TfOptions(QWidget *parent = nullptr);
    ~TfOptions() override;

    // Where the groups' notices and questions show.
    void setMessageBoxes(MessageBoxes *boxes);
    // Before each showing.
    void setInForce(const OptionsInForce &inForce);
    const OptionsInForce &inForce() const { return m_inForce; }
    const QString &languageFile() const { return m_inForce.languageFile; }
    // The dialog's notices and file types in the language in use.
    OptionsTexts texts() const;

    // The check marks of both lists, from the skin; empty until a skin gives them.
    const QImage &checkedBitmap() const { return m_marks.checked; }
    const QImage &notCheckedBitmap() const { return m_marks.notChecked; }
    // The language files listed, in list order.
    const QList<LanguageEntry> &languages() const { return m_languages; }

    PictureSetGroup &pictureSets() { return *m_pictureSets; }
    SkinGroup &skins() { return *m_skins; }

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
    QCheckBox *chbEverydayWords;
    TLabel *lEverydayWords;
    QCheckBox *chbReopenWordlist;
    TLabel *lReopenWordlist;
    // The page of choices beyond the word options, in the middle groups' places: bMore shows
    // it, bBack the word options again. pDisplay has room for more choices of the window.
    TButton3D *bMore;
    TButton3D *bBack;
    TPanel3D *pSound;
    QCheckBox *chbSound;
    TLabel *lSound;
    TPanel3D *pDisplay;
    QCheckBox *chbAnimations;
    TLabel *lAnimations;
    QLabel *lWindowSize;
    QComboBox *cbWindowSize;

    enum class Page { WordOptions, PlayAndDisplay };
    // Each showing opens on the word options.
    void showPage(Page page);
    Page page() const { return m_page; }
    // The file dialogs, each made when first asked for: few showings open them. Both groups
    // import through the one import dialog.
    QFileDialog *ImportDialog() override;
    QFileDialog *ExportDialog() override;

    void FormCreate();
    void FormDestroy();
    void FormShow() override;
    void LoadLanguages();
    void cbLanguageChange();
    void cbLanguageDrawItem(QPainter &painter, int index, const QRect &rect, bool focused);
    // The texts of a line of the language list, as drawn in a rectangle.
    QList<FittedText> languageLineTexts(int index, const QRect &rect) const;
    void cbGradeOfDifficultyChange();
    void chbEnabledClick();
    void lEnabledClick();
    void lAccentsAsPlainClick();
    void bCloseClick();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

Q_SIGNALS:
    // The language chosen, already written to the settings file.
    void languageChosen(const QString &languageFile);
    // The skin ticked (or the one in force after a delete); the dialog shows it already.
    void skinChosen(const QString &skinFile);
    // bClose, in this order: the settings as edited, the picture set they name (its section
    // and pattern, ticked or still in force), then the close itself.
    void settingsChosen(const Settings &settings);
    void pictureSetChosen(const QString &section, const QString &pattern);
    void closed();

public Q_SLOTS:
    // Only bClose closes the dialog: Escape and the system's close do nothing.
    void reject() override;

protected:
    QString buttonGroup(const TButton3D &button) const override;
    QString panelGroup(const TPanel3D &panel) const override;
    void skinLoaded(const SkinSection *skin) override;
    // A skin made without this window shows the dialog plain, with its controls as designed.
    bool plainWithoutSection() const override { return true; }
    bool skinAtEveryShowing() const override { return true; }

private:
    void createControls();
    void createGradeGroup();
    void createWordLengthGroup();
    void createAccentsOption();
    void createListOptions();
    void createPlayAndDisplayPage();
    void connectHandlers();
    // Translates the dialog; the grade list keeps its grade and all four entries.
    void translateDialog(const QString &languageFile);
    // Labels as wide as their texts, never narrower than designed.
    void widenLabels();
    // The drop-down lists take the colours of the skin's pictures beneath them.
    void colourLists();
    // A ticked skin: the dialog takes it at once, both lists with their new check marks.
    void takeSkin(const QString &skinFile);
    // Both lists show the dialog's look again.
    void restyleLists();
    // Names the controls for screen readers after their labels; after every translation.
    void describeForScreenReaders();

    OptionsInForce m_inForce;
    QFileDialog *m_importDialog = nullptr;
    QFileDialog *m_exportDialog = nullptr;
    QList<LanguageEntry> m_languages;
    CheckMarks m_marks;
    std::unique_ptr<PictureSetGroup> m_pictureSets;
    std::unique_ptr<SkinGroup> m_skins;
    Page m_page = Page::WordOptions;
};

} // namespace vorpex
