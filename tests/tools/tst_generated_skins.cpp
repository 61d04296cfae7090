// Checks the artwork the build draws into the program folder against the design: gallows
// pictures, every shipped skin with every picture and mask it names, and the about window's
// built-in pictures.

#include "controls/mask_data.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"
#include "support/test_pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegion>
#include <QtTest>

#include <vector>

using vorpex::ProfileFile;

namespace {

const QString kApp = QStringLiteral(VORPEX_APP_DIR);
const QString kAbout = QStringLiteral(VORPEX_GENERATED_DIR "/about");

// Backgrounds are 24-bit bitmaps; the pixels outside a window's outline are pure magenta and
// no pixel of the window is.
constexpr QRgb kOutsideKey = 0xFFFF00FF;

const QString kWindows[] = {QStringLiteral("fMain"), QStringLiteral("fOptions"),
                            QStringLiteral("fHighScore"), QStringLiteral("fMsgBox")};

QSize windowSize(const QString &window)
{
    if (window == u"fMain")
        return {520, 420};
    if (window == u"fMsgBox")
        return {288, 126};
    return {450, 450}; // options dialog and high-score window
}

// The size of the controls that take a picture group in a window; an invalid size for a key
// the design does not know.
QSize pictureSize(const QString &window, const QString &key)
{
    const qsizetype dot = key.lastIndexOf(u'.');
    const QString group = dot < 0 ? key : key.left(dot);
    const QString suffix = dot < 0 ? QString() : key.mid(dot + 1);
    const bool buttonState =
        suffix == u"Button_Default" || suffix == u"Button_Selected" || suffix == u"Button_Down";
    if (key == u"Background")
        return windowSize(window);
    if (buttonState) {
        if (window == u"fMsgBox")
            return group == u"System Button" ? QSize(96, 38) : QSize();
        if (group == u"Letter Buttons")
            return {25, 25};
        // The looks of used letters, which only the main window's letter buttons take.
        if ((group == u"Letter Buttons Hit" || group == u"Letter Buttons Missed") &&
            suffix == u"Button_Default" && window == u"fMain")
            return {25, 25};
        if (group == u"Big Buttons")
            return {141, 47};
        if (group == u"Small Buttons")
            return {96, 38};
        // No dialog control has the tag of this group; its pictures match the main window's
        // score plates.
        if (group == u"Labels" && window != u"fMain")
            return {79, 42};
        return {};
    }
    if (window == u"fMain" && key == u"Labels.Bitmap")
        return {79, 42};
    if (window == u"fOptions") {
        if (key == u"Panel.Bitmap")
            return {200, 99};
        if (key == u"BigPanel.Bitmap")
            return {417, 97};
        if (key == u"Bitmap.Checked" || key == u"Bitmap.NotChecked")
            return {13, 13}; // one row of the check lists
    }
    if (window == u"fHighScore" && key == u"HighScore3D.Bitmap")
        return {417, 300};
    if (window == u"fMsgBox") {
        if (key == u"Gauge3D.BackImg" || key == u"Gauge3D.FrontImg")
            return {270, 35};
        if (key == u"Smiley 1" || key == u"Smiley 2")
            return {40, 40};
    }
    return {};
}

// Places and sizes, and the word's look.
bool isLayoutKey(const QString &key)
{
    return key.endsWith(u".Left") || key.endsWith(u".Top") || key.endsWith(u".Width") ||
           key.endsWith(u".Height") || key.endsWith(u".FontSize") || key.endsWith(u".FontColor");
}

struct Skin
{
    QString title;
    QString descriptionFile; // full path
};

std::vector<Skin> listedSkins()
{
    const ProfileFile list(kApp + u"/Skins/skins.ini");
    std::vector<Skin> skins;
    for (const QString &section : list.readSections()) {
        if (section == u"General")
            continue;
        const QString file = list.readString(section, QStringLiteral("Filename"), QString());
        skins.push_back({section, vorpex::resolvePath(vorpex::joinPath(kApp + u"/Skins", file))});
    }
    return skins;
}

// The skin that ships in its own folder for the player to import, not listed.
const Skin kSeaside{QStringLiteral("Seaside"), kApp + u"/Skins/Seaside/seaside.sfn"};

// Every skin the program ships, listed or waiting to be imported.
std::vector<Skin> shippedSkins()
{
    std::vector<Skin> skins = listedSkins();
    skins.push_back(kSeaside);
    return skins;
}

// Names in a description file are relative to its folder.
QString skinFile(const QString &descriptionFile, const QString &stored)
{
    return vorpex::resolvePath(vorpex::joinPath(vorpex::folderOf(descriptionFile), stored));
}

// The file a description file names under a key of a window's section.
QString fileNamedBy(const QString &descriptionFile, const QString &window, const QString &key)
{
    return skinFile(descriptionFile,
                    ProfileFile(descriptionFile).readString(window, key, QString()));
}

// A control of a window and where a skin puts it.
struct Control
{
    const char *name;
    QRect rect;
};

// The rows of a table over every shipped skin's description file.
void shippedSkinRows()
{
    QTest::addColumn<QString>("descriptionFile");
    for (const Skin &skin : shippedSkins())
        QTest::newRow(qPrintable(skin.title)) << skin.descriptionFile;
}

// Every control lies inside the window's outline and covers none of the others.
void insideAndApart(const QString &descriptionFile, const QString &section,
                    const std::vector<Control> &controls)
{
    QFile file(fileNamedBy(descriptionFile, section, QStringLiteral("Background Mask")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QRegion outline = vorpex::regionFromMask(*vorpex::parseMaskData(file.readAll()));
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        QVERIFY2((outline & c.rect) == QRegion(c.rect), c.name);
        for (size_t j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!c.rect.intersects(controls[j].rect),
                     qPrintable(QString::fromLatin1(c.name) + u" covers " +
                                QString::fromLatin1(controls[j].name)));
        }
    }
}

QString extensionOf(const QString &name)
{
    return name.mid(name.lastIndexOf(u'.') + 1).toLower();
}

// Reads a picture the way the program chooses its reader: by the file name's extension.
QImage readPicture(const QString &path, QByteArray *format = nullptr)
{
    const QString ext = extensionOf(path);
    QImageReader reader(path, ext == u"bmp" ? "bmp" : "jpeg");
    reader.setDecideFormatFromContent(false);
    if (format)
        *format = reader.format();
    return reader.read();
}

bool isBaselineJpeg(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xFF\xD8"))
        return false;
    // Walk the markers up to the frame header: SOF0 is baseline, SOF2 progressive.
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            return false;
        const quint8 marker = quint8(bytes[at + 1]);
        if (marker == 0xC0)
            return true;
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return false;
        const int length = (quint8(bytes[at + 2]) << 8) | quint8(bytes[at + 3]);
        at += 2 + length;
    }
    return false;
}

} // namespace

class TestGeneratedSkins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gallowsPictures_data()
    {
        QTest::addColumn<int>("stage");
        for (int stage = 0; stage < 13; ++stage)
            QTest::newRow(qPrintable(u"hang" + QString::number(stage))) << stage;
    }

    void gallowsPictures()
    {
        QFETCH(int, stage);
        const QString path = kApp + u"/images/hang" + QString::number(stage) + u".jpg";
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY2(isBaselineJpeg(file.readAll()), "not a baseline JPEG");
        const QImage image = readPicture(path);
        QCOMPARE(image.size(), QSize(320, 240));
    }

    // Twelve wrong letters lose a word of the first set, two of the second: nothing follows
    // picture 12, not even a picture an earlier build left behind.
    void gallowsSetEndsAtPicture12()
    {
        for (int stage = 13; stage < 20; ++stage)
            QVERIFY2(!QFile::exists(kApp + u"/images/hang" + QString::number(stage) + u".jpg"),
                     qPrintable(QString::number(stage)));
    }

    // Every wrong letter must visibly change the drawing, while most of the scene stays put;
    // only the last picture, the end of the word, changes the whole scene.
    void eachGallowsPictureAddsAPiece_data()
    {
        QTest::addColumn<int>("stage");
        for (int stage = 1; stage < 13; ++stage)
            QTest::newRow(qPrintable(u"hang" + QString::number(stage))) << stage;
    }

    void eachGallowsPictureAddsAPiece()
    {
        QFETCH(int, stage);
        const QImage before =
            readPicture(kApp + u"/images/hang" + QString::number(stage - 1) + u".jpg")
                .convertToFormat(QImage::Format_RGB32);
        const QImage after = readPicture(kApp + u"/images/hang" + QString::number(stage) + u".jpg")
                                 .convertToFormat(QImage::Format_RGB32);
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = before.pixel(x, y);
                const QRgb b = after.pixel(x, y);
                const int d = qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                              qAbs(qBlue(a) - qBlue(b));
                if (d > 90)
                    ++changed;
            }
        }
        QVERIFY2(changed >= 40, qPrintable(QString::number(changed) + u" pixels changed"));
        if (stage == 12)
            QVERIFY2(changed > 320 * 240 / 4,
                     qPrintable(QString::number(changed) + u" pixels changed"));
        else
            QVERIFY2(changed < 320 * 240 / 8,
                     qPrintable(QString::number(changed) + u" pixels changed"));
    }

    void skinListNamesBothSkins()
    {
        const ProfileFile list(kApp + u"/Skins/skins.ini");
        QCOMPARE(list.readString(QStringLiteral("General"), QStringLiteral("Current Skin"), {}),
                 QStringLiteral("Default"));
        QCOMPARE(list.readString(QStringLiteral("Default"), QStringLiteral("Filename"), {}),
                 QStringLiteral("default\\skin.ini"));
        const std::vector<Skin> skins = listedSkins();
        QCOMPARE(skins.size(), size_t(2));
        for (const Skin &skin : skins) {
            for (const auto &[key, value] :
                 {std::pair{"Author", "Vorpex Team"},
                  std::pair{"Author E-Mail", "team@vorpex.example"},
                  std::pair{"Author Homepage", "https://vorpex.example"}})
                QCOMPARE(list.readString(skin.title, QString::fromLatin1(key), {}),
                         QString::fromLatin1(value));
            QVERIFY2(QFileInfo(skin.descriptionFile).isFile(), qPrintable(skin.descriptionFile));
        }
        const Skin &second = skins[1];
        QVERIFY(second.descriptionFile.endsWith(u".sfn"));
        // An importable skin describes itself under the title it is listed by.
        const ProfileFile description(second.descriptionFile);
        QCOMPARE(description.readString(QStringLiteral("General"), QStringLiteral("Title"), {}),
                 second.title);
        QCOMPARE(description.readString(QStringLiteral("General"), QStringLiteral("Author"), {}),
                 QStringLiteral("Vorpex Team"));
    }

    void unlistedSkinDescribesItself()
    {
        for (const Skin &skin : listedSkins())
            QVERIFY(skin.title != kSeaside.title);
        QVERIFY2(QFileInfo(kSeaside.descriptionFile).isFile(),
                 qPrintable(kSeaside.descriptionFile));
        const ProfileFile description(kSeaside.descriptionFile);
        const QString general = QStringLiteral("General");
        QCOMPARE(description.readString(general, QStringLiteral("Title"), {}), kSeaside.title);
        QCOMPARE(description.readString(general, QStringLiteral("Author"), {}),
                 QStringLiteral("Vorpex Team"));
        QCOMPARE(description.readString(general, QStringLiteral("Author E-Mail"), {}),
                 QStringLiteral("team@vorpex.example"));
        QCOMPARE(description.readString(general, QStringLiteral("Author Homepage"), {}),
                 QStringLiteral("https://vorpex.example"));
    }

    void skinPictures_data()
    {
        QTest::addColumn<QString>("descriptionFile");
        QTest::addColumn<QString>("window");
        for (const Skin &skin : shippedSkins()) {
            for (const QString &window : kWindows)
                QTest::newRow(qPrintable(skin.title + u' ' + window))
                    << skin.descriptionFile << window;
        }
    }

    // Every file a skin names exists at the size of the controls that take it.
    void skinPictures()
    {
        QFETCH(QString, descriptionFile);
        QFETCH(QString, window);
        const ProfileFile description(descriptionFile);
        const QStringList keys = description.readKeys(window);
        QVERIFY(keys.contains(u"Background"));
        QVERIFY(keys.contains(u"Background Mask"));
        for (const QString &key : keys) {
            if (key == u"Background Mask" || isLayoutKey(key))
                continue;
            const QSize expected = pictureSize(window, key);
            QVERIFY2(expected.isValid(), qPrintable(u"unknown key " + key));
            const QString stored = description.readString(window, key, QString());
            const QString path = skinFile(descriptionFile, stored);
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(key + u": " + stored));
            const QString ext = extensionOf(stored);
            if (key == u"Background" || key.startsWith(u"Bitmap."))
                QCOMPARE(ext, QStringLiteral("bmp"));
            else
                QVERIFY2(ext == u"bmp" || ext == u"jpg", qPrintable(stored));
            const QImage image = readPicture(path);
            QVERIFY2(!image.isNull(), qPrintable(stored));
            QVERIFY2(image.size() == expected,
                     qPrintable(key + u": " + QString::number(image.width()) + u'x' +
                                QString::number(image.height())));
        }
        // Every group the window's controls take is there.
        QStringList needed;
        if (window == u"fMain")
            needed = {QStringLiteral("Letter Buttons.Button_Default"),
                      QStringLiteral("Letter Buttons Hit.Button_Default"),
                      QStringLiteral("Letter Buttons Missed.Button_Default"),
                      QStringLiteral("Big Buttons.Button_Default"),
                      QStringLiteral("Small Buttons.Button_Default"),
                      QStringLiteral("Labels.Bitmap")};
        else if (window == u"fOptions")
            needed = {QStringLiteral("Big Buttons.Button_Default"),
                      QStringLiteral("Small Buttons.Button_Default"),
                      QStringLiteral("Panel.Bitmap"),
                      QStringLiteral("BigPanel.Bitmap"),
                      QStringLiteral("Bitmap.Checked"),
                      QStringLiteral("Bitmap.NotChecked")};
        else if (window == u"fHighScore")
            needed = {QStringLiteral("Big Buttons.Button_Default"),
                      QStringLiteral("HighScore3D.Bitmap")};
        else
            needed = {QStringLiteral("System Button.Button_Default"),
                      QStringLiteral("Gauge3D.BackImg"), QStringLiteral("Gauge3D.FrontImg"),
                      QStringLiteral("Smiley 1"), QStringLiteral("Smiley 2")};
        for (const QString &key : needed)
            QVERIFY2(keys.contains(key), qPrintable(u"missing " + key));
        for (const QString &key : keys) {
            if (key.endsWith(u".Button_Default")) {
                const QString group = key.chopped(int(qstrlen(".Button_Default")));
                // A used letter is disabled: it is never focused or pressed.
                if (group.startsWith(u"Letter Buttons "))
                    continue;
                QVERIFY(keys.contains(group + u".Button_Selected"));
                QVERIFY(keys.contains(group + u".Button_Down"));
            }
        }
    }

    void doubledSkinPictures_data() { skinPictures_data(); }

    // Beside every picture a skin names lies the same picture drawn at twice the size: of the
    // same kind, twice as wide and high, the same picture when reduced again, and redrawn
    // rather than enlarged.
    void doubledSkinPictures()
    {
        QFETCH(QString, descriptionFile);
        QFETCH(QString, window);
        const ProfileFile description(descriptionFile);
        for (const QString &key : description.readKeys(window)) {
            if (key == u"Background Mask" || isLayoutKey(key))
                continue;
            const QString designedPath =
                skinFile(descriptionFile, description.readString(window, key, QString()));
            const QString doubledPath = vorpex::doubleResolutionName(designedPath);
            QVERIFY2(QFileInfo(doubledPath).isFile(), qPrintable(key + u": " + doubledPath));
            const QImage designed = readPicture(designedPath);
            QByteArray format;
            const QImage doubled = readPicture(doubledPath, &format);
            QVERIFY2(!doubled.isNull(), qPrintable(doubledPath));
            QCOMPARE(doubled.size(), designed.size() * 2);
            const double reduced = vorpex::test::reducedDifference(designed, doubled);
            QVERIFY2(reduced < 6, qPrintable(key + u": " + QString::number(reduced)));
            const double unlike = vorpex::test::shareUnlikeEnlargement(designed, doubled);
            QVERIFY2(unlike > 0.001, qPrintable(key + u": " + QString::number(unlike)));
        }
    }

    void masks_data() { skinPictures_data(); }

    // The window's outline stays in designed pixels at every scale: the @2x background is
    // outside the outline in exactly the blocks of the pixels the designed one is.
    void maskServesTheDoubledBackground()
    {
        QFETCH(QString, descriptionFile);
        QFETCH(QString, window);
        const QString path = fileNamedBy(descriptionFile, window, QStringLiteral("Background"));
        const QImage designed = readPicture(path).convertToFormat(QImage::Format_RGB32);
        const QImage doubled =
            readPicture(vorpex::doubleResolutionName(path)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(doubled.size(), designed.size() * 2);
        for (int y = 0; y < doubled.height(); ++y) {
            for (int x = 0; x < doubled.width(); ++x) {
                const bool outside = designed.pixel(x / 2, y / 2) == kOutsideKey;
                if ((doubled.pixel(x, y) == kOutsideKey) != outside)
                    QFAIL(qPrintable(u"the doubled background leaves the outline at " +
                                     QString::number(x) + u',' + QString::number(y)));
            }
        }
    }

    void maskServesTheDoubledBackground_data() { skinPictures_data(); }

    // The mask covers exactly the window's pixels of its background, in one piece.
    void masks()
    {
        QFETCH(QString, descriptionFile);
        QFETCH(QString, window);
        const QImage background =
            readPicture(fileNamedBy(descriptionFile, window, QStringLiteral("Background")))
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(background.size(), windowSize(window));
        QFile file(fileNamedBy(descriptionFile, window, QStringLiteral("Background Mask")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto mask = vorpex::parseMaskData(file.readAll());
        QVERIFY(mask.has_value());
        QVERIFY(!mask->rects.empty());
        const QRect window_(QPoint(0, 0), background.size());
        const QRect bounds(QPoint(mask->bounds.left, mask->bounds.top),
                           QPoint(mask->bounds.right - 1, mask->bounds.bottom - 1));
        QVERIFY(window_.contains(bounds));
        const QRegion region = vorpex::regionFromMask(*mask);
        QCOMPARE(region.boundingRect(), bounds);
        int inside = 0;
        for (int y = 0; y < background.height(); ++y) {
            for (int x = 0; x < background.width(); ++x) {
                const bool covered = region.contains(QPoint(x, y));
                const bool drawn = background.pixel(x, y) != kOutsideKey;
                if (covered != drawn)
                    QFAIL(qPrintable(u"mask and background disagree at " + QString::number(x) +
                                     u',' + QString::number(y)));
                inside += covered;
            }
        }
        // Most of the window is window: only the corners are cut away.
        QVERIFY(inside > background.width() * background.height() * 95 / 100);
        // One piece: a flood fill from the middle reaches every covered pixel.
        std::vector<char> seen(size_t(background.width() * background.height()), 0);
        std::vector<QPoint> todo{window_.center()};
        int reached = 0;
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            if (!window_.contains(p) || !region.contains(p))
                continue;
            char &mark = seen[size_t(p.y() * background.width() + p.x())];
            if (mark)
                continue;
            mark = 1;
            ++reached;
            todo.insert(todo.end(),
                        {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
        }
        QCOMPARE(reached, inside);
    }

    void mainLayout_data() { shippedSkinRows(); }

    // Wherever a skin puts the main window's controls, they stay inside its outline and do
    // not cover one another or the letter rows.
    void mainLayout()
    {
        QFETCH(QString, descriptionFile);
        const ProfileFile description(descriptionFile);
        const QString section = QStringLiteral("fMain");
        std::vector<Control> controls = {
            {"lWord", {8, 32, 505, 17}},         {"lScore", {248, 64, 68, 13}},
            {"bStart", {16, 157, 141, 47}},      {"bHint", {16, 205, 141, 47}},
            {"bWordList", {16, 253, 141, 47}},   {"bAbout", {16, 301, 141, 47}},
            {"bExit", {16, 349, 141, 47}},       {"bReset", {216, 104, 96, 38}},
            {"bHighscore", {312, 104, 96, 38}},  {"bOptions", {408, 104, 96, 38}},
            {"pJPEGBack", {175, 157, 320, 240}}, {"LabelScore", {328, 50, 79, 42}},
            {"LabelGame", {416, 50, 79, 42}},    {"lMissesLeft", {362, 143, 133, 13}},
        };
        for (Control &c : controls) {
            const QString name = QString::fromLatin1(c.name);
            c.rect.moveTo(description.readInteger(section, name + u".Left", c.rect.left()),
                          description.readInteger(section, name + u".Top", c.rect.top()));
        }
        controls[0].rect.setSize(
            {description.readInteger(section, QStringLiteral("lWord.Width"), 505),
             description.readInteger(section, QStringLiteral("lWord.Height"), 17)});
        // The letter rows: nine buttons in the first two, eight in the others.
        const QPoint letters(
            description.readInteger(section, QStringLiteral("Letter Buttons.Left"), 10),
            description.readInteger(section, QStringLiteral("Letter Buttons.Top"), 50));
        for (int row = 0; row < 4; ++row)
            controls.push_back({"letters", QRect(letters.x(), letters.y() + row * 25,
                                                 (row < 2 ? 9 : 8) * 25, 25)});

        // The misses left read with the picture: right above it, ending at its right edge.
        auto placeOf = [&](const char *name) {
            return std::find_if(controls.begin(), controls.end(),
                                [&](const Control &c) { return qstrcmp(c.name, name) == 0; })
                ->rect;
        };
        const QRect missesLeft = placeOf("lMissesLeft");
        const QRect picture = placeOf("pJPEGBack");
        // Clear of the picture's frame, four pixels wide in the shipped skins, and close to it.
        constexpr int kFrame = 4;
        QVERIFY(missesLeft.bottom() < picture.top() - kFrame &&
                picture.top() - missesLeft.bottom() <= 16);
        QVERIFY(qAbs(missesLeft.right() - picture.right()) <= 8);
        insideAndApart(descriptionFile, section, controls);
    }

    void optionsLayout_data() { shippedSkinRows(); }

    // The accents option lies in room the skin leaves free: inside the outline, on none of
    // the dialog's designed controls.
    void optionsLayout()
    {
        QFETCH(QString, descriptionFile);
        const ProfileFile description(descriptionFile);
        const QString section = QStringLiteral("fOptions");
        std::vector<Control> controls = {
            {"lLanguage", {8, 36, 96, 13}},
            {"cbLanguage", {113, 32, 320, 22}},
            {"lGraphic", {8, 64, 79, 13}},
            {"clbgraphics", {16, 88, 305, 49}},
            {"jpegPreview", {328, 88, 105, 89}},
            {"bImport", {16, 139, 96, 38}},
            {"bExport", {120, 139, 96, 38}},
            {"bDelete", {224, 139, 96, 38}},
            {"pGradeOfDifficulty", {16, 184, 200, 99}},
            {"pWordLength", {232, 184, 200, 99}},
            {"pSkins", {16, 288, 417, 97}},
            {"bClose", {155, 392, 141, 47}},
            {"chbAccentsAsPlain", {24, 409, 13, 13}},
            {"lAccentsAsPlain", {42, 393, 108, 45}},
        };
        for (Control &c : controls) {
            const QString name = QString::fromLatin1(c.name);
            QVERIFY2(description.readKeys(section).contains(name + u".Left"), c.name);
            c.rect.moveTo(description.readInteger(section, name + u".Left", -1000),
                          description.readInteger(section, name + u".Top", -1000));
            c.rect.setWidth(description.readInteger(section, name + u".Width", c.rect.width()));
        }
        insideAndApart(descriptionFile, section, controls);
    }

    void everySkinPlacesWhatAnySkinMoves_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : kWindows)
            QTest::newRow(qPrintable(window)) << window;
    }

    // A skin applied over another moves only the controls it names, so a control that one
    // shipped skin moves must be placed by all of them, or switching back leaves it astray.
    void everySkinPlacesWhatAnySkinMoves()
    {
        QFETCH(QString, window);
        QList<QStringList> placed;
        QStringList all;
        for (const Skin &skin : shippedSkins()) {
            QStringList keys;
            for (const QString &key : ProfileFile(skin.descriptionFile).readKeys(window)) {
                if (isLayoutKey(key))
                    keys.append(key.toLower());
            }
            keys.sort();
            placed.append(keys);
            for (const QString &key : keys) {
                if (!all.contains(key))
                    all.append(key);
            }
        }
        all.sort();
        QVERIFY(!all.isEmpty());
        for (const QStringList &keys : placed)
            QCOMPARE(keys, all);
        // The shipped skins place every control a skin can place, so ticking back from any
        // skin, a player's own included, strands none.
        const QHash<QString, QStringList> controls = {
            {QStringLiteral("fMain"),
             {QStringLiteral("PlasmaForm"), QStringLiteral("lCaption"), QStringLiteral("lWord"),
              QStringLiteral("lScore"), QStringLiteral("bStart"), QStringLiteral("bHint"),
              QStringLiteral("bWordList"), QStringLiteral("bAbout"), QStringLiteral("bExit"),
              QStringLiteral("bReset"), QStringLiteral("bHighscore"), QStringLiteral("bOptions"),
              QStringLiteral("pJPEGBack"), QStringLiteral("LabelScore"),
              QStringLiteral("LabelGame"), QStringLiteral("pbCaption"),
              QStringLiteral("pbMinimize"), QStringLiteral("pbClose"), QStringLiteral("FEJpeg1")}},
            {QStringLiteral("fOptions"),
             {QStringLiteral("PlasmaForm"),
              QStringLiteral("lCaption"),
              QStringLiteral("lLanguage"),
              QStringLiteral("lGraphic"),
              QStringLiteral("bClose"),
              QStringLiteral("bImport"),
              QStringLiteral("bExport"),
              QStringLiteral("bDelete"),
              QStringLiteral("pGradeOfDifficulty"),
              QStringLiteral("lPointRight"),
              QStringLiteral("lPointWrong"),
              QStringLiteral("ePointRight"),
              QStringLiteral("ePointWrong"),
              QStringLiteral("pWordLength"),
              QStringLiteral("lMin"),
              QStringLiteral("lMax"),
              QStringLiteral("lEnabled"),
              QStringLiteral("chbEnabled"),
              QStringLiteral("chbAccentsAsPlain"),
              QStringLiteral("lAccentsAsPlain"),
              QStringLiteral("seMin"),
              QStringLiteral("seMax"),
              QStringLiteral("pSkins"),
              QStringLiteral("bImportSkin"),
              QStringLiteral("bDeleteSkin"),
              QStringLiteral("cbLanguage"),
              QStringLiteral("cbGradeOfDifficulty"),
              QStringLiteral("PaintBox1"),
              QStringLiteral("jpegPreview"),
              QStringLiteral("clbgraphics"),
              QStringLiteral("clbSkins")}},
            {QStringLiteral("fHighScore"),
             {QStringLiteral("pfHighscore"), QStringLiteral("lCaption"), QStringLiteral("bClose"),
              QStringLiteral("HighScore3D"), QStringLiteral("cbDifficulty"),
              QStringLiteral("PaintBox1")}},
            {QStringLiteral("fMsgBox"),
             {QStringLiteral("PlasmaForm1"), QStringLiteral("Gauge3D"), QStringLiteral("lCaption"),
              QStringLiteral("lText"), QStringLiteral("Image"), QStringLiteral("Button1"),
              QStringLiteral("Button2"), QStringLiteral("eText"), QStringLiteral("PaintBox1")}},
        };
        for (const QString &control : controls.value(window)) {
            for (const char *suffix : {".left", ".top"})
                QVERIFY2(all.contains(control.toLower() + QString::fromLatin1(suffix)),
                         qPrintable(control));
        }
    }

    void aboutPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << "background.bmp" << QSize(387, 287);
        QTest::newRow("information panel") << "info.jpg" << QSize(353, 113);
        QTest::newRow("OK normal") << "ok_default.jpg" << QSize(141, 47);
        QTest::newRow("OK focused") << "ok_selected.jpg" << QSize(141, 47);
        QTest::newRow("OK pressed") << "ok_down.jpg" << QSize(141, 47);
    }

    void aboutPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = readPicture(kAbout + u'/' + name);
        QCOMPARE(image.size(), size);
        QFile qrc(kAbout + u"/about.qrc");
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        const QByteArray text = qrc.readAll();
        QVERIFY(text.contains("prefix=\"/about\""));
        QVERIFY(text.contains(QByteArray("<file>" + name.toUtf8() + "</file>")));
    }

    // The about window keeps its built-in outline, so its background must be drawn on every
    // pixel of those nine rectangles.
    void aboutBackgroundFillsTheBuiltInOutline()
    {
        const QImage background =
            readPicture(kAbout + u"/background.bmp").convertToFormat(QImage::Format_RGB32);
        const QRect bands[] = {{5, 0, 378, 1},   {3, 1, 382, 1},   {2, 2, 384, 2},
                               {1, 4, 385, 277}, {0, 281, 386, 1}, {2, 282, 384, 2},
                               {3, 284, 382, 1}, {5, 285, 378, 1}, {5, 286, 1, 1}};
        for (const QRect &band : bands) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x)
                    QVERIFY2(background.pixel(x, y) != kOutsideKey,
                             qPrintable(QString::number(x) + u',' + QString::number(y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneratedSkins)
#include "tst_generated_skins.moc"
