/*
 * Fills the dialogs' text structs from a language file and builds the notices that carry a count
 * or a file name. Each read() starts from a struct holding its English defaults and overwrites the
 * members one by one, so a text the file lacks keeps its default. Texts are looked up in two ways:
 * by their own English wording within a section, or by a control's name under one shared section.
 * The const methods then join the loaded texts with run-time values and leave the struct
 * unchanged.
 */
#include "dialogs/dialog_texts.h"

#include "core/high_score_list.h"
#include "localisation/translation.h"
#include "platform/profile_file.h"

namespace vorpex {

namespace {

template <typename Texts, size_t N>
void readEnglishKeyed(const ProfileFile &file, Texts &texts,
                      const std::pair<const char16_t *, QString Texts::*> (&keys)[N])
{
    // The member's present value is both the key to look up and the fallback, and the result
    // overwrites it. The struct must therefore still hold its English defaults: a second pass
    // would search for the translated words.
    for (const auto &[section, text] : keys)
        texts.*text = languageText(file, section, texts.*text);
}

QString translation(const ProfileFile &file, const QString &key, const QString &def)
{
    return file.readString(QString::fromUtf16(lng::Translations), key, def);
}

} // namespace

MsgBoxButtonTexts MsgBoxButtonTexts::read(const ProfileFile &languageFile)
{
    MsgBoxButtonTexts t;
    const std::pair<const char16_t *, QString MsgBoxButtonTexts::*> keys[] = {
        {lng::Buttons, &MsgBoxButtonTexts::Yes},
        {lng::Buttons, &MsgBoxButtonTexts::No},
        {lng::Buttons, &MsgBoxButtonTexts::OK},
        {lng::Buttons, &MsgBoxButtonTexts::Cancel},
    };
    readEnglishKeyed(languageFile, t, keys);
    return t;
}

AboutTexts AboutTexts::read(const ProfileFile &languageFile)
{
    AboutTexts t;
    t.Caption = translation(languageFile, QStringLiteral("fSplash.Caption"), t.Caption);
    t.MadeBy = translation(languageFile, QStringLiteral("fSplash.Label4.Caption"), t.MadeBy);
    t.Maker = translation(languageFile, QStringLiteral("fSplash.Label6.Caption"), t.Maker);
    t.Homepage = translation(languageFile, QStringLiteral("fSplash.Label5.Caption"), t.Homepage);
    t.OK = languageText(languageFile, lng::Buttons, t.OK);
    return t;
}

OptionsTexts OptionsTexts::read(const ProfileFile &languageFile)
{
    OptionsTexts t;
    // A member without a row here is not looked up and stays English.
    const std::pair<const char16_t *, QString OptionsTexts::*> keys[] = {
        {lng::MsgCaption, &OptionsTexts::CapError},
        {lng::MsgCaption, &OptionsTexts::CapQuestion},
        {lng::Messages, &OptionsTexts::MsgSelectFirst},
        {lng::Messages, &OptionsTexts::MsgDeleteQuestion},
        {lng::Messages, &OptionsTexts::MsgGraphicAdded},
        {lng::Messages, &OptionsTexts::MsgGraphicsAdded},
        {lng::Messages, &OptionsTexts::MsgCreated},
        {lng::Messages, &OptionsTexts::MsgAddedTo},
        {lng::Messages, &OptionsTexts::MsgNotExchangeFile},
        {lng::Messages, &OptionsTexts::MsgSkinAdded},
        {lng::Messages, &OptionsTexts::MsgLastSkin},
        {lng::Messages, &OptionsTexts::MsgSkinTitleRefused},
        {lng::Messages, &OptionsTexts::FilterGraphics},
        {lng::Messages, &OptionsTexts::FilterSkins},
    };
    readEnglishKeyed(languageFile, t, keys);
    return t;
}

QString OptionsTexts::graphicsAdded(int count) const
{
    // Only 1 takes the singular: 1 gives "1 graphic has been added.", while 0 and 2 take the
    // plural text.
    return QString::number(count) + u' ' + (count == 1 ? MsgGraphicAdded : MsgGraphicsAdded);
}

QString OptionsTexts::created(const QString &fileName) const
{
    return fileName + u' ' + MsgCreated;
}

QString OptionsTexts::addedTo(const QString &fileName) const
{
    // replace() edits in place, so it works on a copy and the template keeps its %1 for the next
    // call. A translation without %1 shows no file name.
    return QString(MsgAddedTo).replace(QStringLiteral("%1"), fileName);
}

QString OptionsTexts::notExchangeFile(const QString &fileName) const
{
    return QString(MsgNotExchangeFile).replace(QStringLiteral("%1"), fileName);
}

QString OptionsTexts::skinTitleRefused(const QString &fileName) const
{
    return QString(MsgSkinTitleRefused).replace(QStringLiteral("%1"), fileName);
}

QString OptionsTexts::graphicsFilter() const
{
    // The pattern is joined on after translation, so a language file can reword the name but not
    // the extension.
    return FilterGraphics + QStringLiteral(" (*.hgf)");
}

QString OptionsTexts::skinsFilter() const
{
    return FilterSkins + QStringLiteral(" (*.sfn)");
}

HighScoreTexts HighScoreTexts::read(const ProfileFile &languageFile, const QString &caption)
{
    HighScoreTexts t;
    // The fallback is the caller's caption, since t.Caption starts empty.
    t.Caption = translation(languageFile, QStringLiteral("fScore.Caption"), caption);
    t.Close = translation(languageFile, QStringLiteral("fScore.bClose.Caption"), t.Close);
    // One key holds all the grade names, a line each; when it is missing, the empty default leaves
    // completeGradeNames to supply them.
    t.Grades = completeGradeNames(TextToLines(translation(
        languageFile, QStringLiteral("fOptions.cbGradeOfDifficulty.Items"), QString())));
    t.ListFor = languageText(languageFile, lng::Messages, t.ListFor);
    return t;
}

} // namespace vorpex
