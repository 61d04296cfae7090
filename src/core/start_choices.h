#pragma once

#include "core/grade_table.h"
#include "core/settings.h"

#include <QString>

#include <functional>

namespace vorpex {

// Files the game keeps beside the settings.
namespace settings {
// The words drawn from each list.
QString drawHistoryPath();
// The statistics of play.
QString statisticsPath();
// The letters files of lists beside which the player cannot write.
QString ownLettersFolder();
} // namespace settings

// The language file picked for a Windows language identifier, as a bare file name.
QString automaticLanguageFile(int languageId);

// Start-up choices, from the settings as read; where the rules say, the choice is written back
// to the settings file. A write that fails is reported and the choice still holds for this run.
// The language file in use: the one the settings name, else the automatic choice, whose name
// is written back. Answers the full path.
QString chooseLanguageFile(Settings &values, const SettingsFile &file, const QString &folder,
                           int languageId);
// The picture set in use; the first start writes the two default sets.
struct PictureSetChoice
{
    QString section;
    QString pattern;
};
PictureSetChoice choosePictureSet(Settings &values, const SettingsFile &file);
// The current skin's description file, from the skin list, or the default skin's path. A
// current skin that `fits` turns down gives way to the default skin, and `refusedTitle` names it.
using SkinCheck = std::function<bool(const QString &skinFile)>;
QString chooseSkinFile(const QString &folder, const SkinCheck &fits = {},
                       QString *refusedTitle = nullptr);

} // namespace vorpex
