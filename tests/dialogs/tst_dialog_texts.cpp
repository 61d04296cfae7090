// The dialogs' texts from a language file: a file made without the newer keys shows the
// designed texts, one with them shows its own.

#include "core/message_texts.h"
#include "dialogs/dialog_texts.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {
// A language file as the design made them: none of the newer keys.
const QByteArray kDesignedFile = "[Translations]\r\n"
                                 "fScore.Caption=Bestenliste\r\n"
                                 "[Messages]\r\n"
                                 "You lost!=Verloren!\r\n"
                                 "[Buttons]\r\n"
                                 "Next Word=Neues Wort\r\n"
                                 "Give Up=Aufgeben\r\n";

// Holds the newer keys but no fScore.Caption, so the high score caption must come from the
// fallback the test passes in. The grade key names two grades, each ended by "|", which leaves the
// third and fourth to be filled in. The umlauts are bytes in these literals and are expected back
// as UTF-16, so reading the file has to decode them.
const QByteArray kNewerFile = "[Translations]\r\n"
                              "fSplash.Caption=Über Vorpex\r\n"
                              "fSplash.Label4.Caption=Entwickelt von:\r\n"
                              "fSplash.Label5.Caption=Webseite:\r\n"
                              "fSplash.Label6.Caption=Vorpex-Team\r\n"
                              "fScore.bClose.Caption=Schließen\r\n"
                              "fOptions.cbGradeOfDifficulty.Items=Anfänger|Normal|\r\n"
                              "[Messages]\r\n"
                              "graphic has been added.=Grafik wurde hinzugefügt.\r\n"
                              "graphics have been added.=Grafiken wurden hinzugefügt.\r\n"
                              "has been created!=wurde erstellt!\r\n"
                              "The title of the skin in %1 cannot be used.=%1: unbrauchbar\r\n"
                              "Vorpex Graphic Filelist=Vorpex-Grafiklisten\r\n"
                              "Vorpex Skin Fileinfo=Vorpex-Designs\r\n"
                              "Loading wordlist=Die Wortliste wird geladen ...\r\n"
                              "Wordlist=Wortlisten\r\n"
                              "Text Document=Textdateien\r\n"
                              "All files=Alle Dateien\r\n"
                              "Highscore-List for=Bestenliste für\r\n"
                              "[MsgCaption]\r\n"
                              "Error ...=Fehler ...\r\n"
                              "[Buttons]\r\n"
                              "Yes=Ja\r\n"
                              "No=Nein\r\n"
                              "OK=Gut\r\n"
                              "Cancel=Abbrechen\r\n";
} // namespace

// The tests go one way: bytes are written to a language file, a ProfileFile is made on it, and the
// read() of each text structure gets that file. The results are compared with literal texts, so a
// changed default in the dialogs shows up here as a failure.
class TestDialogTexts : public QObject
{
    Q_OBJECT

private:
    // Exists between init() and cleanup(); file() and the test of the missing file dereference it
    // without a check.
    std::unique_ptr<test::ProgramFolder> m_folder;

    ProfileFile file(const QByteArray &contents)
    {
        // The name is fixed, so a second call in one test overwrites the file of the first.
        m_folder->write(u"texts.lng"_s, contents);
        return ProfileFile(m_folder->file(u"texts.lng"_s));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function, so no test works with the folder object of the
    // one before.
    void init() { m_folder = std::make_unique<test::ProgramFolder>(); }
    // Also runs after a failed comparison, which returns from the test early, so the folder is
    // released either way.
    void cleanup() { m_folder.reset(); }

    void fileWithoutTheNewerKeysShowsTheDesignedTexts()
    {
        const ProfileFile designed = file(kDesignedFile);
        const MsgBoxButtonTexts buttons = MsgBoxButtonTexts::read(designed);
        // The sample has a [Buttons] section with other keys in it, so these four show that the
        // fallback goes by key and not by section.
        QCOMPARE(QStringList({buttons.Yes, buttons.No, buttons.OK, buttons.Cancel}),
                 QStringList({u"Yes"_s, u"No"_s, u"OK"_s, u"Cancel"_s}));
        const AboutTexts about = AboutTexts::read(designed);
        QCOMPARE(about.Caption, u"About Vorpex"_s);
        QCOMPARE(about.MadeBy, u"Made by:"_s);
        // The design's "Hompage:" is a typo the player should not see.
        QCOMPARE(about.Homepage, u"Homepage:"_s);
        QCOMPARE(about.Maker, u"Vorpex Team"_s);
        QCOMPARE(about.OK, u"OK"_s);
        const OptionsTexts options = OptionsTexts::read(designed);
        QCOMPARE(options.graphicsFilter(), u"Vorpex Graphic Filelist (*.hgf)"_s);
        QCOMPARE(options.skinsFilter(), u"Vorpex Skin Fileinfo (*.sfn)"_s);
        // The count picks the wording: 1 takes the singular, 0 the plural, and the number is put
        // in front.
        QCOMPARE(options.graphicsAdded(1), u"1 graphic has been added."_s);
        QCOMPARE(options.graphicsAdded(0), u"0 graphics have been added."_s);
        QCOMPARE(options.created(u"sets.hgf"_s), u"sets.hgf has been created!"_s);
        QCOMPARE(options.CapError, u"Error ..."_s);
        QCOMPARE(options.CapQuestion, u"Question"_s);
        const MessageTexts messages = MessageTexts::read(designed);
        // A key the sample does have wins over the designed text, while its neighbour below falls
        // back.
        QCOMPARE(messages.MsgLost, u"Verloren!"_s);
        QCOMPARE(messages.MsgLoadingWordList, u"Loading wordlist"_s);
        QCOMPARE(
            messages.wordListFilters(),
            QStringList({u"Wordlist (*.lst)"_s, u"Text Document (*.txt)"_s, u"All files (*)"_s}));
        // The second argument is the caption for a file without fScore.Caption. This file has that
        // key, so "Highscore" must not appear.
        const HighScoreTexts scores = HighScoreTexts::read(designed, u"Highscore"_s);
        QCOMPARE(scores.Caption, u"Bestenliste"_s);
        QCOMPARE(scores.Close, u"Close"_s);
        QCOMPARE(scores.ListFor, u"Highscore-List for"_s);
        QCOMPARE(scores.Grades,
                 QStringList({u"Beginner"_s, u"Normal"_s, u"Profi"_s, u"User defined"_s}));
    }

    void missingFileShowsTheDesignedTexts()
    {
        // Nothing writes this name, so reading must cope with a path that has no file behind it.
        const ProfileFile missing(m_folder->file(u"missing.lng"_s));
        QCOMPARE(MsgBoxButtonTexts::read(missing).Cancel, u"Cancel"_s);
        QCOMPARE(AboutTexts::read(missing).Homepage, u"Homepage:"_s);
        QCOMPARE(OptionsTexts::read(missing).MsgSelectFirst, u"Please select an Item first!"_s);
        QCOMPARE(HighScoreTexts::read(missing, u"Title"_s).Caption, u"Title"_s);
    }

    void fileWithTheKeysShowsItsOwnTexts()
    {
        const ProfileFile newer = file(kNewerFile);
        const MsgBoxButtonTexts buttons = MsgBoxButtonTexts::read(newer);
        QCOMPARE(QStringList({buttons.Yes, buttons.No, buttons.OK, buttons.Cancel}),
                 QStringList({u"Ja"_s, u"Nein"_s, u"Gut"_s, u"Abbrechen"_s}));
        const AboutTexts about = AboutTexts::read(newer);
        QCOMPARE(about.Caption, u"Über Vorpex"_s);
        QCOMPARE(about.MadeBy, u"Entwickelt von:"_s);
        QCOMPARE(about.Homepage, u"Webseite:"_s);
        QCOMPARE(about.Maker, u"Vorpex-Team"_s);
        // Comes from the same [Buttons] key as the message box's OK, so one translation serves
        // both dialogs.
        QCOMPARE(about.OK, u"Gut"_s);
        const OptionsTexts options = OptionsTexts::read(newer);
        QCOMPARE(options.graphicsFilter(), u"Vorpex-Grafiklisten (*.hgf)"_s);
        QCOMPARE(options.skinsFilter(), u"Vorpex-Designs (*.sfn)"_s);
        QCOMPARE(options.graphicsAdded(1), u"1 Grafik wurde hinzugefügt."_s);
        QCOMPARE(options.graphicsAdded(3), u"3 Grafiken wurden hinzugefügt."_s);
        QCOMPARE(options.created(u"sets.hgf"_s), u"sets.hgf wurde erstellt!"_s);
        // The file name takes the place of %1 in the translated "%1: unbrauchbar". A name that
        // itself contains "%1" must come through whole, so the result may not go through a second
        // substitution.
        QCOMPARE(options.skinTitleRefused(u"a%1.sfn"_s), u"a%1.sfn: unbrauchbar"_s);
        QCOMPARE(options.CapError, u"Fehler ..."_s);
        const MessageTexts messages = MessageTexts::read(newer);
        QCOMPARE(messages.MsgLoadingWordList, u"Die Wortliste wird geladen ..."_s);
        // The translated names get the same patterns as the designed ones, so a translation does
        // not change which files a filter shows.
        QCOMPARE(messages.wordListFilters(),
                 QStringList(
                     {u"Wortlisten (*.lst)"_s, u"Textdateien (*.txt)"_s, u"Alle Dateien (*)"_s}));
        const HighScoreTexts scores = HighScoreTexts::read(newer, u"Highscore"_s);
        QCOMPARE(scores.Caption, u"Highscore"_s);
        QCOMPARE(scores.Close, u"Schließen"_s);
        QCOMPARE(scores.ListFor, u"Bestenliste für"_s);
        // Grades the file does not name keep their designed names.
        QCOMPARE(scores.Grades,
                 QStringList({u"Anfänger"_s, u"Normal"_s, u"Profi"_s, u"User defined"_s}));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its meta-object code has to be included
// after it.
QTEST_MAIN(TestDialogTexts)
#include "tst_dialog_texts.moc"
