#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <variant>

namespace vorpex {

// Every setting of the settings file outside the picture-set sections, as the settings file
// declares them (section, key, type, default and range: settings.cpp holds the one table). A
// new Settings holds the declared defaults, which a missing key reads as.
struct Settings
{
    Settings();

    // [General]
    QString LanguageFile;   // "Language File": a bare file name in the program folder
    QString DefaultGraphic; // "Default Graphic": the section of the picture set in use
    QString Wordlist;       // "Wordlist": the list in play, written on quit; reopened at start
    QString LastName;       // "Last Name": the name last entered in a top-ten list
    // [Options]
    bool SetWordLength;
    int iMinWordLen;
    int iMaxWordLen;
    int GradeOfDifficulty;
    int iRightPoints; // the points of "User defined"
    int iWrongPoints;
    bool AccentsAsPlain; // letters with marks are guessed with their plain letter
    bool EverydayWords;  // possessives, abbreviations, words with digits and names are skipped
    bool ReopenWordlist; // the start reopens the list last played
    bool Animations;     // a word's end is shown with a brief movement
    bool Sound;          // guesses and a word's end are heard
    int WindowSize;      // percent of the designed size; 0 chooses by the screen (window_size.h)

    bool operator==(const Settings &) const = default;
};

// A setting, named by its member.
using SettingField = std::variant<QString Settings::*, bool Settings::*, int Settings::*>;

// Where a setting stands in the file.
struct SettingPlace
{
    QString section;
    QString key;
};

// The whole numbers a setting may hold; the options dialog's boxes offer just these.
struct SettingRange
{
    int minimum;
    int maximum;
};

// The keys of a picture-set section ("Graphic 1", "Graphic 2", ...), of the settings file and of
// the exchange files alike.
namespace picture_set_keys {
inline constexpr char16_t SectionPrefix[] = u"Graphic ";
inline constexpr char16_t Name[] = u"Name";
inline constexpr char16_t Filename[] = u"Filename";
inline constexpr char16_t AuthorName[] = u"Author Name";
inline constexpr char16_t AuthorMail[] = u"Author E-Mail";
} // namespace picture_set_keys

// A picture-set section's values.
struct PictureSetEntry
{
    QString section;
    QString name;
    QString pattern;
    QString authorName;
    QString authorMail;
};

// The settings file: its name, its place and the one table of its keys, through which every
// setting is read and written.
class SettingsFile
{
public:
    static QString fileName();
    // In the program folder.
    static QString defaultPath();
    static SettingPlace placeOf(SettingField field);
    static SettingRange rangeOf(int Settings::*field);
    // What a quit keeps: the list in play and the [Options] keys.
    static std::span<const SettingField> quitKeys();
    // The sets a first start writes, the first of them in use.
    static std::span<const PictureSetEntry> builtInPictureSets();

    explicit SettingsFile(QString path = defaultPath());
    const QString &path() const { return m_path; }

    Settings read() const;
    // Writes one setting; throws an error that names the file when it cannot be written.
    void write(const Settings &values, SettingField field) const;
    // Writes each key on its own, so that one refused write costs no other. Answers the
    // failure messages, each once; each names the file.
    QStringList writeEach(const Settings &values, std::span<const SettingField> fields) const;
    // The set in use and the picture sets' sections, in one write: they land together or not
    // at all. Throws an error that names the file when it cannot be written.
    void writePictureSets(const Settings &values, std::span<const PictureSetEntry> sets) const;

    // The picture sets, numbered from 1 up to the first missing number. Section names are
    // matched without regard to letter case, and the first value of a key in any section of
    // that name wins; a missing key reads as `missing`.
    QList<PictureSetEntry> readPictureSets(const QString &missing = QString()) const;
    // Adds the sets behind the listed ones, numbered on from them, in one write; a section
    // hidden behind a gap in the numbers is replaced whole. The entries' sections are not
    // read. Throws an error that names the file when it cannot be written.
    void addPictureSets(std::span<const PictureSetEntry> sets) const;
    // Deletes the set at the list position and moves every later set down one number, keys
    // of their own included, in one write. When no set remains the set in use is cleared, so
    // that the next start writes the built-in sets again. Throws "Out of Range" for a
    // position that is not listed, and an error that names the file when it cannot be written.
    void deletePictureSet(int position) const;
    // The file pattern of a picture-set section; empty when it has none.
    QString picturePattern(const QString &section) const;

    // The text a setting is stored as.
    static QString storedText(const Settings &values, SettingField field);

private:
    QString m_path;
};

} // namespace vorpex
