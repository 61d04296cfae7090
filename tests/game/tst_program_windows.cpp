#include "controls/label.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "platform/fonts.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

// The program's start: every window made and wired on a copy of the shipped program folder.
class TestProgramWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The design font stands in for the desktop's only while the windows are made; file
    // dialogs and menus made later show the desktop's font.
    void desktopFontIsBackAfterTheStart()
    {
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        QFont desktop = QApplication::font();
        desktop.setPointSize(desktop.pointSize() + 3);
        QApplication::setFont(desktop);
        {
            const ProgramWindows windows;
            QCOMPARE(QApplication::font(), desktop);
            QVERIFY(QApplication::font() != designFont(11));
            // The windows' own fonts stay as designed.
            QCOMPARE(windows.fMsgBox->eText->font(), designFont(11));
            QCOMPARE(windows.fOptions->seMin->font().family(), designFont(11).family());
            QCOMPARE(windows.fMain->font(), designFont(11));
            // Polished early, the about window's links still take the focus with Tab.
            QCOMPARE(windows.fSplash->lURL->focusPolicy(), Qt::TabFocus);
            QCOMPARE(windows.fSplash->Label6->focusPolicy(), Qt::TabFocus);
            QCOMPARE(msgBox(), windows.fMsgBox.get());
        }
        QCOMPARE(QApplication::font(), desktop);
        QCOMPARE(msgBox(), nullptr);
    }

    // Ending the program writes the four high-score lists, even when none was played.
    void endingWritesTheScoreFiles()
    {
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        for (int grade = 0; grade < 4; ++grade)
            QVERIFY(!QFile::exists(folder.file(u"score.nf%1"_s.arg(grade))));
        {
            const ProgramWindows windows;
        }
        for (int grade = 0; grade < 4; ++grade)
            QVERIFY2(QFile::exists(folder.file(u"score.nf%1"_s.arg(grade))),
                     qPrintable(QString::number(grade)));
    }
};

QTEST_MAIN(TestProgramWindows)
#include "tst_program_windows.moc"
