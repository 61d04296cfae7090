/*
 * Looks up a grade's points for right and wrong letters; only grade 3 uses the caller's two
 * values, and 7 gives {10, 10}.
 */
#include "core/grade_table.h"

namespace vorpex {

int normalisedGrade(int grade)
{
    return grade >= 0 && grade <= kGradeUserDefined ? grade : 1;
}

GradePoints pointsForGrade(int grade, int userRight, int userWrong)
{
    switch (normalisedGrade(grade)) {
    case 0:
        return {20, 10};
    case 2:
        return {10, 20};
    case kGradeUserDefined:
        return {userRight, userWrong};
    default:
        return {10, 10};
    }
}

} // namespace vorpex
