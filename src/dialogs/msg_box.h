#pragma once

#include "controls/fitted_text.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/message_boxes.h"
#include "localisation/skinned_window.h"

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;

namespace vorpex {

class TButton3D;
class TGauge3D;
class TImage;
class TPaintBox;
class TPlasmaForm;

// The one shaped, skinned box of every question, notice, name prompt and progress display.
// The program makes it once and gives it to the windows that ask.
class TfMsgBox : public SkinnedDialog, public MessageBoxes
{
    Q_OBJECT
public:
    static constexpr QSize kSize{288, 126};

    // Takes the skin in force at its first showing.
    explicit TfMsgBox(const QString &skinFile, QWidget *parent = nullptr);
    ~TfMsgBox() override;

    // The language file whose button captions the box shows from its next showing.
    void setLanguageFile(const QString &languageFile);
    const MsgBoxButtonTexts &buttonTexts() const { return m_buttons; }

    int mode = MsgYesNo;

    void keepNoticeClearOf(const QRect &window, const QRect &area) override;

    TPlasmaForm *PlasmaForm1;
    TGauge3D *Gauge3D;
    TPaintBox *PaintBox1;
    QLabel *lCaption;
    QLabel *lText;
    TImage *Image;
    TButton3D *Button1;
    TButton3D *Button2;
    QLineEdit *eText;

    void FormCreate();
    void FormShow() override;
    void FormHide();
    void Button1Click();
    void Button2Click();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

    // The caption and text the entry points set before a showing.
    void setTexts(const QString &caption, const QString &text, int textTop, Qt::Alignment align);
    // A message as the box shows it: broken into the lines its label has room for.
    WrappedText messageLines(const QString &text) const;
    // The message of the showing, as the caller gave it.
    const QString &message() const { return m_message; }

    int ShowMsgBox(const QString &caption, const QString &text, int mode, bool movable) override;
    QString ShowInputBox(const QString &caption, const QString &prompt,
                         const QString &defaultText, const QString &offeredText = {}) override;
    void ShowProgressBox(const QString &caption, const QString &text, int maximum,
                         bool movable) override;
    void SetProgress(int value) override;
    bool isProgressBoxShown() const override;
    void hideProgressBox() override;

protected:
    QString buttonGroup(const TButton3D &button) const override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreButton1();
    void closeBox();
    // Every showing lays the box out for its skin's sizes first.
    void prepareShowing();
    int showModally();

    MsgBoxButtonTexts m_buttons;
    QString m_message;
    // Where the next won or lost notice must leave the player a view: the window and the area.
    std::optional<std::pair<QRect, QRect>> m_noticeClearOf;
};

} // namespace vorpex
