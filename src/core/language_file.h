#pragma once

#include <QString>
#include <QStringList>

namespace vorpex {

class ProfileFile;

// An item list in one value holds each item followed by "|"; text after the last bar is
// dropped, and a value without any bar stands for one empty line.
QStringList TextToLines(const QString &text);
QString LinesToText(const QStringList &lines);

// The language file named by [General] "Language File" of the settings file, in the program
// folder. Nothing checks that it exists.
QString GetLanguageFilePath();

// Section and key names of the language files.
namespace lng {
inline constexpr char16_t General[] = u"General";
inline constexpr char16_t Translations[] = u"Translations";
inline constexpr char16_t Messages[] = u"Messages";
inline constexpr char16_t MsgCaption[] = u"MsgCaption";
inline constexpr char16_t Buttons[] = u"Buttons";
} // namespace lng

// Reads one text of a language file whose key is its English default.
QString languageText(const QString &languageFile, const QString &section, const QString &key);
QString languageText(const ProfileFile &languageFile, const char16_t *section,
                     const QString &english);

} // namespace vorpex
