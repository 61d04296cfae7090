// Ticking through the shipped skins and back puts every control of every window where that
// skin wants it: no skin leaves a control where another one put it.

#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "game/main_window.h"
#include "localisation/skin.h"
#include "support/game_fixture.h"

#include <QtTest>

#include <functional>
#include <map>

using namespace vorpex;

namespace {

const QString kSkins = QStringLiteral(VORPEX_APP_DIR "/Skins/");
const QStringList kShipped = {kSkins + u"default/skin.ini", kSkins + u"Parchment/parchment.sfn",
                              kSkins + u"Seaside/seaside.sfn"};

using Places = std::map<QString, QRect>;

Places placesOf(QWidget *window)
{
    Places places;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            places[w->objectName()] = w->geometry();
    }
    return places;
}

} // namespace

class TestSkinRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOrderEndsWhereTheLastSkinAlonePuts_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"fMain", "fOptions", "fMsgBox", "fHighScore"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void everyOrderEndsWhereTheLastSkinAlonePuts()
    {
        QFETCH(QString, window);
        // The test's program folder has no skins: the windows report that while they are made.
        test::RecordedErrors errors;
        test::GameFixture::Options options;
        options.words = {QStringLiteral("apple")};
        test::GameFixture game(options);
        // A fresh window for each look, made the same way the program makes it.
        std::function<std::unique_ptr<QWidget>()> make;
        if (window == u"fMain")
            make = [&game] { return std::make_unique<TfMain>(*game.session); };
        else if (window == u"fOptions")
            make = [] { return std::make_unique<TfOptions>(); };
        else if (window == u"fMsgBox")
            make = [] { return std::make_unique<TfMsgBox>(QString()); };
        else
            make = [] { return std::make_unique<TfHighScore>(QString()); };

        for (const QString &last : kShipped) {
            const std::unique_ptr<QWidget> alone = make();
            ApplySkinLayout(alone.get(), last);
            const Places wanted = placesOf(alone.get());
            QVERIFY(wanted.size() > 5);
            for (const QString &first : kShipped) {
                for (const QString &between : kShipped) {
                    const std::unique_ptr<QWidget> w = make();
                    for (const QString &skin : {first, between, last})
                        ApplySkinLayout(w.get(), skin);
                    const Places got = placesOf(w.get());
                    for (const auto &[name, rect] : wanted)
                        QVERIFY2(got.at(name) == rect,
                                 qPrintable(name + u" strayed: " + first + u" > " + between +
                                            u" > " + last));
                }
            }
        }
    }
};

QTEST_MAIN(TestSkinRoundTrip)
#include "tst_skin_round_trip.moc"
