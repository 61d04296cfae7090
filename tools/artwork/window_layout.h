#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace vorpex::art {

// The designed places of the controls that the artwork is drawn around, and the sizes of the
// pictures that the skins give them.
constexpr QSize kMainSize(520, 420);
constexpr QSize kOptionsSize(450, 450);
constexpr QSize kHighScoreSize(450, 450);
constexpr QSize kMsgBoxSize(288, 126);
constexpr QSize kAboutSize(387, 287);

constexpr QSize kLetterButton(25, 25);
constexpr QSize kBigButton(141, 47);
constexpr QSize kSmallButton(96, 38);
constexpr QSize kScorePanel(79, 42);
constexpr QSize kGroupPanel(200, 99);
constexpr QSize kSkinsPanel(417, 97);
constexpr QSize kTable(417, 300);
constexpr QSize kGauge(270, 35);
constexpr QSize kSmiley(40, 40);
constexpr QSize kCheckMark(13, 13);
constexpr QSize kAboutInfo(353, 113);

// Letter buttons: nine to a row from left 10, rows at tops 50, 75, 100 and 125 (the last for
// letters outside A to Z, eight at most).
constexpr int kLetterLeft = 10;
constexpr int kLetterTop = 50;
constexpr int kLettersPerRow[4] = {9, 9, 8, 8};

// The main window's named controls; a skin may move them.
struct MainLayout
{
    QRect lCaption{32, 6, 150, 13};
    QRect pbCaption{0, 0, 521, 25};
    QRect pbMinimize{473, 4, 12, 14};
    QRect pbClose{491, 4, 12, 14};
    QRect lWord{8, 32, 505, 17};
    QRect lScore{248, 64, 68, 13};
    // bStart, bHint, bWordList, bAbout, bExit from the top.
    std::array<QRect, 5> big{QRect(16, 157, 141, 47), QRect(16, 205, 141, 47),
                             QRect(16, 253, 141, 47), QRect(16, 301, 141, 47),
                             QRect(16, 349, 141, 47)};
    // bReset, bHighscore, bOptions from the left.
    std::array<QRect, 3> small{QRect(216, 104, 96, 38), QRect(312, 104, 96, 38),
                               QRect(408, 104, 96, 38)};
    QRect pJPEGBack{175, 157, 320, 240};
    QRect LabelScore{328, 50, 79, 42};
    QRect LabelGame{416, 50, 79, 42};
    // Right above the picture, its text ending at the picture's right edge.
    QRect lMissesLeft{362, 143, 133, 13};
    // Where the letter buttons begin, and the word's size and colour (designed: bold 13 in the
    // label's colour).
    QPoint letters{kLetterLeft, kLetterTop};
    int wordFontSize = 13;
    QColor wordColour;
    // The wooden frame drawn around the picture.
    int pictureFrame = 6;
};

// The shipped skins' main window: the word in a strip of its own, large, with everything
// below it moved down to make room, and the misses left on a line of their own above the
// picture.
MainLayout largeWordLayout();

inline const char *const kBigButtonNames[5] = {"bStart", "bHint", "bWordList", "bAbout", "bExit"};
inline const char *const kSmallButtonNames[3] = {"bReset", "bHighscore", "bOptions"};

QList<QRect> letterButtonRects(QPoint origin = QPoint(kLetterLeft, kLetterTop));

// The options dialog.
namespace options {
constexpr QRect lCaption(16, 2, 198, 13);
constexpr QRect dragStrip(2, 0, 447, 17);
constexpr QRect lLanguage(8, 36, 96, 13);
constexpr QRect cbLanguage(113, 32, 320, 22);
constexpr QRect lGraphic(8, 64, 79, 13);
constexpr QRect clbgraphics(16, 88, 305, 49);
constexpr QRect jpegPreview(328, 88, 105, 89);
constexpr QRect bImport(16, 139, 96, 38);
constexpr QRect bExport(120, 139, 96, 38);
constexpr QRect bDelete(224, 139, 96, 38);
constexpr QRect pGradeOfDifficulty(16, 184, 200, 99);
constexpr QRect pWordLength(232, 184, 200, 99);
constexpr QRect pSkins(16, 288, 417, 97);
// Inside pSkins.
constexpr QRect clbSkins(8, 8, 302, 81);
constexpr QRect bImportSkin(312, 11, 96, 38);
constexpr QRect bDeleteSkin(312, 51, 96, 38);
constexpr QRect bClose(155, 392, 141, 47);
// Left of the close button, where the dialog has room.
constexpr QRect chbAccentsAsPlain(24, 409, 13, 13);
constexpr QRect lAccentsAsPlain(42, 393, 108, 45);
} // namespace options

namespace highscore {
constexpr QRect lCaption(16, 2, 200, 13);
constexpr QRect dragStrip(2, 0, 447, 17);
constexpr QRect bClose(155, 392, 141, 47);
constexpr QRect table(16, 32, 417, 300);
constexpr QRect cbDifficulty(16, 352, 417, 22);
// The table's own layout: caption band, then rows of 15 pixels from y 30.
constexpr int captionHeight = 23;
constexpr int itemsTop = 30;
constexpr int rowHeight = 15;
constexpr int rankRight = 29;
constexpr int nameLeft = 29;
constexpr int nameRight = 240;
constexpr int wordsLeft = 269;
constexpr int wordsRight = 303;
constexpr int scoreLeft = 332;
constexpr int scoreRight = 393;
} // namespace highscore

namespace msgbox {
constexpr QRect lCaption(16, 4, 200, 13);
constexpr QRect dragStrip(0, 0, 294, 21);
constexpr QRect gauge(9, 37, 270, 35);
constexpr QRect lText(12, 39, 265, 34);
constexpr QRect image(16, 32, 40, 40);
constexpr QRect button1(32, 80, 96, 38);
constexpr QRect button2(168, 79, 96, 38);
constexpr QRect buttonCentred(96, 80, 96, 38);
} // namespace msgbox

namespace about {
constexpr QRect lCaption(15, 1, 179, 16);
constexpr QRect pInfo(16, 120, 353, 113);
constexpr QRect okButton(123, 232, 141, 47);
} // namespace about

} // namespace vorpex::art
