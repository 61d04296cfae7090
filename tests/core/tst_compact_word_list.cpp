/*
 * Fills CompactWordList through fromLines, appendLine and the beginLine/endLine pair, then
 * compares what comes back as strings, as UTF-8 bytes and under ==. The tests share no state.
 */
#include "core/compact_word_list.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

class TestCompactWordList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEveryLineAsGiven()
    {
        // An empty line, outer spaces and a letter that needs a surrogate pair show that nothing
        // is dropped, trimmed or split.
        const QStringList lines{u"Straße"_s, QString(), u"  New York "_s, u"\U00010400"_s,
                                u"été"_s};
        const CompactWordList list = CompactWordList::fromLines(lines);
        QCOMPARE(list.size(), lines.size());
        QCOMPARE(list.toStringList(), lines);
        // The literal is split because a hex escape takes in all hex digits after it, so the "e"
        // would join \x9F.
        QCOMPARE(list.utf8At(0), QByteArrayView("Stra\xC3\x9F"
                                                "e"));
        QVERIFY(list.utf8At(1).isEmpty());
    }

    // Growing moves the pages, never loses what they hold.
    void growsFarBeyondItsFirstRoom()
    {
        CompactWordList list;
        list.reserve(1, 1);
        QStringList lines;
        for (int i = 0; i < 200'000; ++i)
            lines.append(u"word"_s + QString::number(i));
        for (const QString &line : std::as_const(lines))
            list.appendLine(line.toUtf8());
        list.squeeze();
        QCOMPARE(list.size(), lines.size());
        for (int i : {0, 1, 4095, 4096, 100'000, 199'999})
            QCOMPARE(list.at(i), lines[i]);
        // The text alone is 1,888,890 bytes, which leaves about 6 bytes a line for bookkeeping.
        QVERIFY(list.memoryBytes() < 3 * 1024 * 1024);

        // Taken before clear(), so the copy must outlive the original's contents.
        const CompactWordList copy = list;
        QVERIFY(copy == list);
        list.clear();
        QVERIFY(list.isEmpty());
        QCOMPARE(list.memoryBytes(), qint64(0));
        QCOMPARE(copy.at(199'999), lines.last());
    }

    void lineWrittenInPlace()
    {
        CompactWordList list;
        // Ten bytes are asked for, but endLine(3) sets the length.
        char *room = list.beginLine(10);
        std::memcpy(room, "abc", 3);
        list.endLine(3);
        list.appendLine("de");
        QCOMPARE(list.toStringList(), (QStringList{u"abc"_s, u"de"_s}));
        QVERIFY(!(list == CompactWordList::fromLines({u"abc"_s, u"d"_s})));
        QVERIFY(list == CompactWordList::fromLines({u"abc"_s, u"de"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCompactWordList)
#include "tst_compact_word_list.moc"
