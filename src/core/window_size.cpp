/*
 * Turns a stored size setting into a percentage, a list position and a window place.
 * windowSizeInForce keeps a valid fixed size and leaves the rest to automaticWindowSize. The
 * position functions and windowSizeNames must share one order: Automatic at 0, then each size at
 * its array index plus one.
 */
#include "core/window_size.h"

#include <algorithm>

namespace vorpex {

namespace {
// Adding 99 before the division rounds up: 333 at 125 % is 41625, which gives 417, not 416.
QSize scaled(QSize size, int percent)
{
    // Rounded up: a window one pixel taller than the screen does not fit.
    return {(size.width() * percent + 99) / 100, (size.height() * percent + 99) / 100};
}
} // namespace

int automaticWindowSize(QSize screen, QSize available, QSize designedWindow)
{
    int chosen = kWindowSizes.front();
    for (const int percent : kWindowSizes) {
        const QSize window = scaled(designedWindow, percent);
        // 45 % of the height, in whole pixels without rounding a fraction in the window's favour.
        const bool readable = qint64(window.height()) * 100 <= qint64(screen.height()) * 45;
        const bool fits =
            window.width() <= available.width() && window.height() <= available.height();
        // The sizes ascend, so the last one to pass is the largest.
        if (readable && fits)
            chosen = percent;
    }
    return chosen;
}

bool isWindowSizeChoice(int stored)
{
    return stored == kAutomaticWindowSize ||
           std::find(kWindowSizes.begin(), kWindowSizes.end(), stored) != kWindowSizes.end();
}

int windowSizeChoicePosition(int stored)
{
    const auto at = std::find(kWindowSizes.begin(), kWindowSizes.end(), stored);
    return at == kWindowSizes.end() ? 0 : int(at - kWindowSizes.begin()) + 1;
}

int windowSizeOfChoice(int position)
{
    return position >= 1 && position < kWindowSizeChoices ? kWindowSizes[size_t(position - 1)]
                                                          : kAutomaticWindowSize;
}

QStringList windowSizeNames(const QStringList &translated)
{
    QStringList names{QStringLiteral("Automatic")};
    for (const int percent : kWindowSizes)
        names.append(QString::number(percent) + QLatin1Char('%'));
    // A blank or absent translation keeps the built-in name; surplus ones are ignored.
    for (int i = 0; i < names.size() && i < translated.size(); ++i) {
        if (!translated[i].trimmed().isEmpty())
            names[i] = translated[i];
    }
    return names;
}

int windowSizeInForce(int stored, QSize screen, QSize available, QSize designedWindow)
{
    if (stored != kAutomaticWindowSize && isWindowSizeChoice(stored))
        return stored;
    return automaticWindowSize(screen, available, designedWindow);
}

QPoint placeAtWindowSize(QPoint topLeft, int fromPercent, int toPercent, QSize window,
                         const QRect &available)
{
    // Positions count in units that grow with the window size: x = 300 at 100 % becomes 300 * 100
    // / 150 = 200 at 150 %.
    const QPoint moved = topLeft * fromPercent / toPercent;
    if (available.isEmpty())
        return moved;
    // QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to 999, a window
    // 400 wide stops at 600.
    const int x = std::max(available.left(),
                           std::min(moved.x(), available.right() + 1 - window.width()));
    const int y = std::max(available.top(),
                           std::min(moved.y(), available.bottom() + 1 - window.height()));
    return {x, y};
}

} // namespace vorpex
