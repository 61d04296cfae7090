/*
 * Turns the settings file and the skin list into start-up values: game options, language file,
 * picture set and skin. The language and picture choices write their fallback back, so that the
 * next start finds it stored, while the skin choice only reads. Paths are put together from a
 * folder and a relative name, and a fallback path is returned without a check that its file
 * exists.
 */
#include "game/settings.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace vorpex {

namespace {
// The quit code spells these section names and the option keys out for itself, so a change of name
// has to be made in both places.
const QString kGeneral = QStringLiteral("General");
const QString kOptions = QStringLiteral("Options");
const QString kMakerName = QStringLiteral("Vorpex Team");
const QString kMakerMail = QStringLiteral("team@vorpex.example");
} // namespace

QString settings::fileName()
{
    return QStringLiteral("vorpex20.ini");
}

QString settings::filePath()
{
    return joinPath(programFolder(), fileName());
}

QString settings::skinListPath()
{
    return joinPath(programFolder(), QStringLiteral("Skins\\skins.ini"));
}

QString settings::drawHistoryPath()
{
    return joinPath(programFolder(), QStringLiteral("drawnwords.json"));
}

QString settings::ownLettersFolder()
{
    return joinPath(programFolder(), QStringLiteral("letters"));
}

// A missing key gives the same default as the OptionValues member has. Only the grade is
// normalised; lengths and points are handed on as read.
OptionValues readOptions(const ProfileFile &settings)
{
    OptionValues o;
    o.SetWordLength = settings.readBool(kOptions, QStringLiteral("SetWordLength"), false);
    o.iMinWordLen = settings.readInteger(kOptions, QStringLiteral("iMinWordLen"), 3);
    o.iMaxWordLen = settings.readInteger(kOptions, QStringLiteral("iMaxWordLen"), 5);
    o.GradeOfDifficulty =
        normalisedGrade(settings.readInteger(kOptions, QStringLiteral("GradeOfDifficulty"), 1));
    o.iRightPoints = settings.readInteger(kOptions, QStringLiteral("iRightPoints"), 10);
    o.iWrongPoints = settings.readInteger(kOptions, QStringLiteral("iWrongPoints"), 10);
    o.AccentsAsPlain = settings.readBool(kOptions, QStringLiteral("AccentsAsPlain"), false);
    return o;
}

// Nothing is caught here: a write that throws leaves the keys after it unwritten.
void writeOptions(ProfileFile &settings, const OptionValues &o)
{
    settings.writeBool(kOptions, QStringLiteral("SetWordLength"), o.SetWordLength);
    settings.writeInteger(kOptions, QStringLiteral("iMinWordLen"), o.iMinWordLen);
    settings.writeInteger(kOptions, QStringLiteral("iMaxWordLen"), o.iMaxWordLen);
    settings.writeInteger(kOptions, QStringLiteral("GradeOfDifficulty"), o.GradeOfDifficulty);
    settings.writeInteger(kOptions, QStringLiteral("iRightPoints"), o.iRightPoints);
    settings.writeInteger(kOptions, QStringLiteral("iWrongPoints"), o.iWrongPoints);
    settings.writeBool(kOptions, QStringLiteral("AccentsAsPlain"), o.AccentsAsPlain);
}

QString automaticLanguageFile(int languageId)
{
    // The whole identifier is compared, not just its language part, so regional variants need
    // their own case: 0x0410 and 0x0810 both give Italian, and an unlisted variant gets English.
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
        return QStringLiteral("english.lng");
    }
}

QString chooseLanguageFile(ProfileFile &settings, const QString &folder, int languageId)
{
    const QString named = settings.readString(kGeneral, QStringLiteral("Language File"), QString());
    QString path = joinPath(folder, named);
    // The empty name is tested by itself because the joined path would then name no language file.
    // A stored name whose file is gone is replaced in the settings too.
    if (named.isEmpty() || !fileExists(path)) {
        const QString chosen = automaticLanguageFile(languageId);
        path = joinPath(folder, chosen);
        // The path is already set, so a failed write doesn't change the answer.
        guarded([&] { settings.writeString(kGeneral, QStringLiteral("Language File"), chosen); });
    }
    return path;
}

PictureSetChoice choosePictureSet(ProfileFile &settings)
{
    const QString section =
        settings.readString(kGeneral, QStringLiteral("Default Graphic"), QString());
    // A stored section is taken as it stands, even if it has no Filename; the pattern is then
    // empty.
    if (!section.isEmpty())
        return {section, picturePattern(settings, section)};

    const struct
    {
        const char16_t *section;
        const char16_t *name;
        const char16_t *pattern;
    } sets[] = {{u"Graphic 1", u"Hangman 1", u"images\\hang*.jpg"},
                {u"Graphic 2", u"Hangman 2", u"images\\hang1*.jpg"}};
    guarded([&] {
        // One replacement of the file for all nine values: they land together or not at all,
        // and a first start waits for one write to the disk instead of nine.
        ProfileEdit edit(settings);
        edit.writeString(kGeneral, QStringLiteral("Default Graphic"),
                         QString::fromUtf16(sets[0].section));
        for (const auto &set : sets) {
            const QString s = QString::fromUtf16(set.section);
            edit.writeString(s, QStringLiteral("Name"), QString::fromUtf16(set.name));
            edit.writeString(s, QStringLiteral("Filename"), QString::fromUtf16(set.pattern));
            edit.writeString(s, QStringLiteral("Author Name"), kMakerName);
            edit.writeString(s, QStringLiteral("Author E-Mail"), kMakerMail);
        }
        edit.commit();
    });
    // Answered from the table rather than read back, so the first set is in use even when the
    // commit failed.
    return {QString::fromUtf16(sets[0].section), QString::fromUtf16(sets[0].pattern)};
}

QString picturePattern(const ProfileFile &settings, const QString &section)
{
    return settings.readString(section, QStringLiteral("Filename"), QString());
}

// Two lookups: Current Skin names a section, and that section's Filename gives the path below
// Skins. With neither key present this comes to Skins\default\skin.ini.
QString chooseSkinFile(const QString &folder)
{
    const ProfileFile list(joinPath(folder, QStringLiteral("Skins\\skins.ini")));
    const QString current =
        list.readString(kGeneral, QStringLiteral("Current Skin"), QStringLiteral("Default"));
    const QString name =
        list.readString(current, QStringLiteral("Filename"), QStringLiteral("default\\skin.ini"));
    const QString path = joinPath(joinPath(folder, QStringLiteral("Skins")), name);
    if (fileExists(path))
        return path;
    // Reached when the listed skin's file is missing, so a removed skin falls back to the default
    // one.
    return joinPath(folder, QStringLiteral("skins\\default\\skin.ini"));
}

} // namespace vorpex
