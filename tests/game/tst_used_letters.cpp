/*
 * Checks that a record of guessed letters keeps each outcome until it is cleared; both tests build
 * their own record, so neither depends on the other.
 */
#include "game/used_letters.h"

#include <QtTest>

using namespace vorpex;

class TestUsedLetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void guessesAreHitsOrMisses()
    {
        UsedLetters used;
        QCOMPARE(used.useOf(QStringLiteral("&A")), LetterUse::Unused);
        // The number passed decides the outcome: 3 and 1 give a hit, 0 a miss.
        QCOMPARE(used.record(QStringLiteral("&A"), 3), LetterUse::Hit);
        QCOMPARE(used.record(QStringLiteral("&Z"), 0), LetterUse::Missed);
        QCOMPARE(used.record(QStringLiteral("&Ä"), 1), LetterUse::Hit);
        QCOMPARE(used.useOf(QStringLiteral("&A")), LetterUse::Hit);
        QCOMPARE(used.useOf(QStringLiteral("&Z")), LetterUse::Missed);
        QCOMPARE(used.useOf(QStringLiteral("&Ä")), LetterUse::Hit);
        QCOMPARE(used.useOf(QStringLiteral("&B")), LetterUse::Unused);
    }

    void newWordForgetsEveryLetter()
    {
        UsedLetters used;
        used.record(QStringLiteral("&A"), 1);
        used.record(QStringLiteral("&Z"), 0);
        used.clear();
        // One hit and one miss went in, so clearing must drop both kinds.
        QCOMPARE(used.useOf(QStringLiteral("&A")), LetterUse::Unused);
        QCOMPARE(used.useOf(QStringLiteral("&Z")), LetterUse::Unused);
    }
};

// Runs on a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestUsedLetters)
#include "tst_used_letters.moc"
