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

QList<QPair<QString, int>> layoutKeys(const MainLayout &layout, const QList<MainLayout> &allLayouts)
{
    const MainLayout designed;
    QList<QPair<QString, int>> keys;
    auto movedSomewhere = [&](auto member, bool sized) {
        for (const MainLayout &other : allLayouts) {
            const QRect &r = other.*member;
            const QRect &d = designed.*member;
            if (sized ? r != d : r.topLeft() != d.topLeft())
                return true;
        }
        return false;
    };
    auto place = [&](const char *name, QRect MainLayout::*member) {
        if (!movedSomewhere(member, false))
            return;
        const QString n = QString::fromLatin1(name);
        keys.append({n + u".Left", (layout.*member).left()});
        keys.append({n + u".Top", (layout.*member).top()});
    };
    // Spots and the picture view also take a size.
    auto placeSized = [&](const char *name, QRect MainLayout::*member) {
        if (!movedSomewhere(member, true))
            return;
        const QString n = QString::fromLatin1(name);
        const QRect &r = layout.*member;
        keys.append({n + u".Height", r.height()});
        keys.append({n + u".Left", r.left()});
        keys.append({n + u".Top", r.top()});
        keys.append({n + u".Width", r.width()});
    };
    place("lCaption", &MainLayout::lCaption);
    placeSized("pbCaption", &MainLayout::pbCaption);
    placeSized("pbMinimize", &MainLayout::pbMinimize);
    placeSized("pbClose", &MainLayout::pbClose);
    place("lWord", &MainLayout::lWord);
    place("lScore", &MainLayout::lScore);
    // The button columns are arrays; each button is looked at on its own.
    auto placeButton = [&](const char *name, auto array, size_t i) {
        bool moved = false;
        for (const MainLayout &other : allLayouts)
            moved = moved || (other.*array)[i].topLeft() != (designed.*array)[i].topLeft();
        if (!moved)
            return;
        const QString n = QString::fromLatin1(name);
        keys.append({n + u".Left", (layout.*array)[i].left()});
        keys.append({n + u".Top", (layout.*array)[i].top()});
    };
    for (size_t i = 0; i < 5; ++i)
        placeButton(kBigButtonNames[i], &MainLayout::big, i);
    for (size_t i = 0; i < 3; ++i)
        placeButton(kSmallButtonNames[i], &MainLayout::small, i);
    place("pJPEGBack", &MainLayout::pJPEGBack);
    place("LabelScore", &MainLayout::LabelScore);
    place("LabelGame", &MainLayout::LabelGame);
    place("lMissesLeft", &MainLayout::lMissesLeft);
    return keys;
}

} // namespace vorpex::art
