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
    // A strip of 28 pixels under the caption, letters of 24.
    l.lWord = QRect(8, 26, 505, 28);
    l.wordFontSize = 24;
    const int down = 6; // the letter rows, now right under the strip
    l.letters = QPoint(kLetterLeft, l.lWord.bottom() + 2);
    l.lScore.translate(0, down);
    l.LabelScore.translate(0, down);
    l.LabelGame.translate(0, down);
    for (QRect &button : l.small)
        button.translate(0, down);
    // The misses left between the small buttons and the picture's frame.
    const int pictureTop = l.small[0].bottom() + 3 + l.lMissesLeft.height() + 8;
    l.pJPEGBack.moveTop(pictureTop);
    l.lMissesLeft.moveTo(l.pJPEGBack.right() + 1 - l.lMissesLeft.width(), l.small[0].bottom() + 3);
    for (size_t i = 0; i < l.big.size(); ++i)
        l.big[i].moveTop(pictureTop + int(i) * 48);
    return l;
}

} // namespace vorpex::art
