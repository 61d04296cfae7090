/*
 * Drives the word list dialog and checks which file it settles on. A test fills a folder, points
 * the dialog at it, enters a name through selectFile() or by keys typed in the name field, and
 * calls accept(). A name that exists as typed is taken as it is, a name without an extension can
 * also find its .lst file, and a name of no file leaves the dialog open. The outcome is read from
 * result(), chosenFile() and the state of the Open button.
 */
#include "game/word_list_dialog.h"
#include "support/test_support.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

class TestWordListDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedNameFindsTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a dictionary without an extension") << "fruitwords"
                                                           << "fruitwords";
        QTest::newRow("a list named without its .lst") << "birds"
                                                       << "birds.lst";
        QTest::newRow("a list with its .lst") << "birds.lst"
                                              << "birds.lst";
        QTest::newRow("a text document") << "notes.txt"
                                         << "notes.txt";
    }
    void typedNameFindsTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        test::ProgramFolder folder;
        // All three files exist in each row, so "fruitwords" has to be found without an .lst
        // added, while "birds" needs one.
        for (const char16_t *name : {u"fruitwords", u"birds.lst", u"notes.txt"})
            folder.write(QString::fromUtf16(name), "word\n");
        WordListDialog dialog;
        dialog.setDirectory(folder.path());
        dialog.selectFile(typed);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFile(), folder.file(chosen));
    }

    void nameOfNoFileIsNotAccepted()
    {
        test::ProgramFolder folder;
        WordListDialog dialog;
        dialog.setDirectory(folder.path());
        dialog.selectFile(u"nothing"_s);
        // Qt's own dialog says the file is not found; the dialog stays open.
        QTimer::singleShot(0, [] {
            // The timer is set before accept(), whose message box blocks in an event loop of its
            // own. The callback runs in that loop, when the box is the active modal widget; set
            // after accept(), it would come too late to close the box.
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        dialog.open();
        dialog.accept();
        QVERIFY(dialog.isVisible());
        dialog.reject();
    }

    // Each opening starts in the folder it is given with an empty name field: a path typed at
    // the second opening is the whole name, never added to the first one's.
    void fieldIsEmptyAtEveryOpening()
    {
        test::ProgramFolder folder;
        folder.write(u"lists/animals.lst"_s, "horse\n");
        folder.write(u"dict/spanish"_s, "casa\n");
        WordListDialog dialog;
        // fileNameEdit is an object name inside Qt's own widget file dialog, so the field is found
        // only where the dialog is not a native one.
        auto *field = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(field);

        dialog.startIn(folder.file(u"lists"_s));
        dialog.open();
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, u"animals"_s);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFile(), folder.file(u"lists/animals.lst"_s));

        dialog.startIn(folder.file(u"lists"_s));
        dialog.open();
        QCOMPARE(field->text(), QString());
        QCOMPARE(dialog.directory().absolutePath(), folder.file(u"lists"_s));
        // Had "animals" stayed in the field, these keys would have been added to it and the result
        // would name no existing file.
        QTest::keyClicks(field, folder.file(u"dict/spanish"_s));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFile(), folder.file(u"dict/spanish"_s));
    }

    void typedNameWithoutExtensionEnablesOpen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a list without its .lst") << u"birds"_s << true;
        QTest::newRow("a dictionary's full path") << u"dict/spanish"_s << true;
        QTest::newRow("no such list") << u"fish"_s << false;
    }
    void typedNameWithoutExtensionEnablesOpen()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        test::ProgramFolder folder;
        folder.write(u"birds.lst"_s, "robin\n");
        folder.write(u"dict/spanish"_s, "casa\n");
        WordListDialog dialog;
        dialog.startIn(folder.path());
        dialog.open();
        auto *field = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
        auto *buttons = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
        QVERIFY(field && buttons);
        QPushButton *open = buttons->button(QDialogButtonBox::Open);
        // A slash marks the row that is typed as a full path.
        QTest::keyClicks(field, typed.contains(u'/') ? folder.file(typed) : typed);
        // Open may change only after the keys are handled, so this waits. A row that expects false
        // can pass here at once, which makes the second comparison, after processEvents(), the one
        // that counts for it.
        QTRY_COMPARE(open->isEnabled(), enabled);
        // The dialog's own checks of the same change do not take it back.
        QCoreApplication::processEvents();
        QCOMPARE(open->isEnabled(), enabled);
        dialog.reject();
    }

    void offersListsTextDocumentsAndAllFiles()
    {
        WordListDialog dialog;
        // Lists compare by position, so the order of the filters is checked too.
        QCOMPARE(
            dialog.nameFilters(),
            (QStringList{u"Wordlist (*.lst)"_s, u"Text Document (*.txt)"_s, u"All files (*)"_s}));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    }
};

QTEST_MAIN(TestWordListDialog)
#include "tst_word_list_dialog.moc"
