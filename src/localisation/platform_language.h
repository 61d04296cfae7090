#pragma once

#include <QLocale>
#include <QString>

namespace vorpex {

class ProfileFile;
struct SpokenWords;

// The locale a language file names in [General] "Locale" ("de", "sv_SE"); a file without
// the key, or without a usable value, keeps the system's locale.
QLocale languageFileLocale(const QString &languageFile);

// The words screen readers hear beside the shown texts, read from [Messages] of a language
// file with their English texts as keys and defaults.
SpokenWords readSpokenWords(const QString &languageFile);

// Makes a language file the platform's language too: Qt's own texts (file dialogs, the edit
// menu of a text field) follow its locale, and screen readers its spoken words. Start-up
// and every change of language pass through here; a locale already in force is kept as it is.
void usePlatformLanguage(const QString &languageFile);
// The same from a reading of the file already made.
void usePlatformLanguage(const ProfileFile &languageFile);

} // namespace vorpex
