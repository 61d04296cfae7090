/*
 * Applies a language file to what lies beside the program's own texts: the spoken words, the
 * default QLocale and Qt's translator. The overload that takes a path reads the file once and
 * hands that reading on, so the words and the locale come from the same reading. The locale name
 * and the translator in force are kept between calls in function statics.
 */
#include "localisation/platform_language.h"

#include "controls/spoken_text.h"
#include "localisation/translation.h"
#include "platform/profile_file.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace vorpex {

namespace {
std::unique_ptr<QTranslator> &installedTranslator()
{
    // Owns the translator between calls, as QCoreApplication keeps only a pointer to an installed
    // one.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString &localeInForce()
{
    static QString name;
    return name;
}

// Qt's base texts where the system has them; some languages come only in the older catalogue
// that holds all of Qt's texts in one file.
std::unique_ptr<QTranslator> qtTranslation(const QLocale &locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalogue : {QStringLiteral("qtbase"), QStringLiteral("qt")}) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that loads but holds no texts counts as not found, so the search goes on
        // from "qtbase" to "qt".
        if (translator->load(locale, catalogue, QStringLiteral("_"), folder) &&
            !translator->isEmpty())
            return translator;
    }
    return nullptr;
}

QLocale localeOf(const ProfileFile &language)
{
    const QString name =
        language.readString(QString::fromUtf16(lng::General), QStringLiteral("Locale"), QString())
            .trimmed();
    if (name.isEmpty())
        return QLocale::system();
    const QLocale locale(name);
    // A name Qt does not know gives the C locale: the system's serves the player better.
    return locale.language() == QLocale::C ? QLocale::system() : locale;
}

SpokenWords spokenWordsOf(const ProfileFile &file)
{
    const QString messages = QString::fromUtf16(lng::Messages);
    // Each field is read while it still holds its built-in text, which serves as the key, and is
    // then overwritten.
    auto text = [&](const QString &english) { return file.readString(messages, english, english); };
    SpokenWords words;
    words.blank = text(words.blank);
    words.hit = text(words.hit);
    words.miss = text(words.miss);
    words.of = text(words.of);
    words.points = text(words.points);
    words.wordsWon = text(words.wordsWon);
    words.minimize = text(words.minimize);
    words.close = text(words.close);
    words.missed = text(words.missed);
    return words;
}
} // namespace

QLocale languageFileLocale(const QString &languageFile)
{
    return localeOf(ProfileFile::readOnce(languageFile));
}

SpokenWords readSpokenWords(const QString &languageFile)
{
    return spokenWordsOf(ProfileFile::readOnce(languageFile));
}

void usePlatformLanguage(const QString &languageFile)
{
    usePlatformLanguage(ProfileFile::readOnce(languageFile));
}

void usePlatformLanguage(const ProfileFile &language)
{
    // Set before the early return below, because two language files may share a locale and still
    // differ in their words.
    setSpokenWords(spokenWordsOf(language));
    const QLocale locale = localeOf(language);
    // The name is empty until the first call, so that call goes on to set the locale.
    if (locale.name() == localeInForce() && !localeInForce().isEmpty())
        return;
    localeInForce() = locale.name();
    QLocale::setDefault(locale);
    // The old translator is taken out of the application before it is destroyed. If the new locale
    // has no catalogue, none stays installed and Qt shows its built-in texts.
    if (std::unique_ptr<QTranslator> &old = installedTranslator()) {
        QCoreApplication::removeTranslator(old.get());
        old.reset();
    }
    if (std::unique_ptr<QTranslator> translator = qtTranslation(locale)) {
        // The move afterwards hands over ownership but leaves the object at its address, so the
        // pointer given to Qt stays valid.
        QCoreApplication::installTranslator(translator.get());
        installedTranslator() = std::move(translator);
    }
}

} // namespace vorpex
