#pragma once

#include <QColor>
#include <QLabel>
#include <QList>

namespace vorpex {

// The label of the word being guessed. Its text is the word as the game shows it ("_ p p _ e "),
// which a screen reader hears spelt, with hidden positions as a word. A skin may give it a
// large look: each position in a slot of its own, hidden letters as empty slots. A word that
// ended unsolved shows the letters the player did not find in red, underlined.
class TWordLabel : public QLabel
{
    Q_OBJECT
public:
    // One position of the word.
    struct Cell
    {
        enum Kind { Open, Hidden, Found, Missed };
        QString text; // the character, empty for a hidden position
        Kind kind = Open;
        bool operator==(const Cell &) const = default;
    };

    // The look a skin gives the word; the designed look is bold 13 pixels, as a plain label.
    struct Look
    {
        static constexpr int kDesignedFontSize = 13;
        int fontSize = kDesignedFontSize;
        QColor colour; // the palette's text colour when not valid
        bool operator==(const Look &) const = default;
        // A skin that sets the word's size draws every position in a slot of its own.
        bool slots() const { return fontSize != kDesignedFontSize; }
    };

    // The colour of the letters not found: a dark red that stays readable on light strips.
    static const QColor kMissedColour;
    // The smallest size a long word shrinks to in its slots.
    static constexpr int kSmallestFontSize = 11;
    static constexpr int kLargestTextSize = 18;
    static constexpr int kTextMargin = 8;

    using QLabel::QLabel;

    // The box and size the window gives the word; a skin without keys of its own for them
    // shows the word in it.
    void setDesignedSize(QSize size) { m_designedSize = size; }
    QSize designedSize() const { return m_designedSize; }

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    // The word's positions; the text stays what setText gave.
    void setCells(const QList<Cell> &cells);
    const QList<Cell> &cells() const { return m_cells; }
    // What a screen reader hears after the word: the letters not found ("missed: K, N").
    void setMissedNote(const QString &note);
    const QString &missedNote() const { return m_missedNote; }

    // Where each slot lies when the word is drawn in slots, and the font its letters take: the
    // slots share the label's width evenly, and a word too long or too tall for the look's size
    // shrinks; the blank lies under the lowest descender of any letter the word may show.
    // Top to bottom inside the strip: the letters' ink, a clear row, the blanks, and clear
    // rows apart from the strip's border, which the skin draws on the label's last row.
    struct SlotLayout
    {
        QFont font;
        QList<QRect> slots;
        int baseline = 0;
        int lineY = 0;
        int lineWidth = 2;
    };
    // Clear rows between the letters' ink and the blanks, and under the blanks.
    static constexpr int kInkGap = 1;
    static constexpr int kBorderRows = 2;
    SlotLayout slotLayout() const;
    // A text that is no word (the welcome before the first one) is a line to read, not a word
    // to count: at most a moderate size, inside a margin, smaller where it would not fit.
    QFont fittedFont() const;
    QRect fittedRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSlots(QPainter &painter);
    void paintFitted(QPainter &painter);
    void paintDesignedWithMisses(QPainter &painter);

    QSize m_designedSize;
    Look m_look;
    QList<Cell> m_cells;
    QString m_missedNote;
};

} // namespace vorpex
