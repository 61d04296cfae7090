#pragma once

#include "game/word_list_chooser.h"
#include "support/msg_box_answerer.h"
#include "support/test_support.h"

#include <QStringList>

#include <memory>

namespace vorpex {
class GameSession;
class TfMain;
class TfMsgBox;
} // namespace vorpex

namespace vorpex::test {

// A session started on the program folder in force, as the program starts one.
std::unique_ptr<GameSession> startedSession();

// Answers the word-list button with a set name, or with nothing.
class ListChooser : public WordListChooser
{
public:
    QString answer;
    QString chooseWordList() override { return answer; }
};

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
    std::unique_ptr<GameSession> session;
    std::unique_ptr<TfMain> main;
    std::unique_ptr<TfMsgBox> box;
    std::unique_ptr<MsgBoxAnswerer> answers;

    // The session and the main window made afresh on the same folder, as a new start makes them;
    // the word list is loaded.
    void restart();
    // Starts a word; with a one-word list that word is drawn. Like press(), it returns once the
    // boxes the click asked for have been answered.
    void startWord();
    // Clicks the letter button of a character.
    void press(QChar letter);
    // Turns the event loop until the boxes the model's changes asked for have been answered.
    void settle();
};

void writePictureSet(const ProgramFolder &folder, int count,
                     const QString &stem = QStringLiteral("images/hang"));

} // namespace vorpex::test
