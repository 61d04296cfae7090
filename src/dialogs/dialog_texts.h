#pragma once

#include <QString>
#include <QStringList>

namespace vorpex {

class ProfileFile;

// The texts of the dialogs that a language file may give. Each has its designed English text
// as the default, so a language file made without these keys shows the dialogs as designed.

// The message box's button captions, [Buttons] keyed by their English text.
struct MsgBoxButtonTexts
{
    QString Yes = QStringLiteral("Yes");
    QString No = QStringLiteral("No");
    QString OK = QStringLiteral("OK");
    QString Cancel = QStringLiteral("Cancel");

    static MsgBoxButtonTexts read(const ProfileFile &languageFile);
};

// The about window: its title and labels under [Translations] "fSplash.<control>.Caption";
// its button shares the message box's [Buttons] "OK".
struct AboutTexts
{
    QString Caption = QStringLiteral("About Vorpex");
    QString MadeBy = QStringLiteral("Made by:");
    QString Maker = QStringLiteral("Vorpex Team");
    QString Homepage = QStringLiteral("Homepage:");
    QString OK = QStringLiteral("OK");

    static AboutTexts read(const ProfileFile &languageFile);
};

// The notices the options dialog gives itself and the names of its file types, keyed by their
// English text under [Messages] and [MsgCaption].
struct OptionsTexts
{
    QString CapError = QStringLiteral("Error ...");
    QString CapQuestion = QStringLiteral("Question");
    QString MsgSelectFirst = QStringLiteral("Please select an Item first!");
    QString MsgDeleteQuestion =
        QStringLiteral("Do you really want to delete this graphics from your list?");
    QString MsgGraphicAdded = QStringLiteral("graphic has been added.");
    QString MsgGraphicsAdded = QStringLiteral("graphics have been added.");
    QString MsgCreated = QStringLiteral("has been created!");
    QString MsgAddedTo = QStringLiteral("The picture set has been added to %1.");
    QString MsgNotExchangeFile =
        QStringLiteral("%1 is not a picture-set exchange file; nothing has been exported.");
    QString MsgSkinAdded = QStringLiteral("Skin has been added.");
    QString MsgLastSkin = QStringLiteral("The last skin cannot be deleted.");
    QString MsgSkinTitleRefused = QStringLiteral("The title of the skin in %1 cannot be used.");
    QString FilterGraphics = QStringLiteral("Vorpex Graphic Filelist");
    QString FilterSkins = QStringLiteral("Vorpex Skin Fileinfo");

    static OptionsTexts read(const ProfileFile &languageFile);

    // The import notice: the number of sets, then the one or the other text.
    QString graphicsAdded(int count) const;
    // The export notices: a new exchange file, one that had sets already, and a file that is
    // no exchange file and was left alone.
    QString created(const QString &fileName) const;
    QString addedTo(const QString &fileName) const;
    QString notExchangeFile(const QString &fileName) const;
    // The refused import, naming the skin's file.
    QString skinTitleRefused(const QString &fileName) const;
    // The filters of the two exchange files: the name and its pattern.
    QString graphicsFilter() const;
    QString skinsFilter() const;
};

// The high-score window's texts, read at each showing. The title keeps the window's current
// one when the file has none.
struct HighScoreTexts
{
    QString Caption;
    QString Close = QStringLiteral("Close");
    QStringList Grades; // four, the designed names where the file names fewer
    QString ListFor = QStringLiteral("Highscore-List for");

    static HighScoreTexts read(const ProfileFile &languageFile, const QString &caption);
};

} // namespace vorpex
