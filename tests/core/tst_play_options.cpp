/*
 * Checks the rules behind the play options: which points belong to a grade, how typed text becomes
 * a number, and what closing the options stores. The functions under test take plain values and
 * return results, so no dialog is opened. closedOptions is given the settings before and the state
 * of the controls, and its result is passed on to pointsForGrade to see which points are in force.
 * Unusable input is expected to turn into a fixed value, not into an error.
 */
#include "core/grade_table.h"
#include "core/play_options.h"

#include <QtTest>

using namespace vorpex;

class TestPlayOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gradeChoice_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Beginner") << 0 << 0 << 20 << 10 << false;
        QTest::newRow("Normal") << 1 << 1 << 10 << 10 << false;
        QTest::newRow("Profi") << 2 << 2 << 10 << 20 << false;
        // 17 and 4 are the stored points passed in by the test. Only this grade shows them and
        // lets them be edited; the others have fixed points.
        QTest::newRow("User defined: the stored points") << 3 << 3 << 17 << 4 << true;
        // Positions outside 0 to 3 fall back to position 1 and its points, so the choice returned
        // is a valid one even when nothing is selected.
        QTest::newRow("none chosen selects Normal") << -1 << 1 << 10 << 10 << false;
        QTest::newRow("past the end selects Normal") << 4 << 1 << 10 << 10 << false;
    }
    void gradeChoice()
    {
        QFETCH(int, position);
        QFETCH(int, shown);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(bool, editable);
        const GradeChoice c = vorpex::gradeChoice(position, 17, 4);
        QCOMPARE(c.position, shown);
        QCOMPARE(c.right, right);
        QCOMPARE(c.wrong, wrong);
        QCOMPARE(c.pointsEditable, editable);
    }

    void pointBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "25" << 25;
        QTest::newRow("empty") << "" << 0;
        // The whole text has to be a number: the leading 1 is not used, and the result is 0.
        QTest::newRow("1a") << "1a" << 0;
        // A negative number is passed through; this box has no lower bound, unlike the spin box.
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("hexadecimal is no decimal number") << "0x1" << 0;
        QTest::newRow("letters") << "abc" << 0;
    }
    void pointBox()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(pointBoxValue(text), value);
    }

    void spinBoxTextIsReadAsANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("in range") << QStringLiteral("7") << 7;
        QTest::newRow("zero is pulled up") << QStringLiteral("0") << 1;
        QTest::newRow("below zero") << QStringLiteral("-5") << 1;
        QTest::newRow("above the range") << QStringLiteral("100") << 99;
        // Too large for an int, yet it must give the upper bound 99. Treating a failed int
        // conversion as 0 would give 1 instead.
        QTest::newRow("far above") << QStringLiteral("99999999999") << 99;
        // Text without a number ends at the lower bound 1, where pointBoxValue gives 0.
        QTest::newRow("emptied") << QString() << 1;
        QTest::newRow("no number") << QStringLiteral("ab") << 1;
        // Blanks around the number are ignored, so this is 12 and not the 1 of unreadable text.
        QTest::newRow("blanks around") << QStringLiteral(" 12 ") << 12;
    }
    void spinBoxTextIsReadAsANumber()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(spinBoxTextValue(text), value);
    }

    void spinBoxPullsToTheNearerBound()
    {
        QCOMPARE(spinBoxValue(0), 1);
        QCOMPARE(spinBoxValue(-7), 1);
        QCOMPARE(spinBoxValue(100), 99);
        QCOMPARE(spinBoxValue(42), 42);
    }

    // Which point values a close changes: the user-defined points only for "User defined";
    // the points in force follow from the stored grade.
    void closing_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("rightBox");
        QTest::addColumn<QString>("wrongBox");
        QTest::addColumn<int>("storedGrade");
        QTest::addColumn<int>("iRight");
        QTest::addColumn<int>("iWrong");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        // The boxes show Profi's 10 and 20, but the stored user points stay 7 and 8, ready for a
        // later return to User defined.
        QTest::newRow("Profi keeps the user points") << 2 << "10"
                                                     << "20" << 2 << 7 << 8 << 10 << 20;
        QTest::newRow("Beginner") << 0 << "20"
                                  << "10" << 0 << 7 << 8 << 20 << 10;
        // Both boxes are stored, and 1a is read as 0, so a wrong letter then costs nothing.
        QTest::newRow("User defined takes the boxes") << 3 << "30"
                                                      << "1a" << 3 << 30 << 0 << 30 << 0;
        // The 15 and 5 in the boxes are dropped: Normal is stored and its 10 and 10 are in force.
        QTest::newRow("no grade chosen stores Normal") << -1 << "15"
                                                       << "5" << 1 << 7 << 8 << 10 << 10;
    }
    void closing()
    {
        QFETCH(int, grade);
        QFETCH(QString, rightBox);
        QFETCH(QString, wrongBox);
        QFETCH(int, storedGrade);
        QFETCH(int, iRight);
        QFETCH(int, iWrong);
        QFETCH(int, right);
        QFETCH(int, wrong);
        // Grade 3 differs from the stored grade expected in the other rows, and 7 and 8 appear in
        // no box, so a value left over or wrongly copied shows up.
        Settings before;
        before.GradeOfDifficulty = 3;
        before.iRightPoints = 7;
        before.iWrongPoints = 8;
        OptionControls controls;
        controls.gradePosition = grade;
        controls.rightPoints = rightBox;
        controls.wrongPoints = wrongBox;
        const Settings after = closedOptions(before, controls);
        QCOMPARE(after.GradeOfDifficulty, storedGrade);
        QCOMPARE(after.iRightPoints, iRight);
        QCOMPARE(after.iWrongPoints, iWrong);
        // The points in force are not stored; they are worked out from the stored grade, with the
        // user points used for grade 3 alone.
        const GradePoints inForce =
            pointsForGrade(after.GradeOfDifficulty, after.iRightPoints, after.iWrongPoints);
        QCOMPARE(inForce.right, right);
        QCOMPARE(inForce.wrong, wrong);
    }

    void limitsStoredAsChosenEvenWhenSwitchedOff()
    {
        OptionControls controls;
        controls.gradePosition = 1;
        controls.lengthLimited = false;
        // The minimum is above the maximum on purpose: closing must neither swap nor adjust the
        // two, nor drop them because the limit is off.
        controls.minLength = 8;
        controls.maxLength = 4;
        const Settings after = closedOptions(Settings{}, controls);
        QCOMPARE(after.SetWordLength, false);
        QCOMPARE(after.iMinWordLen, 8);
        QCOMPARE(after.iMaxWordLen, 4);
        controls.lengthLimited = true;
        QCOMPARE(closedOptions(Settings{}, controls).SetWordLength, true);
    }
};

QTEST_GUILESS_MAIN(TestPlayOptions)
#include "tst_play_options.moc"
