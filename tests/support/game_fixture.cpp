/*
 * Builds a game on a temporary program folder and plays it through its real buttons. The
 * constructor writes the texts, words, pictures and settings before restart(), so they are in
 * place when the session starts. Clicks made by startWord() and press() end in settle(), which
 * runs the event loop while the answerer's timer deals with the message boxes.
 */
#include "support/game_fixture.h"

#include "controls/button3d.h"
#include "core/game_session.h"
#include "dialogs/msg_box.h"
#include "game/main_window.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace vorpex::test {

std::unique_ptr<GameSession> startedSession()
{
    auto session = std::make_unique<GameSession>();
    session->start();
    return session;
}

void writePictureSet(const ProgramFolder &folder, int count, const QString &stem)
{
    for (int i = 0; i < count; ++i) {
        QImage picture(32, 24, QImage::Format_RGB32);
        // The hue moves 37 degrees per picture, so neighbours differ clearly; picture 10 wraps
        // round to 370 % 360 = 10.
        picture.fill(QColor::fromHsv((i * 37) % 360, 200, 200));
        // The empty write creates the missing directories, which QImage::save() does not do.
        folder.write(stem + QString::number(i) + QStringLiteral(".jpg"), {});
        picture.save(folder.file(stem + QString::number(i) + QStringLiteral(".jpg")), "JPG");
    }
}

GameFixture::GameFixture(const Options &options)
{
    if (options.languageFile) {
        QFile english(QStringLiteral(VORPEX_SOURCE_DIR "/data/english.lng"));
        english.open(QIODevice::ReadOnly);
        folder.write(QStringLiteral("english.lng"), english.readAll());
    }
    folder.write(QStringLiteral("english.lst"), options.words.join(u'\n').toUtf8());
    writePictureSet(folder, options.pictures);
    folder.write(QStringLiteral("vorpex20.ini"),
                 options.settings.isEmpty() ? QByteArray("[General]\nLanguage File=english.lng\n")
                                            : options.settings);
    restart();
}

void GameFixture::restart()
{
    // Users go before what they use: the answerer polls the box through a raw pointer, and the
    // main window is built on the session.
    answers.reset();
    box.reset();
    main.reset();
    session = startedSession();
    main = std::make_unique<TfMain>(*session);
    // The fixture's player clicks slowly: no click falls within a double-click of the draw.
    main->StartGuard = StartClickGuard([] { return qint64(0); }, [] { return 0; });
    box = std::make_unique<TfMsgBox>(main->skinFile());
    main->setMessageBoxes(box.get());
    answers = std::make_unique<MsgBoxAnswerer>(box.get());
    session->loadWordListIfNeeded();
}

GameFixture::~GameFixture()
{
    answers.reset();
    box.reset();
    main.reset();
    session.reset();
}

void GameFixture::startWord()
{
    main->bStart->click();
    settle();
}

void GameFixture::settle()
{
    // On a timeout QVERIFY records the failure and returns from settle() alone; the calling method
    // goes on.
    QVERIFY(QTest::qWaitFor([this] { return !main->pendingBoxes().isBusy(); }));
}

void GameFixture::press(QChar letter)
{
    // Captions carry the access key mark, so both 'a' and 'A' look for "&A".
    const QString caption = u'&' + letter.toUpper();
    for (QObject *c : main->components()) {
        auto *b = qobject_cast<TButton3D *>(c);
        if (b && b->text() == caption && b != main->bStart) {
            b->click();
            settle();
            return;
        }
    }
    qFatal("no button for %s", qPrintable(caption));
}

} // namespace vorpex::test
