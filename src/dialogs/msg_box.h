#pragma once

#include "controls/fitted_text.h"
#include "dialogs/dialog_texts.h"
#include "localisation/skinned_window.h"

class QLabel;
class QLineEdit;

namespace vorpex {

class TButton3D;
class TGauge3D;
class TImage;
class TPaintBox;
class TPlasmaForm;

// Modes of the one message box.
enum MsgBoxMode : int {
    MsgYesNo = 0,
    MsgInput = 1,
    MsgNotice = 2,
    MsgProgress = 3,
    MsgWonNotice = 4,
    MsgLostNotice = 5,
};

// Choice codes of ShowMsgBox.
enum MsgBoxChoice : int { ChoiceYesOk = 0, ChoiceNoCancel = 1, ChoiceOkInput = 2 };

// The one shaped, skinned box of every question, notice, name prompt and progress display.
class TfMsgBox : public SkinnedDialog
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

protected:
    QString buttonGroup(const TButton3D &button) const override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreButton1();
    void closeBox();

    MsgBoxButtonTexts m_buttons;
    QString m_message;
};

// The box every entry point uses; set when it is created at start.
TfMsgBox *msgBox();
void setMsgBox(TfMsgBox *box);

// A question or notice, shown modally. Answers 0 for "Yes" (mode 0) and "OK" (modes 4 and 5),
// 1 for "No", "Cancel" or any other way of closing, 2 for "OK" in modes 1 and 2.
int ShowMsgBox(const QString &caption, const QString &text, int mode, bool movable);
// One line of input; the text as typed after "OK", else the default text.
QString ShowInputBox(const QString &caption, const QString &prompt, const QString &defaultText);
// Shows the progress display and returns at once; the caller learns of a cancel by testing
// whether the box is still visible.
void ShowProgressBox(const QString &caption, const QString &text, int maximum, bool movable);
// Moves the gauge; at 100 percent the box closes.
void SetProgress(int value);
bool isProgressBoxShown();

} // namespace vorpex
