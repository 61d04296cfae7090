/*
 * Picks the first installed family from a short list of candidates for each of two fonts and
 * builds a QFont from it with a pixel size and weight. Each list is searched once, on first use,
 * and the answer is kept until the process ends. An empty family name means no candidate was
 * installed. wordFont then hands over to designFont, which leaves the choice to Qt through a style
 * hint.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace vorpex {

namespace {
// Asking Qt for a family that is not installed costs most of a second, so only installed
// families are named.
const QString &designFamily()
{
    // The lambda runs only on the first call, so the list of installed families is fetched once
    // and a font installed later goes unnoticed. QFontDatabase needs the QGuiApplication to exist
    // by then.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate :
             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QString();
    }();
    return family;
}

const QString &wordFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate :
             {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QString();
    }();
    return family;
}
} // namespace

QFont designFont(int pixelSize, bool bold)
{
    QFont font;
    if (!designFamily().isEmpty())
        font.setFamily(designFamily());
    else
        font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace vorpex

namespace vorpex {

QFont wordFont(int pixelSize, bool bold)
{
    if (wordFamily().isEmpty())
        return designFont(pixelSize, bold);
    QFont font;
    font.setFamily(wordFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace vorpex
