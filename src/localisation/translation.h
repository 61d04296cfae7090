#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vorpex {

class ProfileFile;

// An item list in one value holds each item followed by "|"; text after the last bar is
// dropped, and a value without any bar stands for one empty line.
QStringList TextToLines(const QString &text);
QString LinesToText(const QStringList &lines);

// Applies the [Translations] section of a language file to a window and every component it
// owns, in the window's component order. A missing file or key leaves the current text, or
// empties it where the control has no text of its own to fall back on.
void TranslateForm(QWidget *window, const QString &languageFile);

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
