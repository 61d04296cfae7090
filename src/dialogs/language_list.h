#pragma once

#include "controls/fitted_text.h"

#include <QList>
#include <QString>

namespace vorpex {

// One entry of the language list: a language file of the program folder and the three keys of
// its [General] section, "-" where a key is missing or the file cannot be read.
struct LanguageEntry
{
    QString fileName; // without folder, e.g. "english.lng"
    QString name;
    QString author;
    QString email;
};

// Files larger than this are listed by name only: a language file is a few kilobytes, and the
// list reads every file of the folder at each showing.
constexpr qint64 kMaxListedLanguageFileBytes = 1024 * 1024;

// Every "*.lng" file of the folder, by name.
QList<LanguageEntry> readLanguageList(const QString &folder);
LanguageEntry readLanguageEntry(const QString &folder, const QString &fileName);

// The entry as the list holds it: the four fields, each followed by "|".
QString languageEntryText(const LanguageEntry &entry);

// The texts of an entry's line in the language list: the language's name in bold from the
// line's left edge, the author from 80 pixels on and the e-mail address from 200 pixels to the
// line's right edge, each elided a few pixels before the next column. The file name is not
// shown; the highlighted line is marked by its row's colour, not by its texts.
QList<FittedText> languageLineTexts(const LanguageEntry &entry, const QRect &line,
                                    const QFont &font);

// The first entry whose file name equals the file-name part of the language file in use,
// letter case counting; -1 when none does.
int languageEntryInUse(const QList<LanguageEntry> &entries, const QString &languageFile);

} // namespace vorpex
