/*
 * Translates a QLocale into a Windows language identifier, choosing by language first and, where a
 * language has several variants, by territory. An identifier is the sublanguage shifted left by
 * ten bits plus the primary language: 0x0807 is sublanguage 2 of primary language 0x07. Nothing is
 * stored between calls.
 */
#include "platform/language_id.h"

namespace vorpex {

int windowsLanguageId(const QLocale &locale)
{
    const QLocale::Territory t = locale.territory();
    // English has no case of its own, so it takes the default in every territory, as does any
    // language not listed.
    switch (locale.language()) {
    case QLocale::Danish:
        return 0x0406;
    case QLocale::German:
        // An unlisted territory does not fall back to Germany: German in Belgium gives 0x0409.
        // Italian, French, Spanish, Portuguese, Dutch and Swedish follow the same rule.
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
    // The two written forms of Norwegian are separate languages in Qt but share primary language
    // 0x14 here. They differ only in the sublanguage, 1 for 0x0414 and 2 for 0x0814, and the
    // territory plays no part.
    case QLocale::NorwegianBokmal:
        return 0x0414;
    case QLocale::NorwegianNynorsk:
        return 0x0814;
    case QLocale::French:
        // Neighbouring sublanguages lie 0x0400 apart, so France at 0x040C is followed by Belgium
        // at 0x080C. The series has a gap between Monaco and Reunion, so the values cannot be
        // computed from the position in the list.
        switch (t) {
        case QLocale::France:
            return 0x040C;
        case QLocale::Belgium:
            return 0x080C;
        case QLocale::Canada:
            return 0x0C0C;
        case QLocale::Switzerland:
            return 0x100C;
        case QLocale::Luxembourg:
            return 0x140C;
        case QLocale::Monaco:
            return 0x180C;
        case QLocale::Reunion:
            return 0x200C;
        case QLocale::CongoKinshasa:
            return 0x240C;
        case QLocale::Senegal:
            return 0x280C;
        case QLocale::Cameroon:
            return 0x2C0C;
        case QLocale::IvoryCoast:
            return 0x300C;
        case QLocale::Mali:
            return 0x340C;
        case QLocale::Morocco:
            return 0x380C;
        case QLocale::Haiti:
            return 0x3C0C;
        default:
            return 0x0409;
        }
    case QLocale::Spanish:
        switch (t) {
        case QLocale::Spain:
            // Spain has sublanguage 3, the modern sort order. 0x040A would be Spanish with the
            // traditional sort.
            return 0x0C0A;
        case QLocale::Mexico:
            return 0x080A;
        case QLocale::Guatemala:
            return 0x100A;
        case QLocale::CostaRica:
            return 0x140A;
        case QLocale::Panama:
            return 0x180A;
        case QLocale::DominicanRepublic:
            return 0x1C0A;
        case QLocale::Venezuela:
            return 0x200A;
        case QLocale::Colombia:
            return 0x240A;
        case QLocale::Peru:
            return 0x280A;
        case QLocale::Argentina:
            return 0x2C0A;
        case QLocale::Ecuador:
            return 0x300A;
        case QLocale::Chile:
            return 0x340A;
        case QLocale::Uruguay:
            return 0x380A;
        case QLocale::Paraguay:
            return 0x3C0A;
        case QLocale::Bolivia:
            return 0x400A;
        case QLocale::ElSalvador:
            return 0x440A;
        case QLocale::Honduras:
            return 0x480A;
        case QLocale::Nicaragua:
            return 0x4C0A;
        case QLocale::PuertoRico:
            return 0x500A;
        case QLocale::UnitedStates:
            return 0x540A;
        case QLocale::LatinAmerica:
            return 0x580A;
        case QLocale::Cuba:
            return 0x5C0A;
        default:
            return 0x0409;
        }
    case QLocale::Portuguese:
        // Brazil holds sublanguage 1 and Portugal 2, so the lower number is not the European
        // variant.
        if (t == QLocale::Brazil)
            return 0x0416;
        if (t == QLocale::Portugal)
            return 0x0816;
        return 0x0409;
    case QLocale::Dutch:
        if (t == QLocale::Netherlands)
            return 0x0413;
        if (t == QLocale::Belgium)
            return 0x0813;
        return 0x0409;
    case QLocale::Polish:
        return 0x0415;
    case QLocale::Ukrainian:
        return 0x0422;
    case QLocale::Russian:
        // Unlike the languages above that look at the territory, Russian keeps its own identifier
        // everywhere: only Moldova is set apart.
        return t == QLocale::Moldova ? 0x0819 : 0x0419;
    case QLocale::Greek:
        return 0x0408;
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
    // The system locale is asked for on each call, so no earlier answer is reused.
    return windowsLanguageId(QLocale::system());
}

} // namespace vorpex
