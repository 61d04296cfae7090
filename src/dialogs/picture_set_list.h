#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>

#include <array>

namespace vorpex {

class SettingsFile;

// One gallows picture set as the options dialog lists it: the keys of its settings section.
struct PictureSet
{
    QString name;
    QString pattern;
    QString authorName;
    QString authorMail;

    // The list row: every field followed by a vertical bar. A bar inside a field would split
    // the row in the wrong place, so it becomes a space.
    QString rowText() const;
    // Splits a row at its bars; a missing field reads as empty.
    static PictureSet fromRowText(const QString &text);

    friend bool operator==(const PictureSet &, const PictureSet &) = default;
};

// The picture-set sections of the settings file ("Graphic 1", "Graphic 2", ...) and the
// exchange files ("*.hgf") that carry sets between players.
namespace picture_sets {

// The picture a selected set shows in the options dialog's preview.
constexpr int kPreviewStage = 8;
// An exchange file lists a handful of sets; larger files are refused rather than read.
constexpr int kMaxImportSets = 250;
constexpr qint64 kMaxExchangeFileBytes = 1024 * 1024;
// What an exchange file says for a key it lacks.
QString notEntered();

// "Graphic 3": the settings section of set number n, counted from 1.
QString sectionName(int number);

struct Rows
{
    QList<PictureSet> sets;
    int ticked = -1; // the row of the default set, or -1
};

// The sets of the settings file, numbered from 1 up to the first missing number (section
// names are matched without regard to letter case). The row whose section name equals
// graphicSection exactly is ticked.
Rows read(const SettingsFile &settings, const QString &graphicSection);

// Adds every set of the exchange file behind the listed sets, in file order, in one write of
// the settings file. A set's pictures lie beside the exchange file, so its pattern is that
// folder followed by the file part of the stored "Filename". Answers the number of sets
// added. Throws an error naming the file when the exchange file cannot be read, is no
// exchange file, lists too many sets or lies in a folder whose path holds a "*", or when the
// settings cannot be written; the settings file then stays as it was.
int importFile(const SettingsFile &settings, const QString &exchangeFile);

struct Export
{
    enum class Outcome { Created, AddedTo, NotExchangeFile };
    Outcome outcome = Outcome::Created;
    QString section; // the section written; empty when nothing was
};

// Adds the set at the list position to the exchange file (created when missing) as the
// section one above the highest numbered set already there, with only the file part of its
// pattern. A file that is there and holds anything but picture sets is left as it is
// (NotExchangeFile). Throws an error naming the file when it cannot be read or written.
Export exportSet(const SettingsFile &settings, int position, const QString &exchangeFile);

// The ticked row once the row `removed` has gone from a list of `count` rows: the rows below
// move up with their ticks; deleting the ticked row ticks the first remaining one.
int tickAfterDelete(int ticked, int removed, int count);

// The text after the last backslash, slash or colon.
QString fileNamePart(const QString &pattern);

// The file of the preview picture, or an empty text for a pattern without an asterisk.
QString previewFile(const QString &pattern);

// A "mailto:" link with the address percent-encoded; an empty link for an address that no
// e-mail address can be (empty, or holding blanks, "?", "&" or line breaks).
QUrl mailLink(const QString &address);

// Where a row's parts lie in the list. The rows' text area runs from textLeft to textRight;
// its three columns are a third of its width each, rounded down.
struct RowLayout
{
    int textLeft = 0;
    int textRight = 0;

    int columnWidth() const { return (textRight - textLeft) / 3; }
    // Column 1 to 3: name, pattern, author.
    int columnLeft(int column) const { return textLeft + (column - 1) * columnWidth(); }
    int columnRight(int column) const { return textLeft + column * columnWidth(); }
};

// The areas the pointer reacts to: 0 the check column, 1 to 3 the text columns, each from
// the top of the list to the bottom of the last row.
struct HotAreas
{
    std::array<QRect, 4> areas;

    static HotAreas of(const RowLayout &layout, int listTop, int lastRowBottom);
    // The first area that holds the point, or -1.
    int areaAt(QPoint point) const;
    // The hand pointer shows over the author of a row: area 3, and a row count, the height
    // divided by the row height and rounded up, that does not pass the number of rows.
    bool showsHand(QPoint point, int rowHeight, int rowCount) const;
};

} // namespace picture_sets

} // namespace vorpex
