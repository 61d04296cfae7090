/*
 * Lists where the controls of the main window and three dialogs sit, as named rectangles, and
 * turns such a list into name and number pairs. A caller takes a list from one of the builders,
 * may shift or resize single entries by name, and then calls placeKeys, which copies the numbers
 * as they stand at that moment. The PlaceKeys value of an entry decides which of its four numbers
 * are written out. Controls inside a panel are given relative to that panel, not to the window.
 */
#include "control_places.h"

#include <stdexcept>

namespace vorpex::art {

namespace {
ControlPlace place(const char *name, PlaceKeys keys, QRect rect)
{
    return {QString::fromLatin1(name), keys, rect};
}

// Returns the first entry of that name, for changing in place; a later duplicate would stay
// untouched. The reference is good only until the list grows. An unknown name throws, so a
// misspelt one cannot pass unnoticed.
ControlPlace &find(WindowPlaces &places, const QString &name)
{
    for (ControlPlace &p : places) {
        if (p.name == name)
            return p;
    }
    throw std::logic_error("no control " + name.toStdString());
}
} // namespace

WindowPlaces mainPlaces(const MainLayout &l)
{
    using K = PlaceKeys;
    WindowPlaces places{place("PlasmaForm", K::LeftTop, QRect(QPoint(0, 0), kMainSize)),
                        place("lCaption", K::LeftTop, l.lCaption), place("lWord", K::Full, l.lWord),
                        place("lScore", K::LeftTop, l.lScore)};
    // Names and rectangles are paired by index alone, so both arrays must keep the same order.
    for (size_t i = 0; i < 5; ++i)
        places.append(place(kBigButtonNames[i], K::LeftTop, l.big[i]));
    for (size_t i = 0; i < 3; ++i)
        places.append(place(kSmallButtonNames[i], K::LeftTop, l.small[i]));
    places +=
        {place("pJPEGBack", K::LeftTop, l.pJPEGBack), place("LabelScore", K::LeftTop, l.LabelScore),
         place("LabelGame", K::LeftTop, l.LabelGame),
         place("lMissesLeft", K::LeftTop, l.lMissesLeft), place("pbCaption", K::Full, l.pbCaption),
         place("pbMinimize", K::Full, l.pbMinimize), place("pbClose", K::Full, l.pbClose),
         // Inside pJPEGBack, which it fills.
         place("FEJpeg1", K::Full, QRect(QPoint(0, 0), l.pJPEGBack.size()))};
    // FEJpeg1 received a copy of the panel's size, so resizing pJPEGBack in the returned list does
    // not resize it as well.
    return places;
}

WindowPlaces designedOptionsPlaces()
{
    using namespace options;
    using K = PlaceKeys;
    return {
        place("PlasmaForm", K::LeftTop, QRect(QPoint(0, 0), kOptionsSize)),
        place("lCaption", K::LeftTop, lCaption),
        place("lLanguage", K::LeftTop, lLanguage),
        place("lGraphic", K::LeftTop, lGraphic),
        place("bClose", K::LeftTop, bClose),
        place("bImport", K::LeftTop, bImport),
        place("bExport", K::LeftTop, bExport),
        place("bDelete", K::LeftTop, bDelete),
        place("pGradeOfDifficulty", K::LeftTop, pGradeOfDifficulty),
        // Inside pGradeOfDifficulty.
        place("lPointRight", K::LeftTop, QRect(10, 49, 143, 13)),
        place("lPointWrong", K::LeftTop, QRect(14, 72, 139, 13)),
        place("ePointRight", K::LeftTop, QRect(160, 46, 25, 21)),
        place("ePointWrong", K::LeftTop, QRect(160, 70, 25, 21)),
        place("pWordLength", K::LeftTop, pWordLength),
        // Inside pWordLength.
        place("lMin", K::LeftTop, QRect(8, 36, 73, 13)),
        // Four pixels right of the design, with its spin box: in our font "Minimum length"
        // needs 78 pixels and would all but touch "Maximum length".
        place("lMax", K::LeftTop, QRect(92, 36, 76, 13)),
        place("lEnabled", K::LeftTop, QRect(35, 15, 135, 13)),
        place("chbEnabled", K::LeftTop, QRect(17, 15, 13, 13)),
        place("chbAccentsAsPlain", K::LeftTop, chbAccentsAsPlain),
        place("lAccentsAsPlain", K::LeftTop, lAccentsAsPlain),
        place("seMin", K::LeftTop, QRect(24, 52, 41, 22)),
        place("seMax", K::LeftTop, QRect(108, 52, 41, 22)),
        place("pSkins", K::LeftTop, pSkins),
        // Inside pSkins.
        place("bImportSkin", K::LeftTop, bImportSkin),
        place("bDeleteSkin", K::LeftTop, bDeleteSkin),
        place("cbLanguage", K::LeftTopWidth, cbLanguage),
        place("cbGradeOfDifficulty", K::LeftTopWidth, QRect(27, 17, 145, 21)),
        place("PaintBox1", K::Full, dragStrip),
        place("jpegPreview", K::Full, jpegPreview),
        place("clbgraphics", K::Full, clbgraphics),
        place("clbSkins", K::Full, clbSkins),
    };
}

// The entries give 15 keys: two for each of the four LeftTop controls, three for the combo box and
// four for PaintBox1.
WindowPlaces designedHighScorePlaces()
{
    using namespace highscore;
    using K = PlaceKeys;
    return {
        place("pfHighscore", K::LeftTop, QRect(QPoint(0, 0), kHighScoreSize)),
        place("lCaption", K::LeftTop, lCaption),
        place("bClose", K::LeftTop, bClose),
        place("HighScore3D", K::LeftTop, table),
        place("cbDifficulty", K::LeftTopWidth, cbDifficulty),
        place("PaintBox1", K::Full, dragStrip),
    };
}

// The width and height of eText are kept in its rectangle and can be read with placeOf, but as a
// LeftTop entry it yields only Left 16 and Top 48.
WindowPlaces designedMsgBoxPlaces()
{
    using namespace msgbox;
    using K = PlaceKeys;
    return {
        place("PlasmaForm1", K::LeftTop, QRect(QPoint(0, 0), kMsgBoxSize)),
        place("Gauge3D", K::LeftTop, gauge),
        place("lCaption", K::LeftTop, lCaption),
        place("lText", K::LeftTop, lText),
        place("Image", K::LeftTop, image),
        place("Button1", K::LeftTop, button1),
        place("Button2", K::LeftTop, button2),
        place("eText", K::LeftTop, QRect(16, 48, 257, 21)),
        place("PaintBox1", K::Full, dragStrip),
    };
}

void moveControl(WindowPlaces &places, const QString &name, QPoint topLeft)
{
    find(places, name).rect.moveTopLeft(topLeft);
}

// The top left corner stays put. For a LeftTop entry the new size changes the rectangle but none
// of the keys, as placeKeys leaves its size out.
void resizeControl(WindowPlaces &places, const QString &name, QSize size)
{
    find(places, name).rect.setSize(size);
}

// An unknown name gives a null rectangle here, where moveControl and resizeControl throw.
QRect placeOf(const WindowPlaces &places, const QString &name)
{
    for (const ControlPlace &p : places) {
        if (p.name == name)
            return p.rect;
    }
    return {};
}

QList<QPair<QString, int>> placeKeys(const WindowPlaces &places)
{
    QList<QPair<QString, int>> keys;
    for (const ControlPlace &p : places) {
        // Keys follow the order Height, Left, Top, Width. A Full entry of QRect(5, 6, 70, 20)
        // gives 20, 5, 6 and 70.
        if (p.keys == PlaceKeys::Full)
            keys.append({p.name + u".Height", p.rect.height()});
        keys.append({p.name + u".Left", p.rect.left()});
        keys.append({p.name + u".Top", p.rect.top()});
        // LeftTopWidth adds the width but not the height: QRect(27, 17, 145, 21) gives Left 27,
        // Top 17 and Width 145, and the 21 is dropped.
        if (p.keys != PlaceKeys::LeftTop)
            keys.append({p.name + u".Width", p.rect.width()});
    }
    return keys;
}

} // namespace vorpex::art
