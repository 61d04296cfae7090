/*
 * Translates between the options dialog and the settings: gradeChoice works out what the point
 * boxes show for a grade, the box functions turn typed text into numbers, and closedOptions builds
 * the new settings from the controls' final state.
 */
#include "core/play_options.h"

#include "core/grade_table.h"
#include "core/window_size.h"

#include <algorithm>
#include <cstdlib>

namespace vorpex {

GradeChoice gradeChoice(int position, int userRight, int userWrong)
{
    GradeChoice choice;
    choice.position = normalisedGrade(position);
    const GradePoints points = pointsForGrade(choice.position, userRight, userWrong);
    choice.right = points.right;
    choice.wrong = points.wrong;
    choice.pointsEditable = choice.position == kGradeUserDefined;
    return choice;
}

int pointBoxValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

int spinBoxValue(int value)
{
    return std::clamp(value, kMinWordLengthLimit, kMaxWordLengthLimit);
}

int spinBoxTextValue(const QString &text)
{
    bool ok = false;
    // Read as 64 bits so that a number too large for an int, such as 3000000000, is still pulled
    // to the upper bound 99 instead of counting as no number.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return kMinWordLengthLimit;
    return int(std::clamp<qlonglong>(value, kMinWordLengthLimit, kMaxWordLengthLimit));
}

Settings closedOptions(const Settings &before, const OptionControls &controls)
{
    // Starting from a copy keeps the settings that have no control in the dialog, and the
    // user-defined points when another grade is chosen.
    Settings after = before;
    after.SetWordLength = controls.lengthLimited;
    after.iMinWordLen = controls.minLength;
    after.iMaxWordLen = controls.maxLength;
    after.AccentsAsPlain = controls.accentsAsPlain;
    after.EverydayWords = controls.everydayWords;
    after.ReopenWordlist = controls.reopenWordlist;
    after.Sound = controls.sound;
    after.Animations = controls.animations;
    after.WindowSize = windowSizeOfChoice(controls.windowSizePosition);
    // No grade chosen is position -1, which stores as Normal.
    after.GradeOfDifficulty = std::abs(controls.gradePosition);
    if (after.GradeOfDifficulty == kGradeUserDefined) {
        after.iRightPoints = pointBoxValue(controls.rightPoints);
        after.iWrongPoints = pointBoxValue(controls.wrongPoints);
    }
    return after;
}

} // namespace vorpex
