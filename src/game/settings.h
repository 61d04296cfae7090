#pragma once

#include "dialogs/grade_table.h"

#include <QString>

namespace vorpex {

class ProfileFile;

// The settings file beside the program and the keys the main window keeps in it.
namespace settings {
QString fileName();     // "vorpex20.ini"
QString filePath();     // in the program folder
QString skinListPath(); // "Skins\skins.ini" in the program folder
// The words drawn from each list, in a file of their own beside the settings.
QString drawHistoryPath();
// The letters files of lists beside which the player cannot write.
QString ownLettersFolder();
} // namespace settings

// The [Options] keys, read at start and written on quit.
struct OptionValues
{
    bool SetWordLength = false;
    int iMinWordLen = 3;
    int iMaxWordLen = 5;
    int GradeOfDifficulty = 1;
    int iRightPoints = 10;
    int iWrongPoints = 10;
    bool AccentsAsPlain = false;
};
OptionValues readOptions(const ProfileFile &settings);
void writeOptions(ProfileFile &settings, const OptionValues &options);

// The language file picked for a Windows language identifier, as a bare file name.
QString automaticLanguageFile(int languageId);

// Start-up choices, each reading (and where the rules say, writing) the settings file. A write
// that fails is reported and the choice still holds for this run.
// The language file in use: the one the settings name, else the automatic choice, whose name
// is written back. Answers the full path.
QString chooseLanguageFile(ProfileFile &settings, const QString &folder, int languageId);
// The picture set in use; the first start writes the two default sets.
struct PictureSetChoice
{
    QString section;
    QString pattern;
};
PictureSetChoice choosePictureSet(ProfileFile &settings);
QString picturePattern(const ProfileFile &settings, const QString &section);
// The current skin's description file, from the skin list, or the default skin's path.
QString chooseSkinFile(const QString &folder);

} // namespace vorpex
