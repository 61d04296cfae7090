#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

namespace vorpex {

// Every setting of the settings file outside the picture-set sections. A key that is missing
// reads as the value given here.
struct Settings
{
    // [General]
    QString LanguageFile;   // "Language File": a bare file name in the program folder
    QString DefaultGraphic; // "Default Graphic": the section of the picture set in use
    QString Wordlist;       // "Wordlist": the list in play, written on quit and never read back
    // [Options]
    bool SetWordLength = false;
    int iMinWordLen = 3;
    int iMaxWordLen = 5;
    int GradeOfDifficulty = 1;
    int iRightPoints = 10; // the points of "User defined"
    int iWrongPoints = 10;
    bool AccentsAsPlain = false; // letters with marks are guessed with their plain letter

    bool operator==(const Settings &) const = default;
};

enum class SettingKey {
    LanguageFile,
    DefaultGraphic,
    Wordlist,
    SetWordLength,
    iMinWordLen,
    iMaxWordLen,
    GradeOfDifficulty,
    iRightPoints,
    iWrongPoints,
    AccentsAsPlain,
};

// Where a setting stands in the file.
struct SettingPlace
{
    QString section;
    QString key;
};

// The settings file: its name, its place and the one table of its keys, through which every
// setting is read and written.
class SettingsFile
{
public:
    static QString fileName();
    // In the program folder.
    static QString defaultPath();
    static SettingPlace placeOf(SettingKey key);
    // What a quit keeps: the list in play and the [Options] keys.
    static std::span<const SettingKey> quitKeys();

    explicit SettingsFile(QString path = defaultPath());
    const QString &path() const { return m_path; }

    Settings read() const;
    // Writes one setting; throws an error that names the file when it cannot be written.
    void write(const Settings &values, SettingKey key) const;
    // Writes each key on its own, so that one refused write costs no other. Answers the
    // failure messages, each once; each names the file.
    QStringList writeEach(const Settings &values, std::span<const SettingKey> keys) const;

    // The text a setting is stored as.
    static QString storedText(const Settings &values, SettingKey key);

private:
    QString m_path;
};

} // namespace vorpex
