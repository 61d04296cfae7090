#include "window_layout.h"

namespace vorpex::art {

QList<QRect> letterButtonRects()
{
    QList<QRect> rects;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < kLettersPerRow[row]; ++i)
            rects.append(QRect(kLetterLeft + i * kLetterButton.width(),
                               kLetterTop + row * kLetterButton.height(), kLetterButton.width(),
                               kLetterButton.height()));
    }
    return rects;
}

} // namespace vorpex::art
