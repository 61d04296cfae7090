/*
 * Maps the settings members to the keys of an ini file and manages the numbered picture-set
 * sections beside them. The rows of kDeclarations give the Settings constructor its defaults and
 * tell read and write where each member stands, while std::visit picks the conversion by the
 * member's type. Settings are written one key at a time, whereas changes to picture sets are
 * gathered in a ProfileEdit and committed together.
 */
#include "core/settings.h"

#include "core/window_size.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

#include <QHash>

#include <array>
#include <climits>

namespace vorpex {

namespace {

// One key of the settings file: where it stands, the member it fills, the value a missing key
// reads as, and the numbers it may hold.
struct Declaration
{
    const char16_t *section;
    const char16_t *name;
    // The type of member pointer held here also decides how the key is read and written: as text,
    // as a switch or as a whole number.
    SettingField field;
    const char16_t *defaultText; // a text setting's default
    int defaultNumber;           // a number's or a switch's default
    SettingRange range;
    // The rows with true here make up quitKeys, and quitFields has room for exactly the 13 there
    // are; marking another row means enlarging its array.
    bool keptAtQuit;
};

constexpr SettingRange kAnyNumber{INT_MIN, INT_MAX};
// The word-length boxes hold whole numbers of two digits.
constexpr SettingRange kWordLength{1, 99};

// Every key of the settings file outside the picture-set sections.
constexpr std::array<Declaration, 16> kDeclarations{{
    {u"General", u"Language File", &Settings::LanguageFile, u"", 0, kAnyNumber, false},
    {u"General", u"Default Graphic", &Settings::DefaultGraphic, u"", 0, kAnyNumber, false},
    {u"General", u"Wordlist", &Settings::Wordlist, u"", 0, kAnyNumber, true},
    // Written as the name is entered, so a quit that fails to write keeps it.
    {u"General", u"Last Name", &Settings::LastName, u"", 0, kAnyNumber, false},
    {u"Options", u"SetWordLength", &Settings::SetWordLength, nullptr, 0, {0, 1}, true},
    {u"Options", u"iMinWordLen", &Settings::iMinWordLen, nullptr, 3, kWordLength, true},
    {u"Options", u"iMaxWordLen", &Settings::iMaxWordLen, nullptr, 5, kWordLength, true},
    // 0 Beginner, 1 Normal, 2 Profi, 3 User defined.
    {u"Options", u"GradeOfDifficulty", &Settings::GradeOfDifficulty, nullptr, 1, {0, 3}, true},
    {u"Options", u"iRightPoints", &Settings::iRightPoints, nullptr, 10, kAnyNumber, true},
    {u"Options", u"iWrongPoints", &Settings::iWrongPoints, nullptr, 10, kAnyNumber, true},
    {u"Options", u"AccentsAsPlain", &Settings::AccentsAsPlain, nullptr, 0, {0, 1}, true},
    {u"Options", u"EverydayWords", &Settings::EverydayWords, nullptr, 0, {0, 1}, true},
    {u"Options", u"ReopenWordlist", &Settings::ReopenWordlist, nullptr, 1, {0, 1}, true},
    {u"Options", u"Animations", &Settings::Animations, nullptr, 1, {0, 1}, true},
    {u"Options", u"Sound", &Settings::Sound, nullptr, 1, {0, 1}, true},
    // 0 Automatic, else a percent of kWindowSizes; any other number reads as Automatic.
    {u"Options", u"WindowSize", &Settings::WindowSize, nullptr, 0, {0, 200}, true},
}};

// Joins several lambdas into one callable whose call operators overload one another, so std::visit
// picks the lambda that fits the member pointer, and a type without a fitting lambda fails to
// compile.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// clang 14 cannot deduce an aggregate's arguments on its own
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Finds a row by comparing member pointers. A field passed in must have a row in kDeclarations:
// without one the loop runs out and the behaviour is undefined.
const Declaration &declarationOf(SettingField field)
{
    for (const Declaration &d : kDeclarations) {
        if (d.field == field)
            return d;
    }
    Q_UNREACHABLE();
}

// Sets a member to its declared default.
void setDefault(Settings &values, const Declaration &d)
{
    std::visit(
        Overloaded{[&](QString Settings::*m) { values.*m = QString::fromUtf16(d.defaultText); },
                   [&](bool Settings::*m) { values.*m = d.defaultNumber != 0; },
                   [&](int Settings::*m) { values.*m = d.defaultNumber; }},
        d.field);
}

// Collects the marked rows once, on the first call. The array size must match their number: one
// row too many makes at throw, and one too few leaves a null member pointer in the last slot,
// which declarationOf cannot find.
const std::array<SettingField, 13> &quitFields()
{
    static const std::array<SettingField, 13> fields = [] {
        std::array<SettingField, 13> kept{};
        size_t n = 0;
        for (const Declaration &d : kDeclarations) {
            if (d.keptAtQuit)
                kept.at(n++) = d.field;
        }
        return kept;
    }();
    return fields;
}

// The sections of a file by name, merged the way reads see them: the first value of a key
// in any section of that name wins.
class SectionIndex
{
public:
    explicit SectionIndex(QList<ProfileSection> sections) : m_sections(std::move(sections))
    {
        // Names are case-folded before they become keys, and sections of the same name keep their
        // file order in the index list, which value needs to let the first one win.
        for (qsizetype i = 0; i < m_sections.size(); ++i)
            m_byName[m_sections.at(i).name.toCaseFolded()].append(i);
    }

    bool contains(const QString &name) const { return m_byName.contains(name.toCaseFolded()); }

    // Looks through the sections of that name in file order. A key absent from the first may still
    // come from a later one, and def is returned only when none holds it; an entry with an empty
    // value counts as found.
    QString value(const QString &name, const QString &key, const QString &def) const
    {
        for (qsizetype i : m_byName.value(name.toCaseFolded())) {
            for (const auto &[k, v] : m_sections.at(i).entries) {
                if (k.compare(key, Qt::CaseInsensitive) == 0)
                    return v;
            }
        }
        return def;
    }

private:
    QList<ProfileSection> m_sections;
    QHash<QString, QList<qsizetype>> m_byName;
};

QString pictureSetSection(int number)
{
    return QString::fromUtf16(picture_set_keys::SectionPrefix) + QString::number(number);
}

// Counts the sections numbered from 1 up to the first gap: with 1, 2 and 4 present the answer is
// 2, and number 4 stays out of sight until a 3 exists.
int countPictureSets(const SectionIndex &index)
{
    int n = 0;
    while (index.contains(pictureSetSection(n + 1)))
        ++n;
    return n;
}

const QString kMakerName = QStringLiteral("Vorpex Team");
const QString kMakerMail = QStringLiteral("team@vorpex.example");

} // namespace

// A fresh Settings holds its declared defaults, which lets read pass a member's current value as
// the fallback for a missing key.
Settings::Settings()
{
    for (const Declaration &d : kDeclarations)
        setDefault(*this, d);
}

QString SettingsFile::fileName()
{
    return QStringLiteral("vorpex20.ini");
}

QString SettingsFile::defaultPath()
{
    return joinPath(programFolder(), fileName());
}

SettingPlace SettingsFile::placeOf(SettingField field)
{
    const Declaration &d = declarationOf(field);
    return {QString::fromUtf16(d.section), QString::fromUtf16(d.name)};
}

// The word-length limits in play_options.h are set from this during static initialisation, which
// works because kDeclarations is constexpr and so ready before such code runs.
SettingRange SettingsFile::rangeOf(int Settings::*field)
{
    return declarationOf(field).range;
}

std::span<const SettingField> SettingsFile::quitKeys()
{
    return quitFields();
}

std::span<const PictureSetEntry> SettingsFile::builtInPictureSets()
{
    static const std::array<PictureSetEntry, 2> sets{{
        {QStringLiteral("Graphic 1"), QStringLiteral("Hangman 1"),
         QStringLiteral("images\\hang*.jpg"), kMakerName, kMakerMail},
        {QStringLiteral("Graphic 2"), QStringLiteral("Hangman 2"),
         QStringLiteral("images\\hang1*.jpg"), kMakerName, kMakerMail},
    }};
    return sets;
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
    // An edited file may hold a size no menu offers.
    if (!isWindowSizeChoice(values.WindowSize))
        values.WindowSize = kAutomaticWindowSize;
    return values;
}

QString SettingsFile::storedText(const Settings &values, SettingField field)
{
    return std::visit(Overloaded{[&](QString Settings::*m) { return values.*m; },
                                 [&](bool Settings::*m) {
                                     return values.*m ? QStringLiteral("1") : QStringLiteral("0");
                                 },
                                 [&](int Settings::*m) { return QString::number(values.*m); }},
                      field);
}

void SettingsFile::write(const Settings &values, SettingField field) const
{
    const SettingPlace place = placeOf(field);
    ProfileFile(m_path).writeString(place.section, place.key, storedText(values, field));
}

QStringList SettingsFile::writeEach(const Settings &values,
                                    std::span<const SettingField> fields) const
{
    QStringList failures;
    for (const SettingField &field : fields) {
        // A failed write does not stop the loop, so the remaining settings still get their chance
        // to reach the file. When several keys fail with the same message, it is listed once.
        try {
            write(values, field);
        } catch (const Error &e) {
            if (!failures.contains(e.message()))
                failures.append(e.message());
        }
    }
    return failures;
}

void SettingsFile::writePictureSets(const Settings &values,
                                    std::span<const PictureSetEntry> sets) const
{
    // The set in use and the sets' own keys go through one edit with a single commit. Each set is
    // written to the section it names itself; unlike in addPictureSets, nothing is numbered or
    // erased here.
    ProfileEdit edit{ProfileFile(m_path)};
    const SettingPlace inUse = placeOf(&Settings::DefaultGraphic);
    edit.writeString(inUse.section, inUse.key, values.DefaultGraphic);
    for (const PictureSetEntry &set : sets) {
        using namespace picture_set_keys;
        edit.writeString(set.section, QString::fromUtf16(Name), set.name);
        edit.writeString(set.section, QString::fromUtf16(Filename), set.pattern);
        edit.writeString(set.section, QString::fromUtf16(AuthorName), set.authorName);
        edit.writeString(set.section, QString::fromUtf16(AuthorMail), set.authorMail);
    }
    edit.commit();
}

QList<PictureSetEntry> SettingsFile::readPictureSets(const QString &missing) const
{
    using namespace picture_set_keys;
    const SectionIndex index(ProfileFile(m_path).readAllSections());
    QList<PictureSetEntry> sets;
    // Stops at the first missing number, as countPictureSets does, so a set's index in the
    // returned list is its section number less one. deletePictureSet takes that same index as its
    // position.
    for (int n = 1; index.contains(pictureSetSection(n)); ++n) {
        const QString section = pictureSetSection(n);
        auto value = [&](const char16_t *key) {
            return index.value(section, QString::fromUtf16(key), missing);
        };
        sets.append({section, value(Name), value(Filename), value(AuthorName), value(AuthorMail)});
    }
    return sets;
}

void SettingsFile::addPictureSets(std::span<const PictureSetEntry> sets) const
{
    using namespace picture_set_keys;
    ProfileFile file(m_path);
    // New sets follow the last one listed: with 3 sets in the file, two new ones become numbers 4
    // and 5.
    const int listed = countPictureSets(SectionIndex(file.readAllSections()));
    ProfileEdit edit(file);
    int number = listed;
    for (const PictureSetEntry &set : sets) {
        const QString section = pictureSetSection(++number);
        // A set hidden behind a gap in the numbers would otherwise lend this one its keys.
        edit.eraseSection(section);
        edit.writeString(section, QString::fromUtf16(Name), set.name);
        edit.writeString(section, QString::fromUtf16(Filename), set.pattern);
        edit.writeString(section, QString::fromUtf16(AuthorName), set.authorName);
        edit.writeString(section, QString::fromUtf16(AuthorMail), set.authorMail);
    }
    edit.commit();
}

void SettingsFile::deletePictureSet(int position) const
{
    ProfileFile file(m_path);
    const int count = countPictureSets(SectionIndex(file.readAllSections()));
    if (position < 0 || position >= count)
        fail(QStringLiteral("Out of Range"));
    ProfileEdit edit(file);
    // position counts from 0 and section numbers from 1. With 4 sets and position 1, section 2 is
    // erased, then 3 becomes 2 and 4 becomes 3, leaving no gap that would hide the later sets.
    edit.eraseSection(pictureSetSection(position + 1));
    // The order must be ascending, since each target number has only just been freed by the erase
    // or by the rename before it.
    for (int n = position + 2; n <= count; ++n)
        edit.renameSection(pictureSetSection(n), pictureSetSection(n - 1));
    // The only set is going, so none is left for DefaultGraphic to refer to, and it is emptied in
    // the same edit.
    if (count == 1) {
        const SettingPlace inUse = placeOf(&Settings::DefaultGraphic);
        edit.writeString(inUse.section, inUse.key, QString());
    }
    edit.commit();
}

QString SettingsFile::picturePattern(const QString &section) const
{
    // An empty result may mean a missing section, a missing key or a key without a value; the
    // caller cannot tell them apart.
    return ProfileFile(m_path).readString(section, QString::fromUtf16(picture_set_keys::Filename),
                                          QString());
}

} // namespace vorpex
