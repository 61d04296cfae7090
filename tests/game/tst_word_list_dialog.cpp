#include "game/word_list_dialog.h"
#include "support/test_support.h"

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
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        dialog.open();
        dialog.accept();
        QVERIFY(dialog.isVisible());
        dialog.reject();
    }

    void offersListsTextDocumentsAndAllFiles()
    {
        WordListDialog dialog;
        QCOMPARE(
            dialog.nameFilters(),
            (QStringList{u"Wordlist (*.lst)"_s, u"Text Document (*.txt)"_s, u"All files (*)"_s}));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    }
};

QTEST_MAIN(TestWordListDialog)
#include "tst_word_list_dialog.moc"
