/*
 * Draws the word being guessed in one of three ways, or leaves the drawing to QLabel. setLook and
 * setCells store their value and ask for a repaint; paintEvent then picks the way from the look,
 * the cells and whether one of them is missed. Slots are measured anew at each paint, so no stored
 * geometry has to follow a resize. The cells and the label's text are set separately and must
 * describe the same word, since the designed look is centred by the text but drawn from the cells.
 */
#include "controls/word_label.h"

#include "platform/fonts.h"

#include <QPainter>

#include <algorithm>

namespace vorpex {

const QColor TWordLabel::kMissedColour(190, 20, 30);

void TWordLabel::setLook(const Look &look)
{
    // The default look equals the initial one, so setting it on a new label leaves its font and
    // palette untouched.
    if (look == m_look)
        return;
    m_look = look;
    QFont f = font();
    f.setPixelSize(look.fontSize);
    setFont(f);
    QPalette p = palette();
    // Without a valid colour the default palette is asked, not the label's own, which may still
    // hold the colour of an earlier look.
    p.setColor(QPalette::WindowText,
               look.colour.isValid() ? look.colour : QPalette().color(QPalette::WindowText));
    setPalette(p);
    update();
}

void TWordLabel::setCells(const QList<Cell> &cells)
{
    if (cells == m_cells)
        return;
    m_cells = cells;
    update();
}

void TWordLabel::setMissedNote(const QString &note)
{
    // Nothing painted depends on the note, so no repaint is asked for.
    m_missedNote = note;
}

namespace {

// The letters that reach furthest above and below the baseline in the shipped alphabets:
// capitals with marks on top, ascenders, and descenders and hooks below.
const QString &tallLetters()
{
    // Measured as one string, so that a single tight bounding rectangle gives the highest ink of
    // them all.
    static const QString letters =
        QStringLiteral("\u00C5\u00C4\u00D6\u00DC\u00C9\u00C8\u00CEbdfhklt\u0419\u0411\u03AA\u03B6");
    return letters;
}
const QString &deepLetters()
{
    static const QString letters =
        QStringLiteral("gjpqy\u00C7\u0105\u0119\u0440\u0444\u0443\u0446\u03B6\u03BE");
    return letters;
}

} // namespace

TWordLabel::SlotLayout TWordLabel::slotLayout() const
{
    SlotLayout layout;
    layout.font = wordFont(m_look.fontSize, font().bold());
    const int count = int(m_cells.size());
    // Without cells only the font is filled in; going on would divide by a count of zero below.
    if (count == 0)
        return layout;
    // A slot is as wide as the widest capital and half the size again, so that the empty
    // slots stand apart; a word that does not fit takes smaller letters.
    int size = m_look.fontSize;
    int slotWidth = 0;
    // With 8 cells in 300 pixels, a size of 30 whose W is 28 wide needs 28 + 15 = 43 a slot, 344
    // in all, so the size drops until a slot takes 37 or less.
    for (;; --size) {
        layout.font.setPixelSize(size);
        const QFontMetrics metrics(layout.font);
        slotWidth = metrics.horizontalAdvance(QStringLiteral("W")) + std::max(3, size / 2);
        layout.lineWidth = std::max(2, size / 10);
        const int above = -metrics.tightBoundingRect(tallLetters()).top();
        const int below = metrics.tightBoundingRect(deepLetters()).bottom() + 1;
        layout.lineY = height() - kBorderRows - layout.lineWidth;
        layout.baseline = layout.lineY - kInkGap - below;
        const bool fits = slotWidth * count <= width() && layout.baseline - above >= 0;
        // The smallest size ends the search even where it does not fit. A look set smaller than
        // that stops at the first pass and keeps its size.
        if (fits || size <= kSmallestFontSize)
            break;
    }
    // Changes nothing for a size that fits. Otherwise the slots are squeezed: 40 cells in 300
    // pixels get 7 each, and the 20 pixels left over are shared by both sides.
    slotWidth = std::min(slotWidth, width() / count);
    const int left = (width() - slotWidth * count) / 2;
    for (int i = 0; i < count; ++i)
        layout.slots.append(QRect(left + i * slotWidth, 0, slotWidth, height()));
    return layout;
}

void TWordLabel::paintEvent(QPaintEvent *event)
{
    const bool missed = std::any_of(m_cells.cbegin(), m_cells.cend(),
                                    [](const Cell &c) { return c.kind == Cell::Missed; });
    // A missed letter needs the cells' colours, which QLabel cannot draw from plain text.
    if (!m_look.slots() && !missed) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_cells.isEmpty())
        paintFitted(painter);
    else if (m_look.slots())
        paintSlots(painter);
    else
        paintDesignedWithMisses(painter);
}

QRect TWordLabel::fittedRect() const
{
    return rect().adjusted(kTextMargin, 0, -kTextMargin, 0);
}

QFont TWordLabel::fittedFont() const
{
    QFont f = font();
    const int room = fittedRect().width();
    // Tries at most 18 down to 12; if none fits, 12 stays and paintFitted cuts the text with an
    // ellipsis. A look of 11 or less skips the loop and keeps the label's own font.
    for (int size = std::min(m_look.fontSize, kLargestTextSize); size > kSmallestFontSize; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text()) <= room)
            break;
    }
    return f;
}

void TWordLabel::paintFitted(QPainter &painter)
{
    const QFont f = fittedFont();
    painter.setFont(f);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect room = fittedRect();
    const QString shown = QFontMetrics(f).elidedText(text(), Qt::ElideRight, room.width());
    painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void TWordLabel::paintSlots(QPainter &painter)
{
    const SlotLayout layout = slotLayout();
    const QColor text = palette().color(QPalette::WindowText);
    const int baseline = layout.baseline;
    const int lineY = layout.lineY;
    const int lineWidth = layout.lineWidth;
    // The line is shorter than its slot so that neighbours do not join: a slot of 40 gives a gap
    // of 10, and a line of 30 starting 5 in.
    const int gap = std::max(3, layout.slots.value(0).width() / 4);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < m_cells.size(); ++i) {
        const Cell &cell = m_cells[i];
        const QRect slot = layout.slots[i];
        // An open cell shows its character without a line under it.
        const bool letter = cell.kind != Cell::Open;
        const QColor colour = cell.kind == Cell::Missed ? kMissedColour : text;
        if (letter) {
            painter.fillRect(QRect(slot.left() + gap / 2, lineY, slot.width() - gap, lineWidth),
                             cell.kind == Cell::Hidden ? text : colour);
        }
        // The text of a hidden cell is not drawn even when it is set, so a cell cannot give its
        // letter away.
        if (cell.text.isEmpty() || cell.kind == Cell::Hidden)
            continue;
        QFont f = layout.font;
        // Not found: red and underlined twice over (the slot line in red), and not bold, so
        // the difference shows without colour too.
        if (cell.kind == Cell::Missed) {
            f.setBold(false);
            f.setItalic(true);
        }
        painter.setFont(f);
        painter.setPen(colour);
        // Measured after the change of style, since a missed letter may differ in width from the
        // bold one.
        const int advance = QFontMetrics(f).horizontalAdvance(cell.text);
        painter.drawText(QPoint(slot.left() + (slot.width() - advance) / 2, baseline), cell.text);
    }
}

void TWordLabel::paintDesignedWithMisses(QPainter &painter)
{
    // The designed look, letter for letter where a plain label puts it, with the letters not
    // found in red and underlined.
    const QFontMetrics metrics(font());
    QString whole = text();
    // A centred label leaves the trailing blank out of its width.
    while (whole.endsWith(u' '))
        whole.chop(1);
    int x = (width() - metrics.horizontalAdvance(whole)) / 2;
    // Centres ascent and descent together: a height of 30 with 12 above and 3 below gives (30 + 12
    // - 3) / 2 = 19.
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    const QColor textColour = palette().color(QPalette::WindowText);
    for (const Cell &cell : m_cells) {
        const QString shown = (cell.kind == Cell::Hidden ? QStringLiteral("_") : cell.text) + u' ';
        QFont f = font();
        f.setUnderline(cell.kind == Cell::Missed);
        painter.setFont(f);
        painter.setPen(cell.kind == Cell::Missed ? kMissedColour : textColour);
        // Drawn without its blank, so the underline ends with the letter, while x still moves on
        // by both to keep the text's spacing.
        painter.drawText(QPoint(x, baseline), shown.left(shown.size() - 1));
        x += metrics.horizontalAdvance(shown);
    }
}

} // namespace vorpex
