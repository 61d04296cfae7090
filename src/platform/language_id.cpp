#include "platform/language_id.h"

namespace vorpex {

int windowsLanguageId(const QLocale &locale)
{
    const QLocale::Territory t = locale.territory();
    switch (locale.language()) {
    case QLocale::Danish:
        return 0x0406;
    case QLocale::German:
        switch (t) {
        case QLocale::Germany:
            return 0x0407;
        case QLocale::Switzerland:
            return 0x0807;
        case QLocale::Austria:
            return 0x0C07;
        case QLocale::Luxembourg:
            return 0x1007;
        case QLocale::Liechtenstein:
            return 0x1407;
        default:
            return 0x0409;
        }
    case QLocale::Italian:
        if (t == QLocale::Italy)
            return 0x0410;
        if (t == QLocale::Switzerland)
            return 0x0810;
        return 0x0409;
    case QLocale::NorwegianBokmal:
        return 0x0414;
    case QLocale::NorwegianNynorsk:
        return 0x0814;
    case QLocale::Swedish:
        if (t == QLocale::Sweden)
            return 0x041D;
        if (t == QLocale::Finland)
            return 0x081D;
        return 0x0409;
    default:
        return 0x0409;
    }
}

int userLanguageId()
{
    return windowsLanguageId(QLocale::system());
}

} // namespace vorpex
