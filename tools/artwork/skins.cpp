/*
 * Turns each SkinPlan into a folder of pictures, masks and a description file, then writes the
 * list of skins. The section builders draw and store a picture at the moment they append the key
 * that names it, so building the keys is what produces the files. writeSkins runs this once per
 * skin and drawing scale, and the scale in force decides what SkinWriter stores. Masks and the
 * description file are written only at scale 1, so that scale has to be among those visited.
 */
#include "skins.h"

#include "control_art.h"
#include "output_files.h"
#include "paint_kit.h"
#include "seaside_skin.h"
#include "window_art.h"

#include <QList>
#include <QPair>

namespace vorpex::art {

namespace {

// These three go into an imported skin's own [General] section and into the skins.ini entry of
// each listed skin.
const QString kAuthor = QStringLiteral("Vorpex Team");
const QString kEmail = QStringLiteral("team@vorpex.example");
const QString kHomepage = QStringLiteral("https://vorpex.example");

using Keys = QList<QPair<QString, QString>>;

// Collects one skin's files and the keys that name them. At a drawing scale above 1 it
// writes only the pictures, beside the designed ones; the masks and the keys stay those of
// the designed pictures.
class SkinWriter
{
public:
    // The folder comes without a trailing slash; the methods below add it.
    explicit SkinWriter(const QString &folder) : m_folder(folder) {}

    // Stored names use backslashes, as files made on Windows do.
    QString bmp(const QString &name, const QImage &image)
    {
        // The replacement works on a copy, so the returned name keeps its backslashes for the key:
        // "buttons\big_down.bmp" is stored as buttons/big_down.bmp below the folder.
        writeBmp(m_folder + u'/' + QString(name).replace(u'\\', u'/'), image);
        return name;
    }
    QString jpeg(const QString &name, const QImage &image)
    {
        // JPEG is lossy, so a picture whose colours must match the window exactly has to go
        // through bmp instead.
        writeJpeg(m_folder + u'/' + QString(name).replace(u'\\', u'/'), image, 92);
        return name;
    }
    QString mask(const QString &name, const MaskData &mask)
    {
        // The name is returned at every scale, so callers build the same keys whether or not a
        // file was written. Slashes are not converted here, so a mask's name must be a plain file
        // name such as "main.msk".
        if (DrawingScale::current() == 1)
            writeBytes(m_folder + u'/' + name, encodeMaskData(mask));
        return name;
    }

private:
    QString m_folder;
};

// These three arrays run in parallel: index i stands for the same state in each, so they must be
// reordered or extended together, along with the loops that count to 3.
const char *const kStateKeys[3] = {".Button_Default", ".Button_Selected", ".Button_Down"};
const char *const kStateFiles[3] = {"_default", "_selected", "_down"};
constexpr ButtonState kStates[3] = {ButtonState::Default, ButtonState::Selected, ButtonState::Down};

// Adds one button kind's three states, for example "Big Buttons.Button_Down=buttons\big_down.bmp".
// Several sections call this with the same file name and so write the same files again; such calls
// must agree on look and size, or the last one decides what all of them show.
void addButtonGroup(Keys &keys, SkinWriter &out, const QString &group, const QString &file,
                    const SkinStyle &style, const ButtonStyle &look, QSize size)
{
    for (int i = 0; i < 3; ++i) {
        const QString name = u"buttons\\" + file + QString::fromLatin1(kStateFiles[i]) + u".bmp";
        keys.append({group + QString::fromLatin1(kStateKeys[i]),
                     out.bmp(name, buttonPicture(style, look, kStates[i], size))});
    }
}

// Kept apart from addButtonGroup because plaquePicture takes its colours straight from the skin's
// style, with no ButtonStyle.
void addPlaqueButtons(Keys &keys, SkinWriter &out, const SkinStyle &style)
{
    for (int i = 0; i < 3; ++i) {
        const QString name = u"buttons\\plaque" + QString::fromLatin1(kStateFiles[i]) + u".bmp";
        keys.append({u"Labels" + QString::fromLatin1(kStateKeys[i]),
                     out.bmp(name, plaquePicture(style, kStates[i], kScorePanel))});
    }
}

// Background and mask must come from the same WindowArt, since both were cut along one outline.
void addWindow(Keys &keys, SkinWriter &out, const QString &file, const WindowArt &art)
{
    keys.append({QStringLiteral("Background"), out.bmp(file + u".bmp", art.background)});
    keys.append({QStringLiteral("Background Mask"), out.mask(file + u".msk", art.mask)});
}

// Gives the heading, the pairs in the order they were added, and an empty line that separates it
// from the next section. A single Title pair yields "[General]", "Title=Parchment" and "".
QStringList section(const QString &name, const Keys &keys)
{
    QStringList lines{u'[' + name + u']'};
    for (const auto &[key, value] : keys)
        lines.append(key + u'=' + value);
    lines.append(QString());
    return lines;
}

void addPlaces(Keys &keys, const WindowPlaces &places)
{
    for (const auto &[key, value] : placeKeys(places))
        keys.append({key, QString::number(value)});
}

// Background and control places are both taken from plan.layout. Passing different layouts would
// leave the painted word field and picture frame away from the controls they belong to.
Keys mainSection(SkinWriter &out, const SkinPlan &plan)
{
    const SkinStyle &s = plan.style;
    Keys keys;
    addWindow(keys, out, QStringLiteral("main"), plan.mainArt(s, plan.layout));
    addPlaces(keys, mainPlaces(plan.layout));
    const MainLayout &l = plan.layout;
    keys.append({QStringLiteral("lWord.FontSize"), QString::number(l.wordFontSize)});
    // An invalid colour writes no key at all. A valid one is written as #rrggbb: QColor(60, 40,
    // 20) becomes #3c2814.
    if (l.wordColour.isValid())
        keys.append({QStringLiteral("lWord.FontColor"), l.wordColour.name()});
    keys.append({QStringLiteral("Letter Buttons.Left"), QString::number(l.letters.x())});
    keys.append({QStringLiteral("Letter Buttons.Top"), QString::number(l.letters.y())});
    addButtonGroup(keys, out, QStringLiteral("Letter Buttons"), QStringLiteral("letter"), s,
                   s.letter, kLetterButton);
    addButtonGroup(keys, out, QStringLiteral("Big Buttons"), QStringLiteral("big"), s, s.big,
                   kBigButton);
    addButtonGroup(keys, out, QStringLiteral("Small Buttons"), QStringLiteral("small"), s, s.small,
                   kSmallButton);
    // A used letter is disabled, so it needs only its normal picture.
    keys.append({QStringLiteral("Letter Buttons Hit.Button_Default"),
                 out.bmp(QStringLiteral("buttons\\letter_hit.bmp"),
                         usedLetterPicture(s, true, kLetterButton))});
    keys.append({QStringLiteral("Letter Buttons Missed.Button_Default"),
                 out.bmp(QStringLiteral("buttons\\letter_missed.bmp"),
                         usedLetterPicture(s, false, kLetterButton))});
    // The same drawing as the default plaque of the dialogs, stored under its own name.
    keys.append({QStringLiteral("Labels.Bitmap"),
                 out.bmp(QStringLiteral("panels\\score.bmp"),
                         plaquePicture(s, ButtonState::Default, kScorePanel))});
    return keys;
}

// The options dialog and the high-score window share their button groups.
void addDialogButtons(Keys &keys, SkinWriter &out, const SkinStyle &s)
{
    addButtonGroup(keys, out, QStringLiteral("Big Buttons"), QStringLiteral("big"), s, s.big,
                   kBigButton);
    addButtonGroup(keys, out, QStringLiteral("Small Buttons"), QStringLiteral("small"), s, s.small,
                   kSmallButton);
    addPlaqueButtons(keys, out, s);
}

Keys optionsSection(SkinWriter &out, const SkinPlan &plan)
{
    const SkinStyle &s = plan.style;
    Keys keys;
    addWindow(keys, out, QStringLiteral("options"), plan.optionsArt(s));
    addPlaces(keys, plan.optionsPlaces);
    addDialogButtons(keys, out, s);
    // No button corners have to blend into this panel, which is why a JPEG will do here.
    keys.append(
        {QStringLiteral("Panel.Bitmap"),
         out.jpeg(QStringLiteral("panels\\group.jpg"), groupPanelPicture(s, kGroupPanel, false))});
    // A bitmap: its button bay must keep the exact colour the buttons' corners have.
    keys.append(
        {QStringLiteral("BigPanel.Bitmap"),
         out.bmp(QStringLiteral("panels\\skins.bmp"), groupPanelPicture(s, kSkinsPanel, true))});
    keys.append({QStringLiteral("Bitmap.Checked"),
                 out.bmp(QStringLiteral("panels\\checked.bmp"), checkMarkPicture(s, true))});
    keys.append({QStringLiteral("Bitmap.NotChecked"),
                 out.bmp(QStringLiteral("panels\\unchecked.bmp"), checkMarkPicture(s, false))});
    return keys;
}

Keys highScoreSection(SkinWriter &out, const SkinPlan &plan)
{
    const SkinStyle &s = plan.style;
    Keys keys;
    addWindow(keys, out, QStringLiteral("highscore"), plan.highScoreArt(s));
    addPlaces(keys, plan.highScorePlaces);
    addDialogButtons(keys, out, s);
    keys.append({QStringLiteral("HighScore3D.Bitmap"),
                 out.jpeg(QStringLiteral("panels\\table.jpg"), highScoreTablePicture(s))});
    return keys;
}

// The only section that uses the system button's look. It is drawn at the small button's size,
// even in a skin whose system colours are copied from the big button.
Keys msgBoxSection(SkinWriter &out, const SkinPlan &plan)
{
    const SkinStyle &s = plan.style;
    Keys keys;
    addWindow(keys, out, QStringLiteral("msgbox"), plan.msgBoxArt(s));
    addPlaces(keys, plan.msgBoxPlaces);
    addButtonGroup(keys, out, QStringLiteral("System Button"), QStringLiteral("system"), s,
                   s.system, kSmallButton);
    keys.append({QStringLiteral("Gauge3D.BackImg"),
                 out.bmp(QStringLiteral("panels\\gauge_back.bmp"), gaugePicture(s, false))});
    keys.append({QStringLiteral("Gauge3D.FrontImg"),
                 out.bmp(QStringLiteral("panels\\gauge_front.bmp"), gaugePicture(s, true))});
    keys.append({QStringLiteral("Smiley 1"),
                 out.bmp(QStringLiteral("panels\\smiley_won.bmp"), smileyPicture(s, true))});
    keys.append({QStringLiteral("Smiley 2"),
                 out.bmp(QStringLiteral("panels\\smiley_lost.bmp"), smileyPicture(s, false))});
    return keys;
}

// Runs once per drawing scale. The sections are built even when their lines will be thrown away,
// because building them is what draws the pictures of that scale.
void writeSkin(const QString &skinsDir, const SkinPlan &plan)
{
    SkinWriter out(skinsDir + u'/' + plan.folder);
    QStringList lines;
    // An imported skin carries its title and author in its own file; for the others the
    // description starts at [fMain].
    if (plan.imported)
        lines +=
            section(QStringLiteral("General"), {{QStringLiteral("Title"), plan.title},
                                                {QStringLiteral("Author"), kAuthor},
                                                {QStringLiteral("Author E-Mail"), kEmail},
                                                {QStringLiteral("Author Homepage"), kHomepage}});
    lines += section(QStringLiteral("fMain"), mainSection(out, plan));
    lines += section(QStringLiteral("fOptions"), optionsSection(out, plan));
    lines += section(QStringLiteral("fHighScore"), highScoreSection(out, plan));
    lines += section(QStringLiteral("fMsgBox"), msgBoxSection(out, plan));
    // The keys are the same at every scale, so the description file is written once, together with
    // the masks.
    if (DrawingScale::current() == 1)
        writeIniLines(skinsDir + u'/' + plan.folder + u'/' + plan.description, lines);
}

} // namespace

// Leaves imported at false and keeps the designed dialog places and standard painters from the
// SkinPlan defaults.
SkinPlan defaultSkin()
{
    SkinPlan plan;
    plan.title = QStringLiteral("Default");
    plan.folder = QStringLiteral("default");
    plan.description = QStringLiteral("skin.ini");
    plan.style = meadowStyle();
    plan.layout = largeWordLayout();
    plan.layout.wordColour = QColor(60, 40, 20);
    return plan;
}

// Parchment turns the lower half round: the gallows picture on the left, the big buttons
// in a column on the right.
SkinPlan parchmentSkin()
{
    SkinPlan plan;
    plan.title = QStringLiteral("Parchment");
    plan.folder = QStringLiteral("Parchment");
    plan.description = QStringLiteral("parchment.sfn");
    plan.imported = true;
    plan.style = parchmentStyle();
    plan.layout = largeWordLayout();
    plan.layout.wordColour = QColor(70, 40, 25);
    const int pictureLeft = 17;
    const int columnLeft = 363;
    // moveLeft shifts a rectangle without resizing it, so the height on the window stays that of
    // the large-word layout. The painted frame follows, because mainWindowArt reads the same
    // rectangle.
    plan.layout.pJPEGBack.moveLeft(pictureLeft);
    // Above the picture's right end, clear of the row of extra letters.
    plan.layout.lMissesLeft.moveLeft(210);
    // Only the left edges change; each button keeps its size and its top.
    for (QRect &button : plan.layout.big)
        button.moveLeft(columnLeft);
    return plan;
}

void writeSkins(const QString &appDir)
{
    const QString skinsDir = appDir + u"/Skins";
    // The first skin becomes the current one in skins.ini, so the order matters.
    const SkinPlan skins[] = {defaultSkin(), parchmentSkin(), seasideSkin()};
    QStringList list =
        section(QStringLiteral("General"), {{QStringLiteral("Current Skin"), skins[0].title}});
    for (const SkinPlan &plan : skins) {
        for (const int scale : kDrawingScales) {
            // The object needs a name to live until the end of this pass; SkinWriter reads the
            // scale through DrawingScale::current().
            const DrawingScale drawing(scale);
            writeSkin(skinsDir, plan);
        }
        // The skin's files are already written at this point; only its entry in the list is left
        // out.
        if (!plan.listed)
            continue;
        // The file name is relative to the Skins folder, for example "Parchment\parchment.sfn".
        list += section(plan.title,
                        {{QStringLiteral("Author"), kAuthor},
                         {QStringLiteral("Author E-Mail"), kEmail},
                         {QStringLiteral("Author Homepage"), kHomepage},
                         {QStringLiteral("Filename"), plan.folder + u'\\' + plan.description}});
    }
    writeIniLines(skinsDir + u"/skins.ini", list);
}

} // namespace vorpex::art
