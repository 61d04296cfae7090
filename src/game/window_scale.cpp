#include "game/window_scale.h"

#include "core/window_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace vorpex {

namespace {
int g_percent = 100;

// The factor the environment gave, which tests and some desktops use for the desktop's scale.
// Qt reads it once at start; the window scale multiplies it.
qreal environmentFactor()
{
    static const qreal factor = [] {
        bool ok = false;
        const qreal given = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && given > 0 ? given : qreal(1);
    }();
    return factor;
}

QRect unscaled(const QRect &rect, qreal factor)
{
    return {QPoint(qRound(rect.x() * factor), qRound(rect.y() * factor)),
            QSize(qRound(rect.width() * factor), qRound(rect.height() * factor))};
}
} // namespace

void setWindowScale(int percent)
{
    if (percent == g_percent)
        return;
    // At 100 % the factor is the environment's own, which Qt set already.
    QHighDpiScaling::setGlobalFactor(environmentFactor() * percent / 100.0);
    // The application keeps the largest ratio of its screens until told they changed.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    g_percent = percent;
}

int windowScale()
{
    return g_percent;
}

ScreenArea primaryScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const qreal factor = g_percent / 100.0;
    return {unscaled(screen->geometry(), factor), unscaled(screen->availableGeometry(), factor)};
}

int windowScaleFor(int stored, QSize designedMainWindow)
{
    const ScreenArea area = primaryScreenArea();
    if (area.geometry.isEmpty())
        return 100;
    return windowSizeInForce(stored, area.geometry.size(), area.available.size(),
                             designedMainWindow);
}

} // namespace vorpex
