#pragma once

#include "core/settings.h"

#include <QString>

namespace vorpex {

// What the grade list and the point boxes show for a chosen position. A position that names
// no grade (none chosen) shows Normal and selects it.
struct GradeChoice
{
    int position = 1;
    int right = 10;
    int wrong = 10;
    bool pointsEditable = false;
};
GradeChoice gradeChoice(int position, int userRight, int userWrong);

// A point box's number: its text read as a decimal number with an optional sign; empty text or
// anything else ("1a") is 0.
int pointBoxValue(const QString &text);

// A word-length spin box holds whole numbers from 1 to 99; a value outside is pulled to the
// nearer bound.
inline const int kMinWordLengthLimit = SettingsFile::rangeOf(&Settings::iMinWordLen).minimum;
inline const int kMaxWordLengthLimit = SettingsFile::rangeOf(&Settings::iMinWordLen).maximum;
int spinBoxValue(int value);
// A spin box's text as its number: text that is no number (an emptied box) reads as 1, a
// number outside is pulled to the nearer bound.
int spinBoxTextValue(const QString &text);

// The dialog's controls as the close button finds them.
struct OptionControls
{
    bool lengthLimited = false;
    int minLength = 1;
    int maxLength = 1;
    int gradePosition = -1; // -1 when no grade is chosen
    QString rightPoints;
    QString wrongPoints;
    bool accentsAsPlain = false;
    bool everydayWords = false;
    bool reopenWordlist = true;
    bool sound = true;
    bool animations = true;
    int windowSizePosition = 0; // in the order of the window-size list, Automatic first
};

// The settings after a close: limits and grade always; the user-defined points only for the
// grade "User defined" (a preset grade's boxes hold its own points). No grade chosen stores
// Normal. A minimum above the maximum is stored as chosen.
Settings closedOptions(const Settings &before, const OptionControls &controls);

} // namespace vorpex
