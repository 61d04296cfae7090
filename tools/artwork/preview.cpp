/*
 * Composes sample pictures of the game's windows from the art functions, with made-up captions,
 * scores and lists, and saves them as PNG. For each skin, a plan supplies the style, the window
 * backgrounds and the places of the controls; the preview functions paint the background first and
 * the controls over it. The small helpers at the top imitate how buttons, labels and edit boxes
 * look in their different states. The about window and the gallows sheets take no plan, so they
 * are drawn once.
 */
#include "preview.h"

#include "about_art.h"
#include "control_art.h"
#include "gallows_scene.h"
#include "output_files.h"
#include "paint_kit.h"
#include "platform/fonts.h"
#include "seaside_skin.h"
#include "skins.h"
#include "window_art.h"

namespace vorpex::art {

namespace {

// Space left around a window on each side. The window previews also move the painter by this much,
// so the coordinates after that are the window's own.
constexpr int kMargin = 24;
const QColor kBackdrop(70, 76, 86);

// The looks a sample button can have. There is one more than the button pictures requested here,
// because a disabled button differs only in its caption.
enum class Look { Normal, Focused, Pressed, Disabled };

// Disabled falls through to Default: the button keeps its normal picture, and caption() does the
// greying.
ButtonState stateOf(Look look)
{
    return look == Look::Focused   ? ButtonState::Selected
           : look == Look::Pressed ? ButtonState::Down
                                   : ButtonState::Default;
}

// A caption as the picture button draws it: bold black, centred; one pixel in from each side
// when pressed or focused; engraved (white, then grey) when disabled.
void caption(QPainter &p, const QRect &r, const QString &text, Look look, int px = 11)
{
    p.setFont(designFont(px, true));
    QRect box = r;
    // Shrinking the box equally on all sides leaves its centre where it was, so centred text does
    // not move.
    if (look == Look::Pressed || look == Look::Focused)
        box.adjust(1, 1, -1, -1);
    if (look == Look::Disabled) {
        p.setPen(Qt::white);
        // The white copy goes down first, one pixel right and below. The grey text then covers
        // most of it and leaves a light edge, which gives the engraved effect.
        p.drawText(box.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text);
        p.setPen(QColor(128, 128, 128));
    } else {
        p.setPen(Qt::black);
    }
    p.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    if (look == Look::Focused) {
        // The dotted focus frame is measured from the text and not from the button, so it hugs
        // captions of any length.
        const QRect textRect = p.fontMetrics().boundingRect(box, Qt::AlignCenter, text);
        QPen dots(QColor(0, 0, 0, 160), 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        p.drawRect(textRect.adjusted(-2, -1, 1, 0));
    }
}

void button(QPainter &p, const SkinStyle &s, const ButtonStyle &look, const QRect &r,
            const QString &text, Look state)
{
    // The picture is requested at the size of r, so that the button is drawn for its place and not
    // stretched to it. The caption has to come after it.
    p.drawImage(r, buttonPicture(s, look, stateOf(state), r.size()));
    caption(p, r, text, state);
}

void label(QPainter &p, const QRect &r, const QString &text, int px = 11, bool bold = true,
           Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, const QColor &colour = Qt::black)
{
    QFont f = designFont(px, bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, int(align), text);
}

// A stand-in for the platform's drop-down list and edit boxes.
void widget(QPainter &p, const QRect &r, const QString &text, bool dropDown)
{
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    // The outline drawn by a one-pixel pen is one pixel wider and higher than its rectangle, hence
    // the smaller rectangle to end up at the size of r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    label(p, r.adjusted(4, 0, 0, 0), text, 11, false, Qt::AlignLeft | Qt::AlignVCenter);
    if (dropDown) {
        // QRect::right() is the last column inside the rectangle. For a box 100 wide starting at 0
        // it is 99, so the arrow field covers columns 83 to 98 and leaves the border visible.
        const QRect arrow(r.right() - 16, r.top() + 1, 16, r.height() - 2);
        p.fillRect(arrow, QColor(225, 225, 225));
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        const QPoint c = arrow.center();
        const QPoint tri[3] = {c + QPoint(-3, -1), c + QPoint(3, -1), c + QPoint(0, 2)};
        p.drawPolygon(tri, 3);
    }
}

// The window as the screen would show it: its outline cut out of a dark backdrop.
QImage onBackdrop(const WindowArt &art)
{
    // The background is converted to a format with 32 bits per pixel and alpha that is not
    // premultiplied, because the loop reads lines as QRgb and clears pixels to transparent.
    QImage shown = art.background.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // The alpha byte is forced to opaque before comparing, so only the colour decides
            // whether a pixel lies outside the window. This works on exact equality: a blended
            // edge pixel stays.
            if ((line[x] | 0xFF000000) == kOutsideKey)
                line[x] = 0;
        }
    }
    return shown;
}

// Adds the margin on both sides: a window 400 wide gets a canvas 448 wide.
QImage frameFor(QSize window)
{
    return newCanvas(window.width() + 2 * kMargin, window.height() + 2 * kMargin, kBackdrop);
}

QImage mainPreview(const SkinPlan &plan)
{
    const SkinStyle &s = plan.style;
    const MainLayout &l = plan.layout;
    // The art comes from a function stored in the plan, so each skin can paint the window its own
    // way, while the code below places the controls alike for all of them.
    const WindowArt art = plan.mainArt(s, l);
    QImage image = frameFor(kMainSize);
    QPainter p;
    beginSmooth(p, image);
    p.translate(kMargin, kMargin);
    p.drawImage(0, 0, onBackdrop(art));
    label(p, l.lCaption, QStringLiteral("Vorpex v2.0"));
    label(p, l.lWord, QStringLiteral("_ A _ _ E _ _ A _"), l.wordFontSize, true, Qt::AlignCenter);
    label(p, l.lScore, QStringLiteral("Your Score:"));
    // The rectangles are matched to the alphabet by index. The list has to hold at least as many
    // entries as the alphabet has letters, here 29 with the three umlauts.
    const QList<QRect> letters = letterButtonRects(l.letters);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        Look look = Look::Normal;
        // A few letters are given other looks, so that one picture shows used, focused and pressed
        // buttons beside normal ones. The sets do not overlap, so the order of the tests does not
        // matter.
        if (QStringLiteral("AEKT").contains(alphabet.at(i)))
            look = Look::Disabled;
        if (alphabet.at(i) == u'R')
            look = Look::Focused;
        if (alphabet.at(i) == u'M')
            look = Look::Pressed;
        // The ampersand marks the letter as a mnemonic, which caption() draws as an underline and
        // not as a character.
        button(p, s, s.letter, letters.at(i), u'&' + alphabet.at(i), look);
    }
    // The captions follow the order of the rectangles in the layout's array; changing one order
    // without the other would put a caption on the wrong button.
    const char *const big[5] = {"Give Up", "Hint", "Word List", "About", "Exit"};
    for (int i = 0; i < 5; ++i)
        button(p, s, s.big, l.big[size_t(i)], QString::fromLatin1(big[i]),
               i == 2   ? Look::Disabled
               : i == 0 ? Look::Focused
                        : Look::Normal);
    const char *const small[3] = {"New Game", "HighScore", "Options"};
    for (int i = 0; i < 3; ++i)
        button(p, s, s.small, l.small[size_t(i)], QString::fromLatin1(small[i]),
               i == 0   ? Look::Disabled
               : i == 2 ? Look::Pressed
                        : Look::Normal);
    // The score and the game counter share one treatment: a plaque of the size of the field, then
    // the sample value centred on it in button lettering.
    for (const auto &[r, text] : {std::pair{l.LabelScore, QStringLiteral("120")},
                                  std::pair{l.LabelGame, QStringLiteral("3 / 4")}}) {
        p.drawImage(r, plaquePicture(s, ButtonState::Default, r.size()));
        caption(p, r, text, Look::Normal);
    }
    p.drawImage(l.pJPEGBack.topLeft(), gallowsPicture(9));
    p.end();
    return image;
}

// Draws a list with a tick box in front of each row, 13 pixels per row. The index in ticked
// selects the checked row; a value outside the list checks none.
void listRows(QPainter &p, const SkinStyle &s, QPoint at, int width, const QList<QStringList> &rows,
              int ticked)
{
    const QImage on = checkMarkPicture(s, true);
    const QImage off = checkMarkPicture(s, false);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int top = at.y() + int(i) * 13;
        p.drawImage(at.x(), top, i == ticked ? on : off);
        const int left = at.x() + kCheckMark.width() + 2;
        // The width left after the tick box is shared equally, rounding down: 152 pixels over
        // three cells gives 50 each. A row must have at least one cell, since its size is the
        // divisor.
        const int column = (width - kCheckMark.width() - 2) / int(rows.at(i).size());
        for (qsizetype c = 0; c < rows.at(i).size(); ++c) {
            // The first cell is bold and the third looks like a link. Rows of two cells therefore
            // show no link.
            const bool link = c == 2;
            QFont f = designFont(11, c == 0);
            f.setUnderline(link);
            p.setFont(f);
            p.setPen(link ? QColor(0, 0, 255) : Qt::black);
            p.drawText(QRect(left + int(c) * column + 1, top, column - 2, 13),
                       Qt::AlignLeft | Qt::AlignTop, rows.at(i).at(c));
        }
    }
}

// The place a skin gives a control of a window.
QRect at(const WindowPlaces &places, const char *name)
{
    return placeOf(places, QString::fromLatin1(name));
}

QImage optionsPreview(const SkinPlan &plan)
{
    using namespace options;
    const SkinStyle &s = plan.style;
    // The skin's places of the controls hide the designed ones.
    const WindowPlaces &places = plan.optionsPlaces;
    // Each place is looked up by the control's name as text, so a misspelt name is not caught by
    // the compiler.
    const QRect lCaption = at(places, "lCaption"), lLanguage = at(places, "lLanguage"),
                cbLanguage = at(places, "cbLanguage"), lGraphic = at(places, "lGraphic"),
                clbgraphics = at(places, "clbgraphics"), jpegPreview = at(places, "jpegPreview"),
                bImport = at(places, "bImport"), bExport = at(places, "bExport"),
                bDelete = at(places, "bDelete"),
                pGradeOfDifficulty = at(places, "pGradeOfDifficulty"),
                pWordLength = at(places, "pWordLength"), pSkins = at(places, "pSkins"),
                clbSkins = at(places, "clbSkins"), bImportSkin = at(places, "bImportSkin"),
                bDeleteSkin = at(places, "bDeleteSkin"), bClose = at(places, "bClose"),
                chbAccentsAsPlain = at(places, "chbAccentsAsPlain"),
                lAccentsAsPlain = at(places, "lAccentsAsPlain");
    QImage image = frameFor(kOptionsSize);
    QPainter p;
    beginSmooth(p, image);
    p.translate(kMargin, kMargin);
    p.drawImage(0, 0, onBackdrop(plan.optionsArt(s)));
    label(p, lCaption, QStringLiteral("Options"));
    label(p, lLanguage, QStringLiteral("Language:"));
    widget(p, cbLanguage, QStringLiteral("English   Vorpex Team   team@vorpex.example"), true);
    label(p, lGraphic, QStringLiteral("Graphics:"));
    // The last argument is a row index counted from 0, so the second set is the ticked one.
    listRows(p, s, clbgraphics.topLeft(), clbgraphics.width(),
             {{QStringLiteral("Hangman 1"), QStringLiteral("images\\hang*.jpg"),
               QStringLiteral("Vorpex Team")},
              {QStringLiteral("Hangman 2"), QStringLiteral("images\\hang1*.jpg"),
               QStringLiteral("Vorpex Team")}},
             1);
    // The second set has no picture 8, so the preview keeps its built-in picture.
    p.drawImage(jpegPreview, gallowsPicture(kFinishedGallowsStage));
    button(p, s, s.small, bImport, QStringLiteral("Import ..."), Look::Normal);
    button(p, s, s.small, bExport, QStringLiteral("Export ..."), Look::Focused);
    button(p, s, s.small, bDelete, QStringLiteral("Delete"), Look::Disabled);

    // Both panels have the same size, so one picture is drawn once and used twice.
    const QImage group = groupPanelPicture(s, kGroupPanel, false);
    p.drawImage(pGradeOfDifficulty, group);
    p.drawImage(pWordLength, group);
    // The controls inside a panel are given from the panel's corner, so they move along when a
    // skin places the panel elsewhere. With the corner at (200, 50), the points box at (160, 46)
    // lands at (360, 96).
    const QPoint g = pGradeOfDifficulty.topLeft();
    widget(p, QRect(g + QPoint(27, 17), QSize(145, 21)), QStringLiteral("Normal"), true);
    label(p, QRect(g + QPoint(10, 49), QSize(143, 13)), QStringLiteral("Points for Right Letter:"),
          11, true, Qt::AlignRight | Qt::AlignTop);
    widget(p, QRect(g + QPoint(160, 46), QSize(25, 21)), QStringLiteral("10"), false);
    label(p, QRect(g + QPoint(14, 72), QSize(139, 13)), QStringLiteral("Points for wrong Letter:"),
          11, true, Qt::AlignRight | Qt::AlignTop);
    widget(p, QRect(g + QPoint(160, 70), QSize(25, 21)), QStringLiteral("10"), false);
    const QPoint w = pWordLength.topLeft();
    // An empty 13 by 13 box stands in for a check box.
    widget(p, QRect(w + QPoint(17, 15), QSize(13, 13)), QString(), false);
    label(p, QRect(w + QPoint(35, 15), QSize(135, 13)),
          QStringLiteral("Set length of choosen words"));
    label(p, QRect(w + QPoint(8, 36), QSize(73, 13)), QStringLiteral("Minimum length"));
    label(p, QRect(w + QPoint(88, 36), QSize(76, 13)), QStringLiteral("Maximum length"));
    widget(p, QRect(w + QPoint(24, 52), QSize(41, 22)), QStringLiteral("3"), false);
    widget(p, QRect(w + QPoint(104, 52), QSize(41, 22)), QStringLiteral("5"), false);

    p.drawImage(pSkins, groupPanelPicture(s, kSkinsPanel, true));
    // The list and buttons of this panel have places relative to it, so each is moved by the
    // panel's corner. The accents box further down is used as it is, in window coordinates.
    const QPoint k = pSkins.topLeft();
    // These rows have two cells, not three, so two thirds of the width keeps the columns about as
    // wide as in a list of three. The division comes first: 100 gives 66.
    listRows(p, s, k + clbSkins.topLeft(), clbSkins.width() / 3 * 2,
             {{QStringLiteral("Default"), QStringLiteral("Vorpex Team")},
              {QStringLiteral("Parchment"), QStringLiteral("Vorpex Team")}},
             plan.title == u"Default" ? 0 : 1);
    button(p, s, s.small, bImportSkin.translated(k), QStringLiteral("Import ..."), Look::Normal);
    button(p, s, s.small, bDeleteSkin.translated(k), QStringLiteral("Delete"), Look::Pressed);
    widget(p, chbAccentsAsPlain, QString(), false);
    // The text is drawn directly because it needs word wrapping, a text flag that the alignment
    // parameter of label() cannot carry.
    p.setFont(designFont(11, false));
    p.setPen(Qt::black);
    p.drawText(lAccentsAsPlain, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("Accented letters count as plain letters"));
    button(p, s, s.big, bClose, QStringLiteral("Close"), Look::Normal);
    p.end();
    return image;
}

// Paints the high score window with six invented results. The table is drawn in its own
// coordinates, and the rest in those of the window.
QImage highScorePreview(const SkinPlan &plan)
{
    using namespace highscore;
    const SkinStyle &s = plan.style;
    const WindowPlaces &places = plan.highScorePlaces;
    const QRect lCaption = at(places, "lCaption"), table = at(places, "HighScore3D"),
                cbDifficulty = at(places, "cbDifficulty"), bClose = at(places, "bClose");
    QImage image = frameFor(kHighScoreSize);
    QPainter p;
    beginSmooth(p, image);
    p.translate(kMargin, kMargin);
    p.drawImage(0, 0, onBackdrop(plan.highScoreArt(s)));
    label(p, lCaption, QStringLiteral("Highscore - FREE Vorpex"));
    p.drawImage(table.topLeft(), highScoreTablePicture(s));
    // From here to restore(), the origin is the table's corner, so the column and row constants
    // can be used unchanged wherever the skin puts the table.
    p.save();
    p.translate(table.topLeft());
    label(p, QRect(0, 0, table.width(), captionHeight),
          QStringLiteral("Highscore-List for \"Normal\""), 11, true, Qt::AlignCenter);
    const char *const rows[][3] = {{"Anna", "12/13", "1450"}, {"Ben", "9/11", "980"},
                                   {"Chiara", "7/9", "640"},  {"Dmitri", "5/8", "420"},
                                   {"Eve", "4/7", "310"},     {"Fynn", "2/3", "120"}};
    for (int j = 0; j < 6; ++j) {
        // Rows follow each other without gaps: row j starts j row heights below itemsTop, and the
        // rank shown is j + 1.
        const int top = itemsTop + j * rowHeight;
        label(p, QRect(0, top, rankRight, rowHeight), QString::number(j + 1), 11, true,
              Qt::AlignCenter);
        // The name is inset by 10 pixels on both sides, which is why the width loses 20.
        label(p, QRect(nameLeft + 10, top, nameRight - nameLeft - 20, rowHeight),
              QString::fromLatin1(rows[j][0]), 11, true, Qt::AlignLeft | Qt::AlignVCenter);
        label(p, QRect(wordsLeft, top, wordsRight - wordsLeft, rowHeight),
              QString::fromLatin1(rows[j][1]), 11, true, Qt::AlignCenter);
        label(p, QRect(scoreLeft, top, scoreRight - scoreLeft, rowHeight),
              QString::fromLatin1(rows[j][2]), 11, true, Qt::AlignCenter);
    }
    p.restore();
    widget(p, cbDifficulty, QStringLiteral("Normal        Anna        12/13        1450"), true);
    button(p, s, s.big, bClose, QStringLiteral("Close"), Look::Focused);
    p.end();
    return image;
}

// The situations in which the message box is shown; each selects its own text, extra picture and
// set of buttons.
enum class BoxMode { Question, Progress, Won, Lost };

QImage msgBoxPreview(const SkinPlan &plan, BoxMode mode)
{
    using namespace msgbox;
    const SkinStyle &s = plan.style;
    const WindowPlaces &places = plan.msgBoxPlaces;
    const QRect lCaption = at(places, "lCaption"), gauge = at(places, "Gauge3D"),
                lText = at(places, "lText"), button1 = at(places, "Button1"),
                button2 = at(places, "Button2");
    // The single centred button has no place of its own in the skin, so it follows the first
    // button's vertical shift. If a skin moves that button from 90 to 96, this one also goes down
    // by 6.
    const QRect buttonCentred =
        msgbox::buttonCentred.translated(0, button1.top() - msgbox::button1.top());
    QImage image = frameFor(kMsgBoxSize);
    QPainter p;
    beginSmooth(p, image);
    p.translate(kMargin, kMargin);
    p.drawImage(0, 0, onBackdrop(plan.msgBoxArt(s)));
    QString title = QStringLiteral("Quit Vorpex");
    QString text = QStringLiteral("Do you really want to quit Vorpex?");
    if (mode == BoxMode::Progress) {
        title = QStringLiteral("Loading word list");
        text = QStringLiteral("english.lst");
        const QImage back = gaugePicture(s, false);
        const QImage front = gaugePicture(s, true);
        p.drawImage(gauge.topLeft(), back);
        // The bar is shown at 62 percent. Multiplying before dividing keeps the whole-number
        // result exact enough: a gauge 200 wide is filled for 124 pixels.
        const int fill = 62 * gauge.width() / 100;
        // The filled picture is cut and not squeezed, so its pattern lines up with the empty one
        // beneath. copy() counts image pixels, which match designed pixels as long as the drawing
        // scale is 1.
        p.drawImage(gauge.topLeft(), front.copy(0, 0, fill, front.height()));
    } else if (mode == BoxMode::Won || mode == BoxMode::Lost) {
        const bool won = mode == BoxMode::Won;
        title = won ? QStringLiteral("You won!!!") : QStringLiteral("You lost!");
        text =
            won ? QStringLiteral("You won!!!") : QStringLiteral("You lost!\nThe word was: MEADOW");
        p.drawImage(msgbox::image.topLeft(), smileyPicture(s, won));
    }
    // Only the corner of the caption's place is used; the fixed size leaves room for longer
    // titles.
    label(p, QRect(lCaption.topLeft(), QSize(250, 13)), title);
    label(p, lText, text, 11, false, Qt::AlignHCenter | Qt::AlignTop);
    // A question has two buttons, progress uses only the second place for Cancel, and a finished
    // game gets the centred OK.
    if (mode == BoxMode::Question) {
        button(p, s, s.system, button1, QStringLiteral("Yes"), Look::Focused);
        button(p, s, s.system, button2, QStringLiteral("No"), Look::Normal);
    } else if (mode == BoxMode::Progress) {
        button(p, s, s.system, button2, QStringLiteral("Cancel"), Look::Normal);
    } else {
        button(p, s, s.system, buttonCentred, QStringLiteral("OK"), Look::Focused);
    }
    p.end();
    return image;
}

QImage aboutPreview()
{
    using namespace about;
    QImage image = frameFor(kAboutSize);
    QPainter p;
    beginSmooth(p, image);
    // The move has to come before the clip is set, because the clip region is read in the
    // painter's current coordinates.
    p.translate(kMargin, kMargin);
    // Only the built-in outline shows.
    p.setClipRegion(aboutOutline());
    p.drawImage(0, 0, aboutBackground());
    label(p, lCaption, QStringLiteral("Vorpex v2.0"), 13);
    p.drawImage(pInfo.topLeft(), aboutInfoPanel());
    // The texts of the panel are placed from its corner. restore() brings back window coordinates
    // for the OK button, and the clip stays in force throughout.
    p.save();
    p.translate(pInfo.topLeft());
    label(p, QRect(16, 17, 88, 16), QStringLiteral("Made by:"), 13);
    QFont link = designFont(13, true);
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(QColor(0, 0, 255));
    p.drawText(QRect(114, 17, 115, 16), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Vorpex Team"));
    label(p, QRect(16, 33, 73, 16), QStringLiteral("Hompage:"), 13);
    // The font and colour are set again because label() has changed both for the plain text before
    // it.
    p.setFont(link);
    p.setPen(QColor(0, 0, 255));
    p.drawText(QRect(24, 49, 319, 16), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("https://vorpex.example"));
    p.restore();
    p.drawImage(okButton.topLeft(), aboutOkButton(ButtonState::Selected));
    caption(p, okButton, QStringLiteral("OK"), Look::Focused);
    p.end();
    return image;
}

QImage contactSheet()
{
    constexpr int columns = 5;
    constexpr int gap = 14;
    // Rounds up, so a last row that is only partly filled still gets its space: 13 pictures in 5
    // columns need 3 rows.
    const int rows = (kGallowsPictureCount + columns - 1) / columns;
    // Each cell is 16 pixels higher than its picture to hold the file name, and one extra gap
    // closes the right and bottom edges.
    QImage sheet = newCanvas(columns * (kGallowsWidth + gap) + gap,
                             rows * (kGallowsHeight + gap + 16) + gap, QColor(50, 54, 60));
    QPainter p;
    beginSmooth(p, sheet);
    for (int i = 0; i < kGallowsPictureCount; ++i) {
        // The remainder gives the column and the quotient the row: picture 7 goes to column 2 of
        // row 1, both counted from 0.
        const int x = gap + (i % columns) * (kGallowsWidth + gap);
        const int y = gap + (i / columns) * (kGallowsHeight + gap + 16);
        label(p, QRect(x, y, kGallowsWidth, 14), u"hang" + QString::number(i) + u".jpg", 12, true,
              Qt::AlignLeft, Qt::white);
        p.drawImage(x, y + 16, gallowsPicture(i));
    }
    p.end();
    return sheet;
}

// Two pictures at twice their size, for a close look at the drawing.
QImage closeUp(int first, int second)
{
    // Room for two pictures of double width with a strip of 12 pixels between them.
    QImage image = newCanvas(kGallowsWidth * 4 + 12, kGallowsHeight * 2, QColor(50, 54, 60));
    // The painter is used without smoothing, so enlarging repeats pixels and does not blur them,
    // which keeps single pixels recognisable.
    QPainter p(&image);
    p.drawImage(QRect(0, 0, kGallowsWidth * 2, kGallowsHeight * 2), gallowsPicture(first));
    p.drawImage(QRect(kGallowsWidth * 2 + 12, 0, kGallowsWidth * 2, kGallowsHeight * 2),
                gallowsPicture(second));
    p.end();
    return image;
}

} // namespace

// Writes seven pictures for each of the three skins, then the shared ones. A failed write leaves
// through the exception, so the files after it are not written.
void writePreviews(const QString &dir)
{
    for (const SkinPlan &plan : {defaultSkin(), parchmentSkin(), seasideSkin()}) {
        // The skin's folder name in lower case keeps the files apart: a folder "Parchment" gives
        // "parchment_main.png". Two skins with the same folder name would overwrite each other's
        // files.
        const QString prefix = dir + u'/' + plan.folder.toLower() + u'_';
        writePng(prefix + u"main.png", mainPreview(plan));
        writePng(prefix + u"options.png", optionsPreview(plan));
        writePng(prefix + u"highscore.png", highScorePreview(plan));
        writePng(prefix + u"msgbox_question.png", msgBoxPreview(plan, BoxMode::Question));
        writePng(prefix + u"msgbox_progress.png", msgBoxPreview(plan, BoxMode::Progress));
        writePng(prefix + u"msgbox_won.png", msgBoxPreview(plan, BoxMode::Won));
        writePng(prefix + u"msgbox_lost.png", msgBoxPreview(plan, BoxMode::Lost));
    }
    writePng(dir + u"/about.png", aboutPreview());
    writePng(dir + u"/gallows_sheet.png", contactSheet());
    writePng(dir + u"/gallows_closeup.png", closeUp(kFinishedGallowsStage, 8));
    writePng(dir + u"/gallows_closeup_figure.png", closeUp(11, 12));
}

} // namespace vorpex::art
