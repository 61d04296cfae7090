// The word at the centre of each shipped skin: every slot inside the strip and apart from its
// neighbours whatever the word, the strip and the misses left clear of every other control, and
// the letters not found after a loss marked. Runs in a real window, at the scale the
// environment sets (the suite runs it at 1 and at 2); a screenshot of a word in play, a word
// won and a word lost in each skin lands in the build folder's screenshots/.

#include "controls/button3d.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "dialogs/msg_box.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "support/msg_box_answerer.h"
#include "support/test_support.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

const char *const kSkins[] = {"Default", "Parchment", "Seaside"};

void writeSkinList(const test::ProgramFolder &folder, const QString &current)
{
    folder.write(u"Skins/skins.ini"_s, "[General]\r\nCurrent Skin=" + current.toUtf8() +
                                           "\r\n[Default]\r\nFilename=default\\skin.ini\r\n"
                                           "[Parchment]\r\nFilename=Parchment\\parchment.sfn\r\n"
                                           "[Seaside]\r\nFilename=Seaside\\seaside.sfn\r\n");
}

// The program on the shipped folder with a list of one word, in a skin.
struct Program
{
    Program(const QString &skin, const QString &word)
    {
        test::copyShippedProgramFolder(folder);
        folder.write(u"english.lst"_s, word.toUtf8() + '\n');
        QFile::remove(folder.file(u"english.ini"_s));
        folder.write(u"vorpex20.ini"_s, "[General]\nLanguage File=english.lng\n");
        writeSkinList(folder, skin);
        windows = std::make_unique<ProgramWindows>();
        answers = std::make_unique<test::MsgBoxAnswerer>(windows->fMsgBox.get());
    }
    TfMain &main() { return *windows->fMain; }
    void press(QChar c)
    {
        for (TButton3D *b : main().LetterButtons + main().ExtraButtons) {
            if (b->text() == u'&' + c.toUpper() && b->isEnabled()) {
                b->click();
                // A notice the guess asked for opens once the guess is complete.
                QVERIFY(QTest::qWaitFor([this] { return !main().pendingBoxes().isBusy(); }));
                return;
            }
        }
    }

    test::ProgramFolder folder;
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<test::MsgBoxAnswerer> answers;
};

void saveShot(QWidget *window, const QString &name)
{
    QDir().mkpath(QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots"));
    const qreal scale = window->devicePixelRatioF();
    window->grab().save(QStringLiteral(VORPEX_GENERATED_DIR "/../screenshots/word ") + name +
                        u" at "_s + QString::number(scale) + u"x.png"_s);
}

} // namespace

class TestWordDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotsFitTheStrip_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("word");
        for (const char *skin : kSkins) {
            for (int n = 1; n <= 20; ++n)
                QTest::addRow("%s, %d letters", skin, n)
                    << QString::fromLatin1(skin) << QString(n, u'W');
            QTest::addRow("%s, phrase", skin)
                << QString::fromLatin1(skin) << u"the quick brown foxes"_s;
            QTest::addRow("%s, apostrophes", skin)
                << QString::fromLatin1(skin) << u"rock'n'roll won't stop"_s;
            QTest::addRow("%s, extra letters", skin)
                << QString::fromLatin1(skin) << u"Äpfel für Müßiggänger"_s;
        }
    }

    // Every position has a slot of its own inside the strip, the slot lines stand apart, and
    // the letters stay large until a long phrase needs them smaller.
    void slotsFitTheStrip()
    {
        QFETCH(QString, skin);
        QFETCH(QString, word);
        test::RecordedErrors errors;
        Program program(skin, word);
        TfMain &main = program.main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.bStart->click();
        QVERIFY(main.game().isWordOpen());

        TWordLabel *label = main.lWord;
        QVERIFY(label->look().slots());
        QVERIFY(label->height() >= 28);
        QCOMPARE(label->cells().size(), main.game().round().length());
        const TWordLabel::SlotLayout layout = label->slotLayout();
        QCOMPARE(layout.slots.size(), label->cells().size());
        for (int i = 0; i < layout.slots.size(); ++i) {
            QVERIFY2(label->rect().contains(layout.slots[i]), qPrintable(QString::number(i)));
            if (i > 0)
                QVERIFY(layout.slots[i - 1].right() < layout.slots[i].left());
        }
        // Each slot line leaves a gap to the next one, so the blanks can be counted.
        QVERIFY(layout.slots.first().width() >= 10);
        const int size = layout.font.pixelSize();
        QVERIFY2(size >= (word.size() <= 15 ? 22 : TWordLabel::kSmallestFontSize),
                 qPrintable(QString::number(size)));
        // What a reader hears is the word as the label's text spells it.
        QCOMPARE(label->text(), main.game().DisplayWord());
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    void stripAndMissesLeftOverlapNothing_data()
    {
        QTest::addColumn<QString>("skin");
        for (const char *skin : kSkins)
            QTest::newRow(skin) << QString::fromLatin1(skin);
    }

    // The strip and the misses left cover no other control, the fourth letter row included.
    void stripAndMissesLeftOverlapNothing()
    {
        QFETCH(QString, skin);
        test::RecordedErrors errors;
        Program program(skin, u"Mädchen"_s);
        TfMain &main = program.main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.bStart->click();
        QVERIFY(!main.ExtraButtons.isEmpty());
        QVERIFY(!main.lMissesLeft->text().isEmpty());
        // The picture's frame is drawn around it; the misses left keep clear of it too.
        constexpr int kFrame = 4;
        const QRect picture = main.pJPEGBack->geometry().adjusted(-kFrame, -kFrame, kFrame, kFrame);
        for (QWidget *mine :
             {static_cast<QWidget *>(main.lWord), static_cast<QWidget *>(main.lMissesLeft)}) {
            QVERIFY(main.rect().contains(mine->geometry()));
            for (QWidget *other : main.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other == mine || !other->isVisible() ||
                    other == static_cast<QWidget *>(main.PlasmaForm) ||
                    other->objectName().startsWith(u"pb"))
                    continue;
                const QRect place =
                    other == static_cast<QWidget *>(main.pJPEGBack) ? picture : other->geometry();
                QVERIFY2(!mine->geometry().intersects(place),
                         qPrintable(mine->objectName() + u" covers "_s + other->objectName() +
                                    u' ' +
                                    (other->objectName().isEmpty()
                                         ? qobject_cast<QPushButton *>(other)->text()
                                         : QString())));
            }
        }
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    void wordInPlayWonAndLost_data()
    {
        QTest::addColumn<QString>("skin");
        for (const char *skin : kSkins)
            QTest::newRow(skin) << QString::fromLatin1(skin);
    }

    // A loss is told from a win without reading the notice: the letters not found show in red
    // and a reader hears them. The score panel shows the new score while the notice is open.
    void wordInPlayWonAndLost()
    {
        QFETCH(QString, skin);
        test::RecordedErrors errors;
        Program program(skin, u"knot"_s);
        TfMain &main = program.main();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        main.bStart->click();
        program.press(u'o');
        program.press(u'x');
        saveShot(&main, skin + u", in play"_s);

        QString scoreDuringNotice;
        QString gamesDuringNotice;
        program.answers->onShown = [&](TfMsgBox &) {
            scoreDuringNotice = main.LabelScore->Caption();
            gamesDuringNotice = main.LabelGame->Caption();
        };
        for (QChar c : u"knt"_s)
            program.press(c);
        QVERIFY(!main.game().isWordOpen());
        QCOMPARE(program.answers->shown().last().mode, int(MsgWonNotice));
        QCOMPARE(scoreDuringNotice, QString::number(main.game().score()));
        QCOMPARE(gamesDuringNotice, u"1/1"_s);
        for (const TWordLabel::Cell &cell : main.lWord->cells())
            QVERIFY(cell.kind != TWordLabel::Cell::Missed);
        QVERIFY(main.lWord->missedNote().isEmpty());
        saveShot(&main, skin + u", won"_s);

        main.bStart->click();
        program.press(u'o');
        for (QChar c : u"abcdefghijlm"_s)
            program.press(c);
        QVERIFY(!main.game().isWordOpen());
        QCOMPARE(program.answers->shown().last().mode, int(MsgLostNotice));
        QCOMPARE(scoreDuringNotice, QString::number(main.game().score()));
        QCOMPARE(gamesDuringNotice, u"1/2"_s);
        const QList<TWordLabel::Cell> cells = main.lWord->cells();
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells[1].kind, TWordLabel::Cell::Missed); // n
        QCOMPARE(cells[2].kind, TWordLabel::Cell::Found);  // o
        QCOMPARE(cells[1].text, u"n"_s);
        QCOMPARE(main.lWord->missedNote(), u"missed: K, N, T"_s);
        // The red of the letters not found shows on screen.
        const QImage shown = main.lWord->grab().toImage();
        bool red = false;
        for (int y = 0; y < shown.height() && !red; ++y) {
            for (int x = 0; x < shown.width() && !red; ++x) {
                const QColor c = shown.pixelColor(x, y);
                red = c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        }
        QVERIFY(red);
        saveShot(&main, skin + u", lost"_s);
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }
};

QTEST_MAIN(TestWordDisplay)
#include "tst_word_display.moc"
