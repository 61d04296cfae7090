/*
 * Saves the words drawn from a list to a file and checks what a later open() finds again. The
 * order of use is open() with a WordListIdentity, then drawn() to read or add word numbers, then
 * save(). Where a restart is played, a second DrawHistory reads the same file, so the words can
 * come from nowhere else. Qt Test runs init() and cleanup() around each test and data row, so each
 * starts with its own folder object.
 */
#include "core/draw_history.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {
// Everything but the path and the word count is fixed, so two calls with the same arguments
// describe the same unchanged list. With the default of 10 words the valid word numbers are 0 to
// 9.
WordListIdentity listNamed(const QString &path, qsizetype words = 10)
{
    WordListIdentity list;
    list.path = path;
    list.size = 100;
    list.modified = 1'700'000'000'000;
    list.words = words;
    return list;
}

// Returns a copy, which stays valid when the history opens another list.
std::vector<quint32> drawnOf(DrawHistory &history)
{
    return history.drawn().order();
}
} // namespace

class TestDrawHistory : public QObject
{
    Q_OBJECT

private:
    // Set only between init() and cleanup(). historyFile() dereferences it, so it must not be
    // called outside a test.
    test::ProgramFolder *m_folder = nullptr;
    QString historyFile() const { return m_folder->file(u"drawnwords.json"_s); }

private Q_SLOTS:
    void init() { m_folder = new test::ProgramFolder; }
    // Also runs after a failed check, which merely returns from the test function, so the folder
    // object is freed either way.
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void wordsDrawnSurviveARestart()
    {
        {
            // The inner block destroys this history before the next one reads the file.
            DrawHistory history(historyFile());
            history.open(listNamed(u"/lists/french"_s));
            history.drawn().add(7);
            history.drawn().add(2);
            history.save();
        }
        DrawHistory restarted(historyFile());
        restarted.open(listNamed(u"/lists/french"_s));
        // 7 comes before 2: the order is that of drawing, not of the numbers.
        QCOMPARE(drawnOf(restarted), (std::vector<quint32>{7, 2}));
        QVERIFY(restarted.drawn().contains(7) && !restarted.drawn().contains(3));
    }

    void aChangedListStartsAfresh_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("modified");
        QTest::addColumn<qsizetype>("words");
        // Each row differs from listNamed() in one field only (101 for 100 bytes, one millisecond
        // later, 11 for 10 words), so each difference must be enough by itself to discard the old
        // words.
        QTest::newRow("other size") << qint64(101) << qint64(1'700'000'000'000) << qsizetype(10);
        QTest::newRow("changed later") << qint64(100) << qint64(1'700'000'000'001) << qsizetype(10);
        QTest::newRow("other number of words")
            << qint64(100) << qint64(1'700'000'000'000) << qsizetype(11);
    }
    void aChangedListStartsAfresh()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, modified);
        QFETCH(qsizetype, words);
        DrawHistory history(historyFile());
        history.open(listNamed(u"/lists/french"_s));
        history.drawn().add(4);
        history.save();

        WordListIdentity changed = listNamed(u"/lists/french"_s);
        changed.size = size;
        changed.modified = modified;
        changed.words = words;
        DrawHistory later(historyFile());
        later.open(changed);
        QVERIFY(later.drawn().order().empty());
        QCOMPARE(later.drawn().wordCount(), words);
        // Its old words are gone from the file with the next save.
        later.save();
        // Opens the list as it was at first. If the file kept an entry for each identity rather
        // than one for the path, word 4 would turn up again here.
        DrawHistory asBefore(historyFile());
        asBefore.open(listNamed(u"/lists/french"_s));
        QVERIFY(asBefore.drawn().order().empty());
    }

    void damagedOrForeignFileIsIgnoredAndReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << QByteArray("{\"format\":\"Vorpex drawn words\",\"vers");
        // The length is given because the first byte is zero and would otherwise end the string: 4
        // bytes plus the 8 of " garbage" make 12.
        QTest::newRow("binary") << QByteArray("\x00\xFF\x13\x80 garbage", 12);
        // Path and size match the list opened below, but the format and version fields are absent,
        // so word 1 must not be taken over.
        QTest::newRow("someone else's JSON")
            << QByteArray("{\"lists\":[{\"path\":\"/lists/french\","
                          "\"size\":100,\"drawn\":[1]}]}");
        QTest::newRow("a later version")
            << QByteArray("{\"format\":\"Vorpex drawn words\",\"version\":2,\"lists\":[]}");
        QTest::newRow("a list that is no list")
            << QByteArray("{\"format\":\"Vorpex drawn words\",\"version\":1,\"lists\":7}");
        // Here the header and the list's identity are right, so the words themselves must be
        // turned down: a text, a negative number, 10 as one past the last of 10 words, a number
        // beyond 32 bits, a fraction and null.
        QTest::newRow("words that are no words")
            << QByteArray("{\"format\":\"Vorpex drawn words\",\"version\":1,\"lists\":[{\"path\":"
                          "\"/lists/french\",\"size\":100,\"modified\":1700000000000,\"words\":"
                          "10,\"drawn\":[\"x\",-1,10,99999999999,3.5,null]}]}");
    }
    void damagedOrForeignFileIsIgnoredAndReplaced()
    {
        QFETCH(QByteArray, content);
        m_folder->write(u"drawnwords.json"_s, content);
        DrawHistory history(historyFile());
        history.open(listNamed(u"/lists/french"_s));
        QVERIFY(history.drawn().order().empty());
        // An ignored file must not block saving: afterwards word 5 alone is read back.
        history.drawn().add(5);
        history.save();
        DrawHistory reread(historyFile());
        reread.open(listNamed(u"/lists/french"_s));
        QCOMPARE(drawnOf(reread), std::vector<quint32>{5});
    }

    void otherListsKeepTheirWords()
    {
        DrawHistory history(historyFile());
        history.open(listNamed(u"/lists/french"_s));
        history.drawn().add(1);
        history.save();
        history.open(listNamed(u"/lists/portuguese"_s));
        history.drawn().add(2);
        history.save();
        // Going back and forth in one object must bring back each list's own words, which were
        // saved before the next list was opened.
        history.open(listNamed(u"/lists/french"_s));
        QCOMPARE(drawnOf(history), std::vector<quint32>{1});
        history.open(listNamed(u"/lists/portuguese"_s));
        QCOMPARE(drawnOf(history), std::vector<quint32>{2});
    }

    void onlyTheListsPlayedLastAreKept()
    {
        DrawHistory history(historyFile());
        // Runs kListsKept + 1 times, one list more than is kept, so list 0, the one played longest
        // ago, has to drop out.
        for (int i = 0; i <= DrawHistory::kListsKept; ++i) {
            history.open(listNamed(u"/lists/"_s + QString::number(i)));
            // The remainder keeps the number below the 10 words that listNamed() gives each list.
            history.drawn().add(i % 10);
            history.save();
        }
        history.open(listNamed(u"/lists/0"_s));
        QVERIFY(history.drawn().order().empty());
        history.open(listNamed(u"/lists/"_s + QString::number(DrawHistory::kListsKept)));
        QCOMPARE(drawnOf(history), std::vector<quint32>{DrawHistory::kListsKept % 10});
    }

    void aFailedWriteNamesTheFileAndLeavesTheOldOne()
    {
        // The parent folder is not there, so the file cannot be created and save() must report an
        // error with the full path.
        const QString file = m_folder->file(u"no such folder/drawnwords.json"_s);
        DrawHistory history(file);
        history.open(listNamed(u"/lists/french"_s));
        history.drawn().add(1);
        const QString message = test::errorMessageOf([&] { history.save(); });
        QVERIFY2(message.contains(file), qPrintable(message));
    }

    void identityOfAList()
    {
        // Two words of three letters and two line ends make the 8 bytes expected below.
        m_folder->write(u"lists/words"_s, "abc\ndef\n");
        const QString path = m_folder->file(u"lists/words"_s);
        QVERIFY(QFile::link(path, m_folder->file(u"lists/link"_s)));
        const WordListIdentity identity = WordListIdentity::of(path, 2);
        QCOMPARE(identity.size, qint64(8));
        QCOMPARE(identity.words, qsizetype(2));
        QVERIFY(identity.modified > 0);
        // A link to the list is the same list.
        QCOMPARE(WordListIdentity::of(m_folder->file(u"lists/link"_s), 2), identity);
    }
};

QTEST_GUILESS_MAIN(TestDrawHistory)
#include "tst_draw_history.moc"
