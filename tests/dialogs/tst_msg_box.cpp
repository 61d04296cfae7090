/*
 * Drives a real TfMsgBox through its notices, questions, input box and progress box, and checks
 * answers, layout, skin and captions. A modal showing blocks the test, so whenShown must be called
 * before it to queue a function that looks at the open box and answers it. What that function sees
 * is stored in locals and compared after the showing returns. The progress box returns at once and
 * is examined directly. Each test starts from a new folder, error record and box made by init.
 */
#include "controls/button3d.h"
#include "controls/gauge3d.h"
#include "controls/image.h"
#include "controls/mask_data.h"
#include "controls/paint_box.h"
#include "controls/plasma_form.h"
#include "dialogs/msg_box.h"
#include "platform/error.h"
#include "support/test_pictures.h"
#include "support/test_support.h"
#include "support/widget_probe.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

const QColor kBackColour(10, 20, 30);
// Each picture of the skin has one flat colour, so a single pixel tells which file a control took.
const QColor kButtonColour(200, 100, 0);
const QColor kSmiley1Colour(0, 200, 0);
const QColor kSmiley2Colour(0, 0, 200);
// An odd width, so that centring shows how each half is truncated.
constexpr QSize kSkinButtonSize{97, 37};
constexpr QSize kSkinGaugeSize{260, 30};

// A box with its corners cut away.
MaskData boxMask(QSize size)
{
    // The rectangles hold left, top, right and bottom, with the last two exclusive. At 288 by 126
    // the top row runs from 2 to 286, rows 1 to 124 are full width, and row 125 is cut like the
    // first.
    const int w = size.width();
    const int h = size.height();
    MaskData mask;
    mask.bounds = {0, 0, w, h};
    mask.rects = {{2, 0, w - 2, 1}, {0, 1, w, h - 1}, {2, h - 1, w - 2, h}};
    return mask;
}

// The ways a user can end a showing, for the tables to name; give turns them into input.
enum class Answer { Button1, Button2, Enter, Escape, Close };

} // namespace

// QTest keeps table values in QVariant, which needs the type declared. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestMsgBox : public QObject
{
    Q_OBJECT

private:
    // The box works with files of this folder and its errors land in m_errors, so both are made
    // before the box and released after it.
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::unique_ptr<test::RecordedErrors> m_errors;
    QString m_skinFile;
    std::unique_ptr<TfMsgBox> m_box;
    // Number of the latest whenShown call, by which an old time-out knows that its showing is
    // over.
    int m_answers = 0;
    // Set when the time-out had to close a showing. cleanup turns it into a failure, because the
    // timer's function cannot fail the test itself.
    bool m_leftOpen = false;

    // Writes the same set of files for each skin, whatever the section names. A test leaves a
    // picture out by not naming it in the section, or by naming a file that is not written here,
    // such as gone.msk. The mask is made to the size of the background.
    void writeSkin(const QString &folder, const QByteArray &section, QSize background = {288, 126},
                   QSize button = kSkinButtonSize) const
    {
        m_folder->write(folder + u"/skin.ini", "[fMsgBox]\n" + section);
        m_folder->write(folder + u"/back.bmp", test::solidBmp(background, kBackColour));
        m_folder->write(folder + u"/back.msk", encodeMaskData(boxMask(background)));
        m_folder->write(folder + u"/button.bmp", test::solidBmp(button, kButtonColour));
        m_folder->write(folder + u"/gauge_back.bmp", test::solidBmp(kSkinGaugeSize, Qt::gray));
        m_folder->write(folder + u"/gauge_front.bmp", test::solidBmp(kSkinGaugeSize, Qt::yellow));
        m_folder->write(folder + u"/smile.bmp", test::solidBmp({40, 40}, kSmiley1Colour));
        m_folder->write(folder + u"/sad.bmp", test::solidBmp({40, 40}, kSmiley2Colour));
    }

    static QByteArray fullSection()
    {
        return "Background=back.bmp\n"
               "Background Mask=back.msk\n"
               "System Button.Button_Default=button.bmp\n"
               "Gauge3D.BackImg=gauge_back.bmp\n"
               "Gauge3D.FrontImg=gauge_front.bmp\n"
               "Smiley 1=smile.bmp\n"
               "Smiley 2=sad.bmp\n"
               "lCaption.Left=20\n";
    }

    void makeBox()
    {
        // The old box goes first. Assigning alone would build the new one while the old still
        // existed.
        m_box.reset();
        m_box = std::make_unique<TfMsgBox>(m_skinFile);
    }

    // Answers the next modal showing once the box is up and active. A showing the answer
    // leaves open is closed after a while, so that a failing test cannot hang.
    void whenShown(const std::function<void()> &answer)
    {
        // Suppose showing 1 is answered and showing 2 begins within three seconds. The first timer
        // then finds m_answers at 2 against its own 1 and leaves the second showing alone.
        const int id = ++m_answers;
        // The timer can fire only once an event loop runs, which is the one inside the modal
        // showing. The answer is copied because this function has returned by then; locals it
        // refers to still live, since the test is waiting in that showing. Giving the box as
        // context drops the call if the box is destroyed.
        QTimer::singleShot(0, m_box.get(), [this, answer, id] {
            if (QTest::qWaitForWindowActive(m_box.get()))
                answer();
            // This runs even if the box did not become active and no answer was given, so that
            // case ends as well.
            QTimer::singleShot(3000, m_box.get(), [this, id] {
                if (m_answers == id && m_box->isVisible()) {
                    m_leftOpen = true;
                    // 99 is none of the results the tests expect, so the value cannot pass for an
                    // answer.
                    m_box->done(99);
                }
            });
        });
    }

    void give(Answer answer)
    {
        switch (answer) {
        case Answer::Button1:
            QTest::mouseClick(m_box->Button1, Qt::LeftButton);
            break;
        case Answer::Button2:
            QTest::mouseClick(m_box->Button2, Qt::LeftButton);
            break;
        case Answer::Enter:
            // Keys go to the widget with the focus, as from a real keyboard, so the test covers
            // how that widget passes them on. The box itself gets them if nothing has the focus.
            QTest::keyClick(m_box->focusWidget() ? m_box->focusWidget() : m_box.get(),
                            Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(m_box->focusWidget() ? m_box->focusWidget() : m_box.get(),
                            Qt::Key_Escape);
            break;
        case Answer::Close:
            m_box->close();
            break;
        }
    }

    // Drags the box by its title strip from a spot the caption does not cover.
    void dragStrip(QPoint travel)
    {
        // The points are kept in global coordinates because the strip moves along with the box.
        // For a travel of (30, 20) the move arrives at (280, 30) in the strip. Once the box has
        // followed, the same spot on screen is (250, 10) again, and the release must be converted
        // anew. Reusing the first conversion would add the travel twice.
        TPaintBox *strip = m_box->PaintBox1;
        const QPoint at(250, 10);
        const QPoint press = strip->mapToGlobal(at);
        QTest::mousePress(strip, Qt::LeftButton, {}, at);
        QTest::mouseMove(strip, strip->mapFromGlobal(press + travel));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->mapFromGlobal(press + travel));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::ProgramFolder>();
        // The recorder stands before the box is made, so errors from its construction are caught
        // too.
        m_errors = std::make_unique<test::RecordedErrors>();
        writeSkin(QStringLiteral("Skins/default"), fullSection());
        m_skinFile = m_folder->file(QStringLiteral("Skins/default/skin.ini"));
        m_leftOpen = false;
        makeBox();
    }
    void cleanup()
    {
        m_box.reset();
        m_errors.reset();
        m_folder.reset();
        // This comes last because a failed check returns from the function, and the resets must
        // happen in any case.
        QVERIFY2(!m_leftOpen, "a showing was not answered");
    }

    // Yes gives 0 and No gives 1, while OK gives 2 on a plain notice but 0 on a won or lost one.
    // Closing the window gives 1 in the modes tried here, even where no second button is shown.
    void answers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("result");

        QTest::newRow("question, Yes") << int(MsgYesNo) << Answer::Button1 << 0;
        QTest::newRow("question, No") << int(MsgYesNo) << Answer::Button2 << 1;
        QTest::newRow("question, Enter on Yes") << int(MsgYesNo) << Answer::Enter << 0;
        QTest::newRow("question, Escape") << int(MsgYesNo) << Answer::Escape << 1;
        QTest::newRow("question, closed") << int(MsgYesNo) << Answer::Close << 1;
        QTest::newRow("notice, OK") << int(MsgNotice) << Answer::Button1 << 2;
        QTest::newRow("notice, Enter") << int(MsgNotice) << Answer::Enter << 2;
        QTest::newRow("notice, closed") << int(MsgNotice) << Answer::Close << 1;
        QTest::newRow("won word, OK") << int(MsgWonNotice) << Answer::Button1 << 0;
        QTest::newRow("won word, closed") << int(MsgWonNotice) << Answer::Close << 1;
        QTest::newRow("lost word, OK") << int(MsgLostNotice) << Answer::Button1 << 0;
    }
    void answers()
    {
        QFETCH(int, mode);
        QFETCH(Answer, answer);
        QFETCH(int, result);
        // Catching by reference is fine here, as the showing below ends before the locals do.
        whenShown([&] { give(answer); });
        QCOMPARE(m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), mode, false),
                 result);
        QVERIFY(!m_box->isVisible());
    }

    // The expected result is that of OK, since the box has to stay open until its first button is
    // clicked.
    void escapeDoesNothingWithoutSecondButton_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("result");
        QTest::newRow("notice") << int(MsgNotice) << 2;
        QTest::newRow("won word") << int(MsgWonNotice) << 0;
        QTest::newRow("lost word") << int(MsgLostNotice) << 0;
    }
    void escapeDoesNothingWithoutSecondButton()
    {
        QFETCH(int, mode);
        QFETCH(int, result);
        bool openAfterEscape = false;
        whenShown([&] {
            // Escape is sent twice, first to the focused button and then to the box itself, so
            // that neither path closes it. The wait gives a delayed close time to happen before
            // the box is looked at.
            give(Answer::Escape);
            QTest::keyClick(m_box.get(), Qt::Key_Escape);
            QTest::qWait(100);
            openAfterEscape = m_box->isVisible();
            give(Answer::Button1);
        });
        QCOMPARE(m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), mode, false),
                 result);
        QVERIFY(openAfterEscape);
    }

    // The captions, visibility and places are set at every showing, whatever the one before
    // left behind.
    void buttonsPerMode_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption1");
        QTest::addColumn<QString>("caption2");
        QTest::addColumn<bool>("button2Shown");

        // Each row pairs the mode with a different one before it, so a button left hidden or moved
        // by the first showing would be noticed. The second caption is compared only where that
        // button shows.
        QTest::newRow("question after notice") << int(MsgNotice) << int(MsgYesNo) << "Yes"
                                               << "No" << true;
        QTest::newRow("notice after question") << int(MsgYesNo) << int(MsgNotice) << "OK"
                                               << "No" << false;
        QTest::newRow("won word after question") << int(MsgYesNo) << int(MsgWonNotice) << "OK"
                                                 << "No" << false;
        QTest::newRow("lost word after notice") << int(MsgNotice) << int(MsgLostNotice) << "OK"
                                                << "No" << false;
    }
    void buttonsPerMode()
    {
        QFETCH(int, before);
        QFETCH(int, mode);
        QFETCH(QString, caption1);
        QFETCH(QString, caption2);
        QFETCH(bool, button2Shown);

        // Button1 is present in each mode used here, so one answer serves for any first showing.
        whenShown([&] { give(Answer::Button1); });
        m_box->ShowMsgBox(QStringLiteral("First"), QStringLiteral("Text"), before, false);

        QString seen1;
        QString seen2;
        bool button1Shown = false;
        bool seen2Shown = false;
        QPoint button1Pos;
        QPoint button2Pos;
        QWidget *focus = nullptr;
        // All of this has to be read while the box is open: once it is hidden, isVisible is false
        // for its buttons as well.
        whenShown([&] {
            seen1 = m_box->Button1->text();
            seen2 = m_box->Button2->text();
            button1Shown = m_box->Button1->isVisible();
            seen2Shown = m_box->Button2->isVisible();
            button1Pos = m_box->Button1->pos();
            button2Pos = m_box->Button2->pos();
            focus = m_box->focusWidget();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), mode, false);

        QCOMPARE(seen1, caption1);
        QVERIFY(button1Shown);
        QCOMPARE(focus, m_box->Button1);
        QCOMPARE(seen2Shown, button2Shown);
        if (button2Shown) {
            QCOMPARE(seen2, caption2);
            // With two buttons both places are fixed and do not depend on the button's width. The
            // second stands one pixel higher than the first.
            QCOMPARE(button1Pos, QPoint(32, 80));
            QCOMPARE(button2Pos, QPoint(168, 79));
        } else {
            // Each half is truncated by itself: 288 / 2 - 97 / 2 is 144 - 48 = 96. Centring as
            // (288 - 97) / 2 would give 95, which is why the skin's button has an odd width.
            const int centred = m_box->width() / 2 - m_box->Button1->width() / 2;
            QCOMPARE(m_box->Button1->width(), kSkinButtonSize.width());
            QCOMPARE(button1Pos, QPoint(centred, 80));
        }
    }

    // The captions come from the language file in force; one made without them, or none,
    // gives the designed captions.
    void buttonCaptionsFromTheLanguageFile_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("captions");
        // The captions are listed in the order the three showings below collect them: both buttons
        // of the question, OK of the notice, then Cancel of the input box.
        QTest::newRow("German") << QByteArray(
                                       "[Buttons]\nYes=Ja\nNo=Nein\nOK=OK\nCancel=Abbrechen\n")
                                << QStringList{u"Ja"_s, u"Nein"_s, u"OK"_s, u"Abbrechen"_s};
        QTest::newRow("without the keys") << QByteArray("[Buttons]\nNext Word=Neues Wort\n")
                                          << QStringList{u"Yes"_s, u"No"_s, u"OK"_s, u"Cancel"_s};
    }
    void buttonCaptionsFromTheLanguageFile()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, captions);
        m_folder->write(u"texts.lng"_s, language);
        // The box already exists at this point, so the file has to take effect on a later showing
        // and not just at construction.
        m_box->setLanguageFile(m_folder->file(u"texts.lng"_s));
        QStringList seen;
        whenShown([&] {
            seen << m_box->Button1->text() << m_box->Button2->text();
            give(Answer::Button2);
        });
        m_box->ShowMsgBox(u"Frage"_s, u"Text"_s, MsgYesNo, false);
        whenShown([&] {
            seen << m_box->Button1->text();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(u"Hinweis"_s, u"Text"_s, MsgNotice, false);
        whenShown([&] {
            seen << m_box->Button2->text();
            give(Answer::Button2);
        });
        m_box->ShowInputBox(u"Name"_s, u"Text"_s, QString());
        QCOMPARE(seen, captions);
    }

    // A message wider than the box is broken between words into the two lines the box holds;
    // the prompt of the input box keeps to the one line above its field.
    void longMessageIsBrokenIntoLines()
    {
        const QString question = u"Do you really want to delete this graphics from your list?"_s;
        QString shown;
        whenShown([&] {
            shown = m_box->lText->text();
            give(Answer::Button2);
        });
        m_box->ShowMsgBox(u"Question"_s, question, MsgYesNo, false);
        // message() keeps the text as it was passed in, while the label holds the broken one.
        QCOMPARE(m_box->message(), question);
        const QStringList lines = shown.split(u'\n');
        QCOMPARE(lines.size(), 2);
        // Joining with a blank must give the question back, so each break replaced exactly one
        // blank and no word was cut or lost.
        QCOMPARE(lines.join(u' '), question);
        const QFontMetrics metrics(m_box->lText->font());
        // Measured in the label's own font, because the breaking is right only for the font it is
        // drawn in.
        for (const QString &line : lines)
            QVERIFY(metrics.horizontalAdvance(line) <= m_box->lText->width());
        // Nothing was cut off, so there is no need for a tool tip. The prompt below does lose its
        // end and must offer the whole text there.
        QVERIFY(m_box->lText->toolTip().isEmpty());

        whenShown([&] {
            shown = m_box->lText->text();
            give(Answer::Button2);
        });
        m_box->ShowInputBox(u"TOP 10"_s, question, QString());
        QVERIFY(!shown.contains(u'\n'));
        QVERIFY(shown.endsWith(u'…'));
        QCOMPARE(m_box->lText->toolTip(), question);
    }

    // A line break given by the caller is kept as it stands. The text of a message is centred and
    // starts at 39, lower than the prompt of the input box.
    void textsOfTheShowing()
    {
        QString caption;
        QString text;
        int textTop = 0;
        bool editShown = true;
        whenShown([&] {
            caption = m_box->lCaption->text();
            text = m_box->lText->text();
            textTop = m_box->lText->y();
            editShown = m_box->eText->isVisible();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Vorpex"), QStringLiteral("Line one\nLine two"), MsgNotice,
                          false);
        QCOMPARE(caption, QStringLiteral("Vorpex"));
        QCOMPARE(text, QStringLiteral("Line one\nLine two"));
        QCOMPARE(textTop, 39);
        QVERIFY(!editShown);
        QVERIFY(m_box->lText->alignment().testFlag(Qt::AlignHCenter));
    }

    void wonAndLostNoticesShowTheirSmiley_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("won word") << int(MsgWonNotice) << kSmiley1Colour;
        QTest::newRow("lost word") << int(MsgLostNotice) << kSmiley2Colour;
    }
    void wonAndLostNoticesShowTheirSmiley()
    {
        QFETCH(int, mode);
        QFETCH(QColor, colour);
        bool imageShown = false;
        QColor seen;
        whenShown([&] {
            imageShown = m_box->Image->isVisible();
            // Any pixel inside the 40 by 40 picture would do, as it has one colour throughout.
            seen = m_box->Image->picture().pixelColor(5, 5);
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), mode, false);
        QVERIFY(imageShown);
        QCOMPARE(seen, colour);

        // A later notice of another kind shows no picture.
        whenShown([&] {
            imageShown = m_box->Image->isVisible();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, false);
        QVERIFY(!imageShown);
    }

    // A picture can be missing in two ways, and both are tried. The won notice finds no key for
    // its smiley, and the lost notice finds a key whose file does not exist. Neither counts as an
    // error: the notice appears with its OK and returns 0 as usual.
    void smileyMissingFromSkinShowsNoticeWithoutPicture()
    {
        writeSkin(QStringLiteral("Skins/plain"), "Background=back.bmp\n"
                                                 "Background Mask=back.msk\n"
                                                 "Smiley 2=gone.bmp\n");
        m_skinFile = m_folder->file(QStringLiteral("Skins/plain/skin.ini"));
        // A new box is needed here because the one from init was made with the default skin file.
        makeBox();
        for (int mode : {int(MsgWonNotice), int(MsgLostNotice)}) {
            bool imageShown = true;
            bool okShown = false;
            whenShown([&] {
                imageShown = m_box->Image->isVisible();
                okShown = m_box->Button1->isVisible() && m_box->Button1->text() == u"OK";
                give(Answer::Button1);
            });
            QCOMPARE(
                m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), mode, false), 0);
            QVERIFY(!imageShown);
            QVERIFY(okShown);
        }
        QCOMPARE(m_errors->messages(), QStringList());
    }

    // Whatever was typed is dropped on Cancel, Escape and closing, and the default comes back. OK
    // returns the field exactly, with its blanks, and an empty text is not replaced by the
    // default.
    void inputBoxAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("result");

        QTest::newRow("Cancel gives the default") << "Bob" << Answer::Button2 << "Ann";
        QTest::newRow("Escape gives the default") << "Bob" << Answer::Escape << "Ann";
        QTest::newRow("closed gives the default") << "Bob" << Answer::Close << "Ann";
        QTest::newRow("OK gives the text") << "Bob" << Answer::Button1 << "Bob";
        QTest::newRow("OK keeps blanks") << "  Bob " << Answer::Button1 << "  Bob ";
        QTest::newRow("OK gives an empty text") << "" << Answer::Button1 << "";
        QTest::newRow("Enter in the field presses OK") << "Eve" << Answer::Enter << "Eve";
    }
    void inputBoxAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(Answer, answer);
        QFETCH(QString, result);
        QWidget *focus = nullptr;
        QString shownText;
        whenShown([&] {
            focus = m_box->focusWidget();
            shownText = m_box->eText->text();
            // The default has to be cleared first, or the typed letters would be added to "Ann".
            // For the empty row keyClicks then types nothing and the field stays empty.
            m_box->eText->clear();
            QTest::keyClicks(m_box->eText, typed);
            give(answer);
        });
        QCOMPARE(m_box->ShowInputBox(QStringLiteral("Name"), QStringLiteral("Your name:"),
                                     QStringLiteral("Ann")),
                 result);
        // The field has the focus from the start, so Enter reaches it first and has to press OK
        // from there.
        QCOMPARE(focus, m_box->eText);
        QCOMPARE(shownText, QStringLiteral("Ann"));
    }

    // The prompt sits at 31 and is aligned to the top left, above the field, where a message
    // stands at 39. The first button reads OK here, not Yes, although both buttons show as in a
    // question.
    void inputBoxLayout()
    {
        int promptTop = 0;
        Qt::Alignment promptAlign;
        QString prompt;
        QString caption1;
        QString caption2;
        bool editShown = false;
        bool button2Shown = false;
        whenShown([&] {
            promptTop = m_box->lText->y();
            promptAlign = m_box->lText->alignment();
            prompt = m_box->lText->text();
            caption1 = m_box->Button1->text();
            caption2 = m_box->Button2->text();
            editShown = m_box->eText->isVisible();
            button2Shown = m_box->Button2->isVisible();
            give(Answer::Button1);
        });
        m_box->ShowInputBox(QStringLiteral("Name"), QStringLiteral("Your name:"), QString());
        QCOMPARE(promptTop, 31);
        QVERIFY(promptAlign.testFlag(Qt::AlignLeft));
        QVERIFY(promptAlign.testFlag(Qt::AlignTop));
        QCOMPARE(prompt, QStringLiteral("Your name:"));
        QCOMPARE(caption1, QStringLiteral("OK"));
        QCOMPARE(caption2, QStringLiteral("Cancel"));
        QVERIFY(editShown);
        QVERIFY(button2Shown);

        // The question after it puts the text back in its place, without the field.
        whenShown([&] {
            promptTop = m_box->lText->y();
            editShown = m_box->eText->isVisible();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgYesNo, false);
        QCOMPARE(promptTop, 39);
        QVERIFY(!editShown);
    }

    // The same drag is made in both rows, and the last argument of ShowMsgBox alone decides
    // whether the box follows.
    void titleStripMovesOnlyAMovableBox_data()
    {
        QTest::addColumn<bool>("movable");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("movable") << true << QPoint(30, 20);
        QTest::newRow("not movable") << false << QPoint(0, 0);
    }
    void titleStripMovesOnlyAMovableBox()
    {
        QFETCH(bool, movable);
        QFETCH(QPoint, moved);
        QPoint before;
        QPoint after;
        whenShown([&] {
            // Both positions are taken inside one showing, so placing the box at the start cannot
            // enter into the difference.
            before = m_box->pos();
            dragStrip(QPoint(30, 20));
            after = m_box->pos();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, movable);
        QCOMPARE(after - before, moved);
    }

    // ShowInputBox has no argument for this, so the box must follow the drag without being asked.
    // It comes after no other showing here, so it cannot have inherited the setting.
    void inputBoxIsAlwaysMovable()
    {
        QPoint before;
        QPoint after;
        whenShown([&] {
            before = m_box->pos();
            dragStrip(QPoint(-15, 25));
            after = m_box->pos();
            give(Answer::Button2);
        });
        m_box->ShowInputBox(QStringLiteral("Name"), QStringLiteral("Your name:"), QString());
        QCOMPARE(after - before, QPoint(-15, 25));
    }

    // Three showings share one box: the first is centred on the screen, the second is dragged, and
    // the third must open where the drag ended. The third is a question that cannot be moved, so
    // the place is kept across modes too.
    void boxKeepsItsPlaceBetweenShowings()
    {
        QPoint first;
        whenShown([&] {
            first = m_box->pos();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, true);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // rect() is read after the showing, when the skin has set the size. For 288 by 126 its
        // centre is (143, 62), which is taken from the middle of the usable screen area.
        QCOMPARE(first, screen.center() - m_box->rect().center());

        QPoint moved;
        whenShown([&] {
            dragStrip(QPoint(40, -30));
            moved = m_box->pos();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, true);
        QCOMPARE(moved, first + QPoint(40, -30));

        QPoint third;
        whenShown([&] {
            third = m_box->pos();
            give(Answer::Button2);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgYesNo, false);
        QCOMPARE(third, moved);
    }

    void progressShowsGaugeAndCancelOnly()
    {
        // This call returns with the box still open, so no answer is queued and the checks follow
        // directly.
        m_box->ShowProgressBox(QStringLiteral("Loading"), QStringLiteral("Words"), 10, false);
        QVERIFY(m_box->isVisible());
        QVERIFY(m_box->isProgressBoxShown());
        QVERIFY(m_box->Gauge3D->isVisible());
        QVERIFY(!m_box->Button1->isVisible());
        QVERIFY(m_box->Button2->isVisible());
        QCOMPARE(m_box->Button2->text(), QStringLiteral("Cancel"));
        QCOMPARE(m_box->Gauge3D->size(), kSkinGaugeSize);
        // The gauge takes the size of its picture and is centred: (288 - 260) / 2 = 14.
        QCOMPARE(m_box->Gauge3D->x(), (m_box->width() - kSkinGaugeSize.width()) / 2);
        QCOMPARE(m_box->Gauge3D->MaxValue(), 10);
        QCOMPARE(m_box->Gauge3D->Value(), 0);

        m_box->SetProgress(10);
        QVERIFY(!m_box->isVisible());
        // A child of a hidden box is invisible anyway. isVisibleTo asks whether the gauge would
        // show if the box did, and so tells that it was hidden itself.
        QVERIFY(!m_box->Gauge3D->isVisibleTo(m_box.get()));

        // The gauge stays out of the showings that follow.
        bool gaugeShown = true;
        whenShown([&] {
            gaugeShown = m_box->Gauge3D->isVisible();
            give(Answer::Button1);
        });
        QCOMPARE(
            m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, false),
            2);
        QVERIFY(!gaugeShown);
    }

    // The bad maximum has to be refused before anything changes. The notice afterwards shows that
    // the gauge was not left switched on by the failed call.
    void negativeMaximumFailsBeforeTheBoxShows()
    {
        const QString error = test::errorMessageOf([this] {
            m_box->ShowProgressBox(QStringLiteral("Loading"), QStringLiteral("Words"), -1, false);
        });
        QCOMPARE(error, QStringLiteral("Out of Range"));
        QVERIFY(!m_box->isVisible());

        bool gaugeShown = true;
        whenShown([&] {
            gaugeShown = m_box->Gauge3D->isVisible();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, false);
        QVERIFY(!gaugeShown);
    }

    // The box closes on reaching the maximum, not on a percentage that looks full. 999 of 1000 is
    // 99.9 percent, which rounding would turn into 100, yet the box stays open. With a maximum of
    // 0 there is no full state and no value closes it.
    void setProgressClosesOnlyAtTheFull_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("open");

        QTest::newRow("one below the maximum") << 10 << 9 << true;
        QTest::newRow("one below a large maximum") << 1000 << 999 << true;
        QTest::newRow("at the maximum") << 10 << 10 << false;
        QTest::newRow("above the maximum") << 10 << 500 << false;
        QTest::newRow("maximum 0, value 0") << 0 << 0 << true;
        QTest::newRow("maximum 0, value above") << 0 << 7 << true;
    }
    void setProgressClosesOnlyAtTheFull()
    {
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, open);
        m_box->ShowProgressBox(QStringLiteral("Loading"), QStringLiteral("Words"), maximum, true);
        m_box->SetProgress(value);
        QCOMPARE(m_box->isVisible(), open);
        QCOMPARE(m_box->Gauge3D->isVisibleTo(m_box.get()), open);
        // Values above the maximum are held at it: 500 of 10 is stored as 10, and 7 of 0 as 0.
        QCOMPARE(m_box->Gauge3D->Value(), qMin(value, maximum));
        if (open) {
            // An open box must not claim to be complete, so the percentage is cut off at 99.
            // Cancel then has to close it, also where the maximum is 0 and progress cannot.
            QVERIFY(m_box->Gauge3D->Percentage() <= 99);
            QTest::mouseClick(m_box->Button2, Qt::LeftButton);
            QVERIFY(!m_box->isVisible());
        }
    }

    void cancelHidesTheProgressBox_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Cancel") << Answer::Button2;
        QTest::newRow("Escape") << Answer::Escape;
        QTest::newRow("closed") << Answer::Close;
    }
    void cancelHidesTheProgressBox()
    {
        QFETCH(Answer, answer);
        m_box->ShowProgressBox(QStringLiteral("Loading"), QStringLiteral("Words"), 100, false);
        // No whenShown is used here, so the test itself waits until the box is active and can take
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(m_box.get()));
        m_box->SetProgress(40);
        give(answer);
        // Lets events still queued by the answer run before the state is checked.
        QCoreApplication::processEvents();
        QVERIFY(!m_box->isVisible());
        QVERIFY(!m_box->isProgressBoxShown());
        QVERIFY(!m_box->Gauge3D->isVisibleTo(m_box.get()));

        // Further steps of a loader that missed the cancel do not bring the box back.
        m_box->SetProgress(100);
        QVERIFY(!m_box->isVisible());
    }

    // Created at start, the box decodes its pictures when it first shows.
    void skinAppliedAtTheFirstShowing()
    {
        // Both pictures are still empty after construction, which shows that the skin has not been
        // applied yet.
        QVERIFY(m_box->PlasmaForm1->picture().isNull());
        QVERIFY(m_box->Button1->Button_Default().isNull());
        // A plain show is enough to apply the skin; no modal showing or answer is needed.
        m_box->show();
        m_box->hide();
        QCOMPARE(m_errors->messages(), QStringList());
        QCOMPARE(m_box->size(), QSize(288, 126));
        QCOMPARE(m_box->PlasmaForm1->picture().pixelColor(100, 50), kBackColour);
        // The window's outline must equal the region made from the same mask that writeSkin
        // encoded, cut corners included.
        QCOMPARE(m_box->mask(), regionFromMask(boxMask({288, 126})));
        QCOMPARE(m_box->Button1->size(), kSkinButtonSize);
        QCOMPARE(m_box->Button2->size(), kSkinButtonSize);
        QCOMPARE(m_box->Button1->Button_Default().pixelColor(1, 1), kButtonColour);
        QCOMPARE(m_box->Gauge3D->size(), kSkinGaugeSize);
        QCOMPARE(m_box->Gauge3D->FrontImage().pixelColor(1, 1), QColor(Qt::yellow));
        QCOMPARE(m_box->lCaption->x(), 20);
    }

    // A showing after a change of skin takes the skin in force before it lays out its buttons,
    // and a change back takes the first skin again.
    void changedSkinAppliedBeforeTheButtonsAreLaidOut()
    {
        // Background and button differ in size from the default skin, so a layout made with the
        // old sizes would give other numbers. The gauge and smileys are not named, and that must
        // not raise an error.
        writeSkin(QStringLiteral("Skins/other"),
                  "Background=back.bmp\n"
                  "Background Mask=back.msk\n"
                  "System Button.Button_Default=button.bmp\n",
                  {300, 140}, {110, 30});
        m_box->setSkinFile(m_folder->file(QStringLiteral("Skins/other/skin.ini")));
        QSize buttonSize;
        QPoint button1Pos;
        QSize boxSize;
        whenShown([&] {
            buttonSize = m_box->Button1->size();
            button1Pos = m_box->Button1->pos();
            boxSize = m_box->size();
            give(Answer::Button1);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, false);
        QCOMPARE(boxSize, QSize(300, 140));
        QCOMPARE(buttonSize, QSize(110, 30));
        // 150 - 55 = 95. With the old box and button it would have been 96, so even this one pixel
        // tells which skin was used.
        QCOMPARE(button1Pos.x(), 300 / 2 - 110 / 2);
        QCOMPARE(m_box->mask(), regionFromMask(boxMask({300, 140})));

        // The first skin is read again from its own file, and its sizes must come back without a
        // trace of the larger ones.
        m_box->setSkinFile(m_skinFile);
        whenShown([&] {
            buttonSize = m_box->Button2->size();
            boxSize = m_box->size();
            give(Answer::Button2);
        });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgYesNo, false);
        QCOMPARE(boxSize, QSize(288, 126));
        QCOMPARE(buttonSize, kSkinButtonSize);
        QCOMPARE(m_box->mask(), regionFromMask(boxMask({288, 126})));
        QCOMPARE(m_errors->messages(), QStringList());
    }

    // The mask file named here does not exist. The error belongs to the first showing, not to
    // construction, and the box must still ask its question and return the right answers without a
    // skin.
    void missingMaskReportedAtTheFirstShowingAndBoxStillWorks()
    {
        writeSkin(QStringLiteral("Skins/broken"), "Background=back.bmp\n"
                                                  "Background Mask=gone.msk\n"
                                                  "System Button.Button_Default=button.bmp\n");
        m_skinFile = m_folder->file(QStringLiteral("Skins/broken/skin.ini"));
        makeBox();
        QCOMPARE(m_errors->messages(), QStringList());

        bool plain = false;
        whenShown([&] {
            // The skinning stopped at the outline: no background, no button pictures.
            plain = m_box->PlasmaForm1->picture().isNull() && m_box->mask().isEmpty() &&
                    m_box->Button1->size() == QSize(96, 38);
            give(Answer::Button1);
        });
        QCOMPARE(
            m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgYesNo, false), 0);
        QVERIFY(plain);
        QCOMPARE(m_errors->messages().size(), 1);
        // Only the start of the message is compared, since what follows it is not fixed by this
        // test.
        QVERIFY(m_errors->messages().first().startsWith(QStringLiteral("Error Loading Mask: ")));
        whenShown([&] { give(Answer::Button2); });
        QCOMPARE(
            m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgYesNo, false), 1);
        // The count is still 1: a skin that failed is not tried and reported again at each
        // showing.
        QCOMPARE(m_errors->messages().size(), 1);
    }

    // A question asked after a notice keeps its "No" even when the new skin fails to load.
    void failedReskinStillLaysOutTheQuestion()
    {
        // The notice comes first because it hides the second button and sets the caption to OK. If
        // the failing skin stopped the layout, the question would open in that state and could not
        // be answered with No.
        whenShown([&] { give(Answer::Button1); });
        m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgNotice, false);
        writeSkin(QStringLiteral("Skins/broken"), "Background=back.bmp\n"
                                                  "Background Mask=gone.msk\n");
        // Unlike the missing mask above, the failure meets a box that already wears a good skin.
        m_box->setSkinFile(m_folder->file(QStringLiteral("Skins/broken/skin.ini")));
        bool secondShown = false;
        QString firstCaption;
        whenShown([&] {
            secondShown = m_box->Button2->isVisible();
            firstCaption = m_box->Button1->text();
            give(Answer::Button2);
        });
        QCOMPARE(
            m_box->ShowMsgBox(QStringLiteral("Title"), QStringLiteral("Text"), MsgYesNo, false), 1);
        QVERIFY(secondShown);
        QCOMPARE(firstCaption, QStringLiteral("Yes"));
        // The failure is reported once, and the showing goes on after it.
        QCOMPARE(m_errors->messages().size(), 1);
        QVERIFY(m_errors->messages().first().startsWith(QStringLiteral("Error Loading Mask: ")));
    }
};

// QTEST_MAIN supplies the application object the widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestMsgBox)
#include "tst_msg_box.moc"
