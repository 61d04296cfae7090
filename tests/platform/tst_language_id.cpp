/*
 * Checks, one table row per locale name, which Windows language identifier windowsLanguageId()
 * gives for a QLocale. The _data slot fills the table, and the slot of the same name runs once per
 * row and builds the QLocale from the name. The rows cover locales with an identifier of their own
 * and locales that have to fall back on another one.
 */
#include "platform/language_id.h"

#include <QtTest>

using namespace vorpex;

class TestLanguageId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localeGivesItsIdentifier_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("id");
        QTest::newRow("en_US") << "en_US" << 0x0409;
        QTest::newRow("C") << "C" << 0x0409;
        QTest::newRow("da_DK") << "da_DK" << 0x0406;
        QTest::newRow("de_DE") << "de_DE" << 0x0407;
        // The territory changes the upper bits and leaves the low ten alone: de_DE 0x0407 and
        // de_AT 0x0C07 both keep 0x007 there.
        QTest::newRow("de_AT") << "de_AT" << 0x0C07;
        // A territory without an identifier gives 0x0409, the value of en_US, and not the 0x0407
        // of de_DE.
        QTest::newRow("de_BE has none") << "de_BE" << 0x0409;
        QTest::newRow("it_CH") << "it_CH" << 0x0810;
        QTest::newRow("nn_NO") << "nn_NO" << 0x0814;
        QTest::newRow("sv_FI") << "sv_FI" << 0x081D;
        QTest::newRow("fr_FR") << "fr_FR" << 0x040C;
        QTest::newRow("fr_BE") << "fr_BE" << 0x080C;
        QTest::newRow("fr_CA") << "fr_CA" << 0x0C0C;
        QTest::newRow("fr_CH") << "fr_CH" << 0x100C;
        QTest::newRow("fr_SN") << "fr_SN" << 0x280C;
        QTest::newRow("fr_DZ has none") << "fr_DZ" << 0x0409;
        QTest::newRow("es_ES") << "es_ES" << 0x0C0A;
        QTest::newRow("es_MX") << "es_MX" << 0x080A;
        QTest::newRow("es_AR") << "es_AR" << 0x2C0A;
        QTest::newRow("es_CO") << "es_CO" << 0x240A;
        QTest::newRow("es_US") << "es_US" << 0x540A;
        QTest::newRow("es_419") << "es_419" << 0x580A;
        QTest::newRow("es_GQ has none") << "es_GQ" << 0x0409;
        QTest::newRow("pt_PT") << "pt_PT" << 0x0816;
        QTest::newRow("pt_BR") << "pt_BR" << 0x0416;
        QTest::newRow("pt_AO has none") << "pt_AO" << 0x0409;
        QTest::newRow("nl_NL") << "nl_NL" << 0x0413;
        QTest::newRow("nl_BE") << "nl_BE" << 0x0813;
        QTest::newRow("pl_PL") << "pl_PL" << 0x0415;
        QTest::newRow("uk_UA") << "uk_UA" << 0x0422;
        QTest::newRow("ru_RU") << "ru_RU" << 0x0419;
        // Here the fallback stays within the language: ru_UA gives the value of ru_RU, while ru_MD
        // has its own. el_CY below likewise takes that of el_GR.
        QTest::newRow("ru_UA") << "ru_UA" << 0x0419;
        QTest::newRow("ru_MD") << "ru_MD" << 0x0819;
        QTest::newRow("el_GR") << "el_GR" << 0x0408;
        QTest::newRow("el_CY") << "el_CY" << 0x0408;
    }
    void localeGivesItsIdentifier()
    {
        QFETCH(QString, locale);
        QFETCH(int, id);
        QCOMPARE(windowsLanguageId(QLocale(locale)), id);
    }
};

QTEST_GUILESS_MAIN(TestLanguageId)
#include "tst_language_id.moc"
