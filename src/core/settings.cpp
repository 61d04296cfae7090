#include "core/settings.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

#include <array>
#include <variant>

namespace vorpex {

namespace {

using Field = std::variant<QString Settings::*, bool Settings::*, int Settings::*>;

struct Declaration
{
    SettingKey key;
    const char16_t *section;
    const char16_t *name;
    Field field;
};

// The settings file, key by key; the defaults are those of Settings.
constexpr std::array<Declaration, 10> kDeclarations{{
    {SettingKey::LanguageFile, u"General", u"Language File", &Settings::LanguageFile},
    {SettingKey::DefaultGraphic, u"General", u"Default Graphic", &Settings::DefaultGraphic},
    {SettingKey::Wordlist, u"General", u"Wordlist", &Settings::Wordlist},
    {SettingKey::SetWordLength, u"Options", u"SetWordLength", &Settings::SetWordLength},
    {SettingKey::iMinWordLen, u"Options", u"iMinWordLen", &Settings::iMinWordLen},
    {SettingKey::iMaxWordLen, u"Options", u"iMaxWordLen", &Settings::iMaxWordLen},
    {SettingKey::GradeOfDifficulty, u"Options", u"GradeOfDifficulty", &Settings::GradeOfDifficulty},
    {SettingKey::iRightPoints, u"Options", u"iRightPoints", &Settings::iRightPoints},
    {SettingKey::iWrongPoints, u"Options", u"iWrongPoints", &Settings::iWrongPoints},
    {SettingKey::AccentsAsPlain, u"Options", u"AccentsAsPlain", &Settings::AccentsAsPlain},
}};

constexpr std::array<SettingKey, 8> kQuitKeys{
    SettingKey::Wordlist,     SettingKey::SetWordLength,     SettingKey::iMinWordLen,
    SettingKey::iMaxWordLen,  SettingKey::GradeOfDifficulty, SettingKey::iRightPoints,
    SettingKey::iWrongPoints, SettingKey::AccentsAsPlain,
};

const Declaration &declarationOf(SettingKey key)
{
    for (const Declaration &d : kDeclarations) {
        if (d.key == key)
            return d;
    }
    Q_UNREACHABLE();
}

template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// clang 14 cannot deduce an aggregate's arguments on its own
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

QString SettingsFile::fileName()
{
    return QStringLiteral("vorpex20.ini");
}

QString SettingsFile::defaultPath()
{
    return joinPath(programFolder(), fileName());
}

SettingPlace SettingsFile::placeOf(SettingKey key)
{
    const Declaration &d = declarationOf(key);
    return {QString::fromUtf16(d.section), QString::fromUtf16(d.name)};
}

std::span<const SettingKey> SettingsFile::quitKeys()
{
    return kQuitKeys;
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

Settings SettingsFile::read() const
{
    const ProfileFile file = ProfileFile::readOnce(m_path);
    Settings values;
    for (const Declaration &d : kDeclarations) {
        const QString section = QString::fromUtf16(d.section);
        const QString name = QString::fromUtf16(d.name);
        std::visit(
            Overloaded{
                [&](QString Settings::*m) {
                    values.*m = file.readString(section, name, values.*m);
                },
                [&](bool Settings::*m) { values.*m = file.readBool(section, name, values.*m); },
                [&](int Settings::*m) { values.*m = file.readInteger(section, name, values.*m); }},
            d.field);
    }
    return values;
}

QString SettingsFile::storedText(const Settings &values, SettingKey key)
{
    return std::visit(Overloaded{[&](QString Settings::*m) { return values.*m; },
                                 [&](bool Settings::*m) {
                                     return values.*m ? QStringLiteral("1") : QStringLiteral("0");
                                 },
                                 [&](int Settings::*m) { return QString::number(values.*m); }},
                      declarationOf(key).field);
}

void SettingsFile::write(const Settings &values, SettingKey key) const
{
    const SettingPlace place = placeOf(key);
    ProfileFile(m_path).writeString(place.section, place.key, storedText(values, key));
}

QStringList SettingsFile::writeEach(const Settings &values, std::span<const SettingKey> keys) const
{
    QStringList failures;
    for (SettingKey key : keys) {
        try {
            write(values, key);
        } catch (const Error &e) {
            if (!failures.contains(e.message()))
                failures.append(e.message());
        }
    }
    return failures;
}

} // namespace vorpex
