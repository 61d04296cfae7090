/*
 * Settles what a start needs before play: where the game's own files lie, and which language file,
 * picture set and skin to use. The language and picture-set choices keep what the settings name
 * where they can, otherwise fill in the Settings passed to them and write that back through
 * SettingsFile. The skin choice reads its own list and writes nothing.
 */
#include "core/start_choices.h"

#include "core/statistics_keeper.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace vorpex {

namespace {
const QString kGeneral = QStringLiteral("General");
} // namespace

QString settings::drawHistoryPath()
{
    return joinPath(programFolder(), QStringLiteral("drawnwords.json"));
}

QString settings::statisticsPath()
{
    return joinPath(programFolder(), StatisticsFile::fileName());
}

QString settings::ownLettersFolder()
{
    return joinPath(programFolder(), QStringLiteral("letters"));
}

QString automaticLanguageFile(int languageId)
{
    // Whole identifiers are compared here, so a region not listed goes on to the second switch,
    // which has no case for these languages: 0x1007 leaves 0x07 there and gets English. By
    // contrast 0x0C0C leaves 0x0C and gets French.
    switch (languageId) {
    case 0x0406:
        return QStringLiteral("danish.lng");
    case 0x0410:
    case 0x0810:
        return QStringLiteral("italian.lng");
    case 0x0414:
    case 0x0814:
        return QStringLiteral("noregian.lng");
    case 0x041D:
        return QStringLiteral("swedish.lng");
    case 0x0407: // German for Germany, which deserves German too
    case 0x0807:
    case 0x0C07:
    case 0x1C07:
        return QStringLiteral("german.lng");
    default:
        break;
    }
    // The languages added later take every region of their language alike: the low ten bits
    // of an identifier name the language.
    switch (languageId & 0x3FF) {
    case 0x0C:
        return QStringLiteral("french.lng");
    case 0x0A:
        return QStringLiteral("spanish.lng");
    case 0x16:
        return QStringLiteral("portuguese.lng");
    case 0x13:
        return QStringLiteral("dutch.lng");
    case 0x15:
        return QStringLiteral("polish.lng");
    case 0x22:
        return QStringLiteral("ukrainian.lng");
    case 0x19:
        return QStringLiteral("russian.lng");
    case 0x08:
        return QStringLiteral("greek.lng");
    default:
        return QStringLiteral("english.lng");
    }
}

QString chooseLanguageFile(Settings &values, const SettingsFile &file, const QString &folder,
                           int languageId)
{
    QString path = joinPath(folder, values.LanguageFile);
    // The empty name is tested by itself, so the outcome does not hang on whether the joined path
    // happens to exist.
    if (values.LanguageFile.isEmpty() || !fileExists(path)) {
        values.LanguageFile = automaticLanguageFile(languageId);
        path = joinPath(folder, values.LanguageFile);
        guarded([&] { file.write(values, &Settings::LanguageFile); });
    }
    // After an automatic choice the path is returned without a check that the file is there.
    return path;
}

PictureSetChoice choosePictureSet(Settings &values, const SettingsFile &file)
{
    if (!values.DefaultGraphic.isEmpty())
        return {values.DefaultGraphic, file.picturePattern(values.DefaultGraphic)};

    const std::span<const PictureSetEntry> sets = SettingsFile::builtInPictureSets();
    // Must be set before the write, which takes the set in use from these values. front() needs
    // the built-in table to hold at least one set.
    values.DefaultGraphic = sets.front().section;
    // One replacement of the file for all nine values: they land together or not at all, and a
    // first start waits for one write to the disk instead of nine.
    guarded([&] { file.writePictureSets(values, sets); });
    // The pattern comes from the built-in table and not from the file, so it holds even when the
    // write failed.
    return {values.DefaultGraphic, sets.front().pattern};
}

QString chooseSkinFile(const QString &folder, const SkinCheck &fits, QString *refusedTitle)
{
    const ProfileFile list(joinPath(folder, QStringLiteral("Skins\\skins.ini")));
    const QString current =
        list.readString(kGeneral, QStringLiteral("Current Skin"), QStringLiteral("Default"));
    const QString name =
        list.readString(current, QStringLiteral("Filename"), QStringLiteral("default\\skin.ini"));
    const QString path = joinPath(joinPath(folder, QStringLiteral("Skins")), name);
    if (fileExists(path)) {
        // An empty check accepts every skin; calling it would throw, hence the test before the
        // call.
        if (!fits || fits(path))
            return path;
        // Set only on a refusal: a skin file that is missing leads to the default skin too, but
        // leaves the caller's string untouched.
        if (refusedTitle)
            *refusedTitle = current;
    }
    return joinPath(folder, QStringLiteral("skins\\default\\skin.ini"));
}

} // namespace vorpex
