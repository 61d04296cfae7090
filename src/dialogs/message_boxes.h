#pragma once

#include <QRect>
#include <QString>

namespace vorpex {

// Modes of the message box.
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

// The questions, notices, name prompt and progress display a window puts to the player. The
// program gives each window its one message box; a test may give a window a recorder instead.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // A question or notice, shown modally. Answers 0 for "Yes" (mode 0) and "OK" (modes 4 and
    // 5), 1 for "No", "Cancel" or any other way of closing, 2 for "OK" in modes 1 and 2.
    virtual int ShowMsgBox(const QString &caption, const QString &text, int mode, bool movable) = 0;
    // One line of input; the text as typed after "OK", else the default text. The field
    // starts with the offered text (a name given before), or else with the default text.
    virtual QString ShowInputBox(const QString &caption, const QString &prompt,
                                 const QString &defaultText, const QString &offeredText = {}) = 0;
    // Shows the progress display and returns at once; the caller learns of a cancel by
    // testing whether the display is still shown.
    virtual void ShowProgressBox(const QString &caption, const QString &text, int maximum,
                                 bool movable) = 0;
    // Moves the gauge; at 100 percent the display closes.
    virtual void SetProgress(int value) = 0;
    virtual bool isProgressBoxShown() const = 0;
    virtual void hideProgressBox() = 0;
    // The next won or lost notice stands beside the window (screen coordinates) and leaves
    // the area in view: the picture the notice is about. A box that cannot place itself
    // ignores it.
    virtual void keepNoticeClearOf(const QRect &window, const QRect &area)
    {
        Q_UNUSED(window);
        Q_UNUSED(area);
    }
};

// The boxes a window was given; a window asked to show one before it was given any reports
// that as an error.
MessageBoxes &givenBoxes(MessageBoxes *boxes);

} // namespace vorpex
