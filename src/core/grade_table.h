#pragma once

namespace vorpex {

// The four difficulty grades: 0 "Beginner", 1 "Normal", 2 "Profi", 3 "User defined". The main
// window applies them at start and the options dialog when it shows and closes.
constexpr int kGradeUserDefined = 3;

struct GradePoints
{
    int right = 10;
    int wrong = 10;
};
// A grade outside 0 to 3, negative ones included, becomes Normal.
int normalisedGrade(int grade);
GradePoints pointsForGrade(int grade, int userRight, int userWrong);

} // namespace vorpex
