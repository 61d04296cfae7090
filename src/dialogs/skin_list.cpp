/*
 * Keeps the skins recorded in skins.ini, one section per skin beside General, and words the
 * notices about imports and about skins that cannot be shown. The file is the store and m_entries
 * a copy of it in file order; the ticked and selected rows are indexes into that copy, with -1 for
 * none. createIfMissing goes before fill, so that a new list has a skin to tick. Importing and
 * removing write to the file before the rows change, while ticking stays in memory until
 * storeCurrent records it.
 */
#include "dialogs/skin_list.h"

#include "localisation/skin.h"
#include "localisation/translation.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace vorpex {

namespace {
const QString kGeneral = QStringLiteral("General");
const QString kCurrentSkin = QStringLiteral("Current Skin");
const QString kTitle = QStringLiteral("Title");
const QString kAuthor = QStringLiteral("Author");
const QString kEmail = QStringLiteral("Author E-Mail");
const QString kHomepage = QStringLiteral("Author Homepage");
const QString kFilename = QStringLiteral("Filename");
const QString kDefaultTitle = QStringLiteral("Default");
// Relative to the Skins folder and with a backslash, the same form storedFileName produces.
const QString kDefaultFile = QStringLiteral("default\\skin.ini");
const QString kNotAvailable = QStringLiteral("n/a");

const QString kMakerName = QStringLiteral("Vorpex Team");
const QString kMakerMail = QStringLiteral("team@vorpex.example");
const QString kMakerHomepage = QStringLiteral("https://vorpex.example");
} // namespace

QString SkinEntry::rowText() const
{
    return title + u'|' + author + u'|' + email + u'|' + homepage + u'|' + fileName + u'|';
}

SkinEntry SkinEntry::fromRowText(const QString &text)
{
    const QStringList f = text.split(u'|');
    // A piece counts only when a bar closes it. "a|b|c|d|e|" splits into six pieces, the last one
    // empty, so all five fields are found; "a|b" gives the title "a" and an empty author, because
    // nothing closes "b".
    auto field = [&](qsizetype i) { return i + 1 < f.size() ? f[i] : QString(); };
    return {field(0), field(1), field(2), field(3), field(4)};
}

SkinList::SkinList(QString programFolder) : m_programFolder(std::move(programFolder)) {}

QString SkinList::skinsFolder() const
{
    return joinPath(m_programFolder, QStringLiteral("Skins"));
}

QString SkinList::listFile() const
{
    return joinPath(skinsFolder(), QStringLiteral("skins.ini"));
}

void SkinList::createIfMissing()
{
    // An existing file is left alone whatever it holds, so skins imported earlier are kept.
    if (fileExists(listFile()))
        return;
    ProfileFile list(listFile());
    // The value must equal the name of the section written below, since read finds the ticked row
    // by comparing the two.
    list.writeString(kGeneral, kCurrentSkin, kDefaultTitle);
    list.writeString(kDefaultTitle, kAuthor, kMakerName);
    list.writeString(kDefaultTitle, kEmail, kMakerMail);
    list.writeString(kDefaultTitle, kHomepage, kMakerHomepage);
    list.writeString(kDefaultTitle, kFilename, kDefaultFile);
}

void SkinList::fill()
{
    // A list without the key falls back to "Default", the title createIfMissing gives its one
    // skin.
    read(ProfileFile(listFile()).readString(kGeneral, kCurrentSkin, kDefaultTitle));
}

void SkinList::refill()
{
    if (m_ticked >= 0)
        read(m_entries[m_ticked].title);
    else
        fill();
}

void SkinList::read(const QString &tickTitle)
{
    const ProfileFile list(listFile());
    m_entries.clear();
    // Row numbers from before the read mean nothing for the new rows. The tick stays at -1 when no
    // section bears the wanted title.
    m_ticked = -1;
    m_selected = -1;
    for (const QString &section : list.readSections()) {
        // Only the list's own section; "general" in another letter case is a skin.
        if (section == kGeneral)
            continue;
        // A section without a Filename key stands for the default skin's file; listsFile uses the
        // same fallback, so both agree on what such a row means.
        m_entries.append({section, list.readString(section, kAuthor, kNotAvailable),
                          list.readString(section, kEmail, QString()),
                          list.readString(section, kHomepage, QString()),
                          list.readString(section, kFilename, kDefaultFile)});
        // The first match keeps the tick, should two sections have the same name.
        if (m_ticked < 0 && section == tickTitle)
            m_ticked = int(m_entries.size() - 1);
    }
}

void SkinList::select(int row)
{
    // A row out of range clears the selection, whereas tick ignores such a row and leaves the tick
    // where it is.
    m_selected = row >= 0 && row < count() ? row : -1;
}

void SkinList::tick(int row)
{
    if (row >= 0 && row < count())
        m_ticked = row;
}

QString SkinList::skinFileOf(int row) const
{
    return row >= 0 && row < count() ? skinFileFor(m_entries[row].fileName) : QString();
}

QString SkinList::skinFileFor(const QString &fileName) const
{
    return joinPath(skinsFolder(), fileName);
}

QString SkinList::storedFileName(const QString &descriptionFile) const
{
    // Cleaning resolves ".." steps first, so a path that leaves the Skins folder again is not
    // taken for one inside it.
    const QString path = QDir::cleanPath(QFileInfo(descriptionFile).absoluteFilePath());
    // The closing slash keeps a neighbouring folder such as "Skins2" from matching.
    const QString inside = skinsFolder() + u'/';
    if (!path.startsWith(inside, Qt::CaseInsensitive))
        return path; // a lower-cased full path would name no file here
    // With the Skins folder at /v/Skins, the file /v/skins/Blue/Skin.ini is recorded as
    // blue\skin.ini.
    QString relative = path.mid(inside.size()).toLower();
    relative.replace(u'/', u'\\');
    return relative;
}

bool SkinList::isUsableTitle(const QString &title)
{
    // An empty title would be stored as an empty "Current Skin", which names no skin.
    if (title.isEmpty() || title.compare(kGeneral, Qt::CaseInsensitive) == 0)
        return false;
    // The title becomes a section name in the list file, where brackets and line breaks would
    // spoil the header line, and a field of rowText, where a bar would shift the fields after it.
    for (const QChar c : title) {
        if (c == u'[' || c == u']' || c == u'|' || c == u'\n' || c == u'\r' || c == u'\0')
            return false;
    }
    return true;
}

SkinImport SkinList::importSkin(const QString &descriptionFile)
{
    using Outcome = SkinImport::Outcome;
    // Read once: what is checked is what is listed.
    const FileContents contents = readRegularFile(descriptionFile, kMaxProfileFileBytes);
    // Each check returns before the list file is written, so a refused import leaves both the file
    // and the rows as they were.
    if (!contents.isRead())
        return {Outcome::Unreadable};
    if (!looksLikeText(contents.bytes))
        return {Outcome::NotText};
    const ProfileFile description = ProfileFile::fromBytes(descriptionFile, contents.bytes);
    if (description.readString(QStringLiteral("fMain"), QStringLiteral("Background"), {}).isEmpty())
        return {Outcome::NoMainBackground};
    const QString title = description.readString(kGeneral, kTitle, QString());
    if (!isUsableTitle(title))
        return {Outcome::TitleRefused};
    // Asked before the titles are compared, so choosing a listed skin's own file again gives
    // ListedAlready and not TitleTaken.
    if (listsFile(descriptionFile))
        return {Outcome::ListedAlready};
    // Sections match without regard to case, so a title like a listed one would take over
    // that skin's entry. Every name counts towards the list's limit, shown or not.
    qsizetype used = 0;
    for (const ProfileSection &section : ProfileFile(listFile()).readAllSections()) {
        if (section.name != kGeneral && section.name.compare(title, Qt::CaseInsensitive) == 0)
            return {Outcome::TitleTaken, section.name};
        // A name takes its length plus one. "General" and "Default" use 8 + 8 = 16, and a new
        // title "Blue" brings that to 21, which must not exceed kSectionListBytes - 1.
        used += section.name.size() + 1;
    }
    if (used + title.size() + 1 > ProfileFile::kSectionListBytes - 1)
        return {Outcome::ListFull, title};

    ProfileEdit list{ProfileFile(listFile())};
    // A missing author or e-mail is recorded as "n/a", a missing homepage as empty text.
    list.writeString(title, kAuthor, description.readString(kGeneral, kAuthor, kNotAvailable));
    list.writeString(title, kEmail, description.readString(kGeneral, kEmail, kNotAvailable));
    list.writeString(title, kHomepage, description.readString(kGeneral, kHomepage, QString()));
    list.writeString(title, kFilename, storedFileName(descriptionFile));
    // The commit has to come before refill, which reads the rows from the file again.
    list.commit();
    refill();
    // Reading the rows cleared the selection, so the new row is looked up by its title instead of
    // being assumed to be the last.
    for (int row = 0; row < count(); ++row) {
        if (m_entries[row].title == title) {
            m_selected = row;
            break;
        }
    }
    // An empty SkinImport means Added, the default of its constructor.
    return {};
}

bool SkinList::listsFile(const QString &descriptionFile) const
{
    const QString chosen = QFileInfo(descriptionFile).canonicalFilePath();
    // A file that does not exist has an empty canonical path. Without this return it would match a
    // listed skin whose own file is missing, as both paths would be empty.
    if (chosen.isEmpty())
        return false;
    const ProfileFile list = ProfileFile::readOnce(listFile());
    for (const QString &section : list.readSections()) {
        if (section == kGeneral)
            continue;
        const QString listed =
            resolvePath(skinFileFor(list.readString(section, kFilename, kDefaultFile)));
        if (QFileInfo(listed).canonicalFilePath() == chosen)
            return true;
    }
    return false;
}

SkinList::DeleteRefusal SkinList::deleteRefusal() const
{
    // Tested before the count, so an empty list answers NothingSelected.
    if (m_selected < 0)
        return DeleteRefusal::NothingSelected;
    if (count() <= 1)
        return DeleteRefusal::LastSkin;
    return DeleteRefusal::None;
}

bool SkinList::removeSelected()
{
    if (deleteRefusal() != DeleteRefusal::None)
        return false;
    const int row = m_selected;
    ProfileFile list(listFile());
    const QString title = m_entries[row].title;
    if (title.compare(kGeneral, Qt::CaseInsensitive) == 0) {
        // Sections match without regard to case, so erasing "general" takes the list's own
        // section with it; the skin in force is put back.
        const QString current = list.readString(kGeneral, kCurrentSkin, QString());
        list.eraseSection(title);
        if (!current.isEmpty())
            list.writeString(kGeneral, kCurrentSkin, current);
    } else {
        list.eraseSection(title);
    }

    // The rows change only after the file has been written; an exception from the writing leaves
    // rows, tick and selection untouched. "Current Skin" may go on naming the removed skin until
    // storeCurrent runs.
    const bool wasTicked = row == m_ticked;
    m_entries.removeAt(row);
    // The row that moves up takes the place, or the one before it when the last row went. Of three
    // rows, removing row 1 gives 1, and removing row 2 gives 2 - 1 = 1. It cannot fall below 0, as
    // deleteRefusal demands at least two rows.
    const int next = row < count() ? row : row - 1;
    if (wasTicked)
        m_ticked = next;
    else if (m_ticked > row)
        --m_ticked;
    m_selected = next;
    return wasTicked;
}

void SkinList::storeCurrent()
{
    if (m_ticked < 0)
        return;
    ProfileFile list(listFile());
    const QString title = m_entries[m_ticked].title;
    if (title.isEmpty())
        return;
    // A missing key reads as empty text, which differs from the title and so leads to a write.
    // Letter case counts here, as it does when read looks for the row to tick.
    if (list.readString(kGeneral, kCurrentSkin, QString()) != title || !fileExists(listFile()))
        list.writeString(kGeneral, kCurrentSkin, title);
}

namespace {
QString messageText(const QString &languageFile, const char16_t *english)
{
    return languageText(languageFile, QString::fromUtf16(lng::Messages),
                        QString::fromUtf16(english));
}

// The text with its "%1" replaced in one pass, so that a name holding "%1" stays as it is.
QString naming(const QString &languageFile, const char16_t *english, const QString &name)
{
    return messageText(languageFile, english).replace(QStringLiteral("%1"), name);
}
} // namespace

QString skinImportNotice(const QString &languageFile, const SkinImport &result,
                         const QString &chosenFile)
{
    using Outcome = SkinImport::Outcome;
    const QString name = QFileInfo(chosenFile).fileName();
    QString why;
    // There is no default case: an outcome added to the enum needs its own case here, or the
    // notice would start with an empty line.
    switch (result.outcome) {
    case Outcome::Added:
        // This notice has always begun with a blank.
        return u' ' + messageText(languageFile, u"Skin has been added.");
    case Outcome::Unreadable:
        why = naming(languageFile, u"%1 cannot be read.", name);
        break;
    case Outcome::NotText:
        why = naming(languageFile, u"%1 is not a text file.", name);
        break;
    case Outcome::NoMainBackground:
        why = naming(languageFile, u"%1 names no background picture.", name);
        break;
    case Outcome::TitleRefused:
        why = naming(languageFile, u"The title of the skin in %1 cannot be used.", name);
        break;
    case Outcome::ListedAlready:
        why = naming(languageFile, u"%1 is listed already.", name);
        break;
    case Outcome::TitleTaken:
        // This is the listed skin's own spelling: importing "BLUE" while "Blue" is listed names
        // "Blue", the row the user can find.
        why = naming(languageFile, u"A skin titled %1 is listed already.", result.title);
        break;
    case Outcome::ListFull:
        why = naming(languageFile, u"The skin list has no room for %1.", result.title);
        break;
    }
    // Two lines: the message box shows its text unwrapped.
    return why + u'\n' + messageText(languageFile, u"No skin has been added.");
}

QString skinFaultNotice(const QString &languageFile, const SkinEntry &skin, const SkinFault &fault)
{
    const QString title = skin.title.isEmpty() ? fileNameOf(skin.fileName) : skin.title;
    // The file at fault, which can be a picture and not the description file, shown without its
    // folder.
    const QString name = QFileInfo(fault.file).fileName();
    QString why;
    switch (fault.kind) {
    case SkinFault::Kind::MissingOrDamaged:
        why = naming(languageFile, u"%1 is missing or damaged.", name);
        break;
    case SkinFault::Kind::NoBackground:
        why = naming(languageFile, u"%1 names no background picture.", name);
        break;
    case SkinFault::Kind::NotABitmap:
        why = naming(languageFile, u"%1 is not a bitmap.", name);
        break;
    case SkinFault::Kind::TooLarge:
        // The one reason that names no file, since it concerns the skin's pictures together.
        why = messageText(languageFile, u"Its pictures need too much memory.");
        break;
    }
    // In the English wording a notice reads "The skin Blue cannot be shown:" and, on the next
    // line, "sky.bmp is not a bitmap."
    return naming(languageFile, u"The skin %1 cannot be shown:", title) + u'\n' + why;
}

} // namespace vorpex
