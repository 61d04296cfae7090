/*
 * Follows the letters guessed in one word. Recording a letter with the number of places it fills
 * marks it as a hit or a miss, useOf reports that mark later, and clear makes room for the next
 * word.
 */
#include "core/used_letters.h"

#include <QtTest>

using namespace vorpex;

class TestUsedLetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void guessesAreHitsOrMisses()
    {
        UsedLetters used;
        QCOMPARE(used.useOf(U'A'), LetterUse::Unused);
        // The count decides: 3 or 1 gives a hit and 0 a miss. The return value and a later useOf
        // must agree.
        QCOMPARE(used.record(U'A', 3), LetterUse::Hit);
        QCOMPARE(used.record(U'Z', 0), LetterUse::Missed);
        QCOMPARE(used.record(U'Ä', 1), LetterUse::Hit);
        QCOMPARE(used.useOf(U'A'), LetterUse::Hit);
        QCOMPARE(used.useOf(U'Z'), LetterUse::Missed);
        QCOMPARE(used.useOf(U'Ä'), LetterUse::Hit);
        QCOMPARE(used.useOf(U'B'), LetterUse::Unused);
    }

    void newWordForgetsEveryLetter()
    {
        UsedLetters used;
        used.record(U'A', 1);
        used.record(U'Z', 0);
        used.clear();
        QCOMPARE(used.useOf(U'A'), LetterUse::Unused);
        QCOMPARE(used.useOf(U'Z'), LetterUse::Unused);
    }
};

QTEST_GUILESS_MAIN(TestUsedLetters)
#include "tst_used_letters.moc"
