#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace vorpex {

// One skin of the skin list, with the five fields a row of the options dialog's list keeps.
struct SkinEntry
{
    QString title;
    QString author;
    QString email;
    QString homepage;
    QString fileName; // relative to the Skins folder, or a full path

    // Each field followed by "|", the form the list's rows are kept in.
    QString rowText() const;
    // Splits a row at its bars; text after the fifth bar is ignored.
    static SkinEntry fromRowText(const QString &text);

    bool operator==(const SkinEntry &) const = default;
};

struct SkinFault;

// What importing a description file came to. Every outcome but Added leaves the list file as
// it was.
struct SkinImport
{
    enum class Outcome {
        Added,
        Unreadable,       // missing, no regular file, too large, or refused by the system
        NotText,          // binary bytes
        NoMainBackground, // no [fMain] section naming a background picture
        TitleRefused,     // no title, or one that cannot be a section of the list file
        ListedAlready,    // a listed skin is described by this very file
        TitleTaken,       // a listed skin has the title, in this or another letter case
        ListFull,         // the list could not show the title: its names fill the list's limit
    };
    SkinImport(Outcome result = Outcome::Added, QString skinTitle = QString())
        : outcome(result), title(std::move(skinTitle))
    {
    }

    Outcome outcome;
    QString title; // of the listed skin for TitleTaken, of the description for ListFull

    bool added() const { return outcome == Outcome::Added; }
};

// The skins of Skins\skins.ini as the options dialog lists them: the rows in file order, the
// ticked row (the skin in force) and the selected row. Imports and deletes change the list file
// at once; "Current Skin" changes only through storeCurrent.
class SkinList
{
public:
    // Why "Delete" does nothing.
    enum class DeleteRefusal { None, NothingSelected, LastSkin };

    explicit SkinList(QString programFolder);

    QString skinsFolder() const;
    QString listFile() const;

    // Creates the list file with its default content when it is missing; throws when it cannot
    // be written.
    void createIfMissing();
    // Reads the rows, ticking the one titled "Current Skin" (letter case counts). No row is
    // selected afterwards.
    void fill();
    // Reads the rows again after an import, keeping the tick on the skin in force: the list
    // file's "Current Skin" still names the skin of the last close.
    void refill();

    const QList<SkinEntry> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    int ticked() const { return m_ticked; }
    int selected() const { return m_selected; }
    void select(int row);
    // Ticks the row and unticks every other; a row ticked again stays ticked, so one skin is
    // always the one in force.
    void tick(int row);

    // The full path of the description file a row stands for.
    QString skinFileOf(int row) const;
    QString skinFileFor(const QString &fileName) const;

    // Adds the skin that a description file describes, after the checks the outcomes name; a
    // listed skin is never replaced. Throws when the list file cannot be written. The added
    // row is selected.
    SkinImport importSkin(const QString &descriptionFile);
    // Whether a listed skin is described by that file.
    bool listsFile(const QString &descriptionFile) const;
    // How a chosen description file is recorded: inside the Skins folder relative to it in
    // lower case, elsewhere as the full path.
    QString storedFileName(const QString &descriptionFile) const;
    static bool isUsableTitle(const QString &title);

    DeleteRefusal deleteRefusal() const;
    // Removes the selected row and its section; answers whether the tick moved, in which case
    // the newly ticked row is the skin in force. Throws, changing nothing, when the list file
    // cannot be written.
    bool removeSelected();

    // Writes the ticked row's title as "Current Skin" where it differs from the stored one;
    // an empty title is never stored, as no start could find its skin by it.
    void storeCurrent();

private:
    void read(const QString &tickTitle);

    QString m_programFolder;
    QList<SkinEntry> m_entries;
    int m_ticked = -1;
    int m_selected = -1;
};

// The notices of the skins group, in the language file's words: what an import of the chosen
// file came to, and why a skin cannot be shown. Each names the file.
QString skinImportNotice(const QString &languageFile, const SkinImport &result,
                         const QString &chosenFile);
// A skin without a title is named by its description file.
QString skinFaultNotice(const QString &languageFile, const SkinEntry &skin, const SkinFault &fault);

} // namespace vorpex
