#pragma once

#include "support/msg_box_answerer.h"
#include "support/test_support.h"

#include <QStringList>

#include <memory>

namespace vorpex {
class TfMain;
class TfMsgBox;
} // namespace vorpex

namespace vorpex::test {

// A program folder with the shipped English texts, a word list of the test's own, a picture
// set of a given number of pictures, and the main window and message box made on it.
class GameFixture
{
public:
    struct Options
    {
        QStringList words;
        int pictures = 11; // hang0.jpg .. hang10.jpg: ten wrong letters lose a word
        bool languageFile = true;
        QByteArray settings; // written as vorpex20.ini when not empty
    };

    explicit GameFixture(const Options &options);
    ~GameFixture();

    ProgramFolder folder;
    std::unique_ptr<TfMain> main;
    std::unique_ptr<TfMsgBox> box;
    std::unique_ptr<MsgBoxAnswerer> answers;

    // Starts a word; with a one-word list that word is drawn.
    void startWord();
    // Clicks the letter button of a character.
    void press(QChar letter);
};

void writePictureSet(const ProgramFolder &folder, int count,
                     const QString &stem = QStringLiteral("images/hang"));

} // namespace vorpex::test
