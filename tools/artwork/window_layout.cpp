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

QList<QPair<QString, int>> layoutKeys(const MainLayout &layout)
{
    const MainLayout designed;
    QList<QPair<QString, int>> keys;
    auto place = [&](const char *name, const QRect &now, const QRect &was) {
        if (now.topLeft() == was.topLeft())
            return;
        const QString n = QString::fromLatin1(name);
        keys.append({n + u".Left", now.left()});
        keys.append({n + u".Top", now.top()});
    };
    // Spots and the picture view also take a size.
    auto placeSized = [&](const char *name, const QRect &now, const QRect &was) {
        if (now == was)
            return;
        const QString n = QString::fromLatin1(name);
        keys.append({n + u".Height", now.height()});
        keys.append({n + u".Left", now.left()});
        keys.append({n + u".Top", now.top()});
        keys.append({n + u".Width", now.width()});
    };
    place("lCaption", layout.lCaption, designed.lCaption);
    placeSized("pbCaption", layout.pbCaption, designed.pbCaption);
    placeSized("pbMinimize", layout.pbMinimize, designed.pbMinimize);
    placeSized("pbClose", layout.pbClose, designed.pbClose);
    place("lWord", layout.lWord, designed.lWord);
    place("lScore", layout.lScore, designed.lScore);
    for (int i = 0; i < 5; ++i)
        place(kBigButtonNames[i], layout.big[size_t(i)], designed.big[size_t(i)]);
    for (int i = 0; i < 3; ++i)
        place(kSmallButtonNames[i], layout.small[size_t(i)], designed.small[size_t(i)]);
    place("pJPEGBack", layout.pJPEGBack, designed.pJPEGBack);
    place("LabelScore", layout.LabelScore, designed.LabelScore);
    place("LabelGame", layout.LabelGame, designed.LabelGame);
    return keys;
}

} // namespace vorpex::art
