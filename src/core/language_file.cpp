/*
 * Turns item lists into bar-terminated text and back, finds the language file through the
 * settings, and reads its texts with the key itself as the fallback.
 */
#include "core/language_file.h"

#include "core/settings.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace vorpex {

QStringList TextToLines(const QString &text)
{
    QStringList lines;
    QStringView rest(text);
    // The body runs before the test so that a text without a bar still yields its one empty line.
    // "a|b|c" gives a and b, since the rest "c" holds no bar and ends the loop.
    do {
        const qsizetype bar = rest.indexOf(u'|');
        if (bar < 0) {
            lines.append(QString());
            break;
        }
        lines.append(rest.left(bar).toString());
        rest = rest.sliced(bar + 1);
    } while (rest.contains(u'|'));
    return lines;
}

QString LinesToText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'|';
    return text;
}

QString GetLanguageFilePath()
{
    return programFolder() + u'/' + SettingsFile().read().LanguageFile;
}

QString languageText(const QString &languageFile, const QString &section, const QString &key)
{
    return ProfileFile(languageFile).readString(section, key, key);
}

QString languageText(const ProfileFile &languageFile, const char16_t *section,
                     const QString &english)
{
    return languageFile.readString(QString::fromUtf16(section), english, english);
}

} // namespace vorpex
