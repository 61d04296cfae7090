/*
 * Checks how one line of the grade list is split into texts and columns, with no widget involved.
 * Each data row gives a line rectangle and the grade's entries, and the test compares what
 * difficultyLineTexts() returns with the expected texts in drawing order: grade, name, words,
 * score.
 */
#include "dialogs/difficulty_line.h"

#include <QtTest>

using vorpex::DifficultyLineText;
using vorpex::difficultyLineTexts;

// Lets the list travel through a test data column, which stores its values by metatype.
Q_DECLARE_METATYPE(QList<DifficultyLineText>)

namespace {
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
} // namespace

class TestDifficultyLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Columns count from the line's left edge: grade 0 to 110, name 120 to 255, words 255 to 335,
    // score from 335 to the right edge.
    void textsAndColumns_data()
    {
        QTest::addColumn<QRect>("line");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<DifficultyLineText>>("texts");

        const QString grade = QStringLiteral("Normal");
        QTest::newRow("grade without entries")
            << QRect(0, 0, 417, 16) << QStringList()
            << QList<DifficultyLineText>{
                   {grade, QRect(2, 0, 108, 16), QRect(0, 0, 110, 16), kLeft, true}};

        // The first entry alone is shown; Bob's must leave no trace.
        QTest::newRow("best entry in its columns")
            << QRect(0, 0, 417, 16)
            << QStringList{QStringLiteral("Player|3/4|50|"), QStringLiteral("Bob|1/2|20|")}
            << QList<DifficultyLineText>{
                   {grade, QRect(2, 0, 108, 16), QRect(0, 0, 110, 16), kLeft, true},
                   {QStringLiteral("Player"), QRect(120, 0, 135, 16), QRect(120, 0, 135, 16),
                    kLeft},
                   {QStringLiteral("3/4"), QRect(255, 0, 80, 16), QRect(255, 0, 80, 16), kLeft},
                   // Ends one pixel before the line's right edge, at 416.
                   {QStringLiteral("50"), QRect(0, 0, 416, 16), QRect(335, 0, 82, 16), kRight}};

        // Everything moves by the left edge of 3: the name starts at 123, the words at 258. The
        // score column is 411 - 335 = 76 wide.
        QTest::newRow("open list's line, offset")
            << QRect(3, 32, 411, 16) << QStringList{QStringLiteral("Ann|1/1|7|")}
            << QList<DifficultyLineText>{
                   {grade, QRect(5, 32, 108, 16), QRect(3, 32, 110, 16), kLeft, true},
                   {QStringLiteral("Ann"), QRect(123, 32, 135, 16), QRect(123, 32, 135, 16), kLeft},
                   {QStringLiteral("1/1"), QRect(258, 32, 80, 16), QRect(258, 32, 80, 16), kLeft},
                   {QStringLiteral("7"), QRect(3, 32, 410, 16), QRect(338, 32, 76, 16), kRight}};

        // A field counts once "|" ends it, so "broken" yields none, yet the three texts are still
        // returned.
        QTest::newRow("entry without terminators shows empty fields")
            << QRect(0, 0, 417, 16) << QStringList{QStringLiteral("broken")}
            << QList<DifficultyLineText>{
                   {grade, QRect(2, 0, 108, 16), QRect(0, 0, 110, 16), kLeft, true},
                   {QString(), QRect(120, 0, 135, 16), QRect(120, 0, 135, 16), kLeft},
                   {QString(), QRect(255, 0, 80, 16), QRect(255, 0, 80, 16), kLeft},
                   {QString(), QRect(0, 0, 416, 16), QRect(335, 0, 82, 16), kRight}};

        // 300 - 335 is negative, so the score column's width stops at 0, while its text rectangle
        // still follows the line: 300 - 1 = 299.
        QTest::newRow("line too narrow for the score column")
            << QRect(0, 0, 300, 16) << QStringList{QStringLiteral("Ann|1/1|7|")}
            << QList<DifficultyLineText>{
                   {grade, QRect(2, 0, 108, 16), QRect(0, 0, 110, 16), kLeft, true},
                   {QStringLiteral("Ann"), QRect(120, 0, 135, 16), QRect(120, 0, 135, 16), kLeft},
                   {QStringLiteral("1/1"), QRect(255, 0, 80, 16), QRect(255, 0, 80, 16), kLeft},
                   {QStringLiteral("7"), QRect(0, 0, 299, 16), QRect(335, 0, 0, 16), kRight}};
    }
    void textsAndColumns()
    {
        QFETCH(QRect, line);
        QFETCH(QStringList, entries);
        QFETCH(QList<DifficultyLineText>, texts);
        const QList<DifficultyLineText> got =
            difficultyLineTexts(line, QStringLiteral("Normal"), entries);
        // A difference here ends the test, which keeps the loop from indexing past the shorter
        // list.
        QCOMPARE(got.size(), texts.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].text, texts[i].text);
            QCOMPARE(got[i].textRect, texts[i].textRect);
            QCOMPARE(got[i].column, texts[i].column);
            QCOMPARE(got[i].alignment, texts[i].alignment);
            QCOMPARE(got[i].bold, texts[i].bold);
        }
    }
};

QTEST_MAIN(TestDifficultyLine)
#include "tst_difficulty_line.moc"
