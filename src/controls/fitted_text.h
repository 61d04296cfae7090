#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QPainter;

namespace vorpex {

// One line of text in a box. A text that can be longer than any box (a player's name, a path,
// an e-mail address) is elided where it does not fit; a text from the language file keeps
// no elide mode, so that a check can tell when it is cut.
struct FittedText
{
    QString text;
    QRect box;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::TextElideMode elide = Qt::ElideNone;
};

// The width the text takes on one line in the font.
int textWidth(const QFont &font, const QString &text);
// The text as it is drawn: elided to the box where its mode allows.
QString shownText(const FittedText &t);
bool isElided(const FittedText &t);
// Draws the shown text in the text's font and the painter's pen, clipped to the box.
void drawFittedText(QPainter &painter, const FittedText &t);
// The whole texts of those that show elided, one to a line: a tooltip; empty when all show
// whole.
QString elidedTextsToolTip(const QList<FittedText> &texts);

// A label as wide as its text, never narrower than its minimum width, which holds the width it
// was designed with: a longer translation widens it, a shorter one takes it back.
void fitLabelWidth(QLabel *label);

// Shows a text in a label of at most the room given, elided in the middle where it is longer;
// the label's tooltip then shows it whole.
void showElided(QLabel *label, const QString &text, int room);

// A message in a box of fixed size: its own line breaks kept, each line too wide for the box
// broken between words into lines of even length. A word wider than the box (a file's name) is
// elided in the middle, and lines beyond the box's height are left out, the last shown line
// ending in "…"; whole tells that neither was needed.
struct WrappedText
{
    QStringList lines;
    bool whole = true;

    QString text() const { return lines.join(u'\n'); }
};
WrappedText wrapToBox(const QString &text, const QFont &font, QSize box);

} // namespace vorpex
