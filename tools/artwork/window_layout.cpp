#include "window_layout.h"

namespace vorpex::art {

QList<QRect> letterButtonRects(QPoint origin)
{
    QList<QRect> rects;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < kLettersPerRow[row]; ++i)
            rects.append(QRect(origin.x() + i * kLetterButton.width(),
                               origin.y() + row * kLetterButton.height(), kLetterButton.width(),
                               kLetterButton.height()));
    }
    return rects;
}

MainLayout largeWordLayout()
{
    MainLayout l;
    // A strip of 34 pixels under the caption, letters of 24 with room for marked capitals
    // above and for descenders clear of the blanks below, and the letter rows right under it.
    l.lWord = QRect(8, 27, 505, 34);
    l.wordFontSize = 24;
    l.letters = QPoint(kLetterLeft, l.lWord.bottom() + 2);
    const int down = l.letters.y() - kLetterTop;
    l.lScore.translate(0, down);
    l.LabelScore.translate(0, down);
    l.LabelGame.translate(0, down);
    // The small buttons beside the third letter row, which leaves room for them.
    for (QRect &button : l.small)
        button.moveTop(l.letters.y() + 2 * kLetterButton.height());
    // The misses left on a line of their own between the small buttons and the picture's
    // frame, their text ending at the picture's right edge.
    l.pictureFrame = 4;
    const int missesTop = l.small[0].bottom() + 2;
    const int pictureTop = missesTop + l.lMissesLeft.height() + 1 + l.pictureFrame;
    l.pJPEGBack.moveTop(pictureTop);
    l.lMissesLeft.moveTo(l.pJPEGBack.right() + 1 - l.lMissesLeft.width(), missesTop);
    for (size_t i = 0; i < l.big.size(); ++i)
        l.big[i].moveTop(pictureTop + int(i) * 48);
    return l;
}

} // namespace vorpex::art
