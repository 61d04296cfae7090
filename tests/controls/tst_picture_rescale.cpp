/*
 * Checks that rescalePictures swaps the pictures of a window's controls for ones that suit a given
 * pixel ratio while the controls keep their sizes. For each test, init() writes small picture
 * files, most with an @2x partner, and fills a window with controls that load them. The tests then
 * call rescalePictures directly or move the window between screens, and compare pictures() and
 * controlSizes() before and after. The screen test relies on main(), which describes two screens
 * of different scale before the application object exists.
 */
#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/gauge3d.h"
#include "controls/image.h"
#include "controls/panel3d.h"
#include "controls/picture_rescale.h"
#include "controls/plasma_form.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace vorpex;

namespace {

QImage plain(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// NAME.EXT at the designed size and NAME@2x.EXT at twice it.
void writePicture(const test::ProgramFolder &folder, const QString &name, QSize designed,
                  bool doubled = true)
{
    // The ending of the name picks the encoding, so a name that does not end in .jpg is written as
    // a bitmap.
    const bool jpeg = name.endsWith(u".jpg");
    const auto encode = [jpeg](const QImage &image) {
        return jpeg ? test::encodeJpeg(image) : test::encodeWithQt(image, "bmp");
    };
    // The two files differ in colour as well as in size: dark green as designed, yellow at twice
    // the size.
    folder.write(name, encode(plain(designed, Qt::darkGreen)));
    if (doubled)
        folder.write(doubleResolutionName(name), encode(plain(designed * 2, Qt::yellow)));
}

} // namespace

class TestPictureRescale : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::ProgramFolder> m_folder;
    // Owns the controls below as its children; the plain pointers are valid from init() until this
    // is reset in cleanup().
    std::unique_ptr<QWidget> m_window;
    TPlasmaForm *m_form = nullptr;
    TButton3D *m_first = nullptr;
    TButton3D *m_second = nullptr;
    TPanel3D *m_panel = nullptr;
    TPanel3D *m_plainPanel = nullptr;
    TGauge3D *m_gauge = nullptr;
    TImage *m_image = nullptr;
    TFEJpeg *m_view = nullptr;

    // Every picture with its designed size, and the size each control has.
    QList<std::pair<QImage, QSize>> pictures() const
    {
        return {
            {m_form->picture(), QSize(60, 40)},      {m_first->Button_Default(), QSize(20, 10)},
            {m_first->Button_Down(), QSize(20, 10)}, {m_second->Button_Default(), QSize(20, 10)},
            {m_panel->Picture(), QSize(30, 20)},     {m_gauge->BackImage(), QSize(24, 6)},
            {m_gauge->FrontImage(), QSize(24, 6)},   {m_image->picture(), QSize(16, 16)},
            {m_view->picture(), QSize(32, 24)}};
    }

    // The order matters: everyPictureFollowsTheRatio compares the first six entries with fixed
    // sizes. The last two controls are asked for their size hint, not their current size.
    QList<QSize> controlSizes() const
    {
        return {m_window->size(),     m_first->size(), m_second->size(),    m_panel->size(),
                m_plainPanel->size(), m_gauge->size(), m_image->sizeHint(), m_view->sizeHint()};
    }

private Q_SLOTS:
    void init()
    {
        // The folder and its files come first, because the controls load from them further down.
        m_folder = std::make_unique<test::ProgramFolder>();
        writePicture(*m_folder, QStringLiteral("back.bmp"), {60, 40});
        writePicture(*m_folder, QStringLiteral("button.bmp"), {20, 10});
        writePicture(*m_folder, QStringLiteral("button_down.bmp"), {20, 10});
        writePicture(*m_folder, QStringLiteral("panel.jpg"), {30, 20});
        // The one picture without an @2x partner, which must therefore stay at ratio 1 when the
        // others change.
        writePicture(*m_folder, QStringLiteral("plain.jpg"), {30, 20}, false);
        writePicture(*m_folder, QStringLiteral("gauge_back.bmp"), {24, 6});
        writePicture(*m_folder, QStringLiteral("gauge_front.bmp"), {24, 6});
        writePicture(*m_folder, QStringLiteral("smiley.bmp"), {16, 16});
        writePicture(*m_folder, QStringLiteral("hang0.jpg"), {32, 24});

        m_window = std::make_unique<QWidget>();
        m_form = new TPlasmaForm(m_window.get());
        // Also gives the window its 60 by 40 size, the first entry of controlSizes().
        m_form->LoadPictureFromFile(QStringLiteral("back.bmp"));
        m_first = new TButton3D(m_window.get());
        m_second = new TButton3D(m_window.get());
        for (TButton3D *button : {m_first, m_second}) {
            button->setButton_Default(loadPicture(QStringLiteral("button.bmp")));
            button->setButton_Down(loadPicture(QStringLiteral("button_down.bmp")));
        }
        m_panel = new TPanel3D(m_window.get());
        m_panel->setPicture(loadPicture(QStringLiteral("panel.jpg")));
        m_plainPanel = new TPanel3D(m_window.get());
        m_plainPanel->setPicture(loadPicture(QStringLiteral("plain.jpg")));
        m_gauge = new TGauge3D(m_window.get());
        m_gauge->setBackImage(loadPicture(QStringLiteral("gauge_back.bmp")));
        m_gauge->setFrontImage(loadPicture(QStringLiteral("gauge_front.bmp")));
        m_image = new TImage(m_window.get());
        m_image->loadFromFile(QStringLiteral("smiley.bmp"));
        m_view = new TFEJpeg(m_window.get());
        // Progressive display is switched on before loading, so the rescaling tests also cover a
        // view that is set up this way.
        JpegSettings progressive;
        progressive.progressiveDisplay = true;
        m_view->setJPEGProperties(progressive);
        m_view->loadFromFile(QStringLiteral("hang0.jpg"));
    }
    void cleanup()
    {
        // Takes the controls with it, before the folder their pictures came from goes away.
        m_window.reset();
        m_folder.reset();
    }

    void everyPictureFollowsTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void everyPictureFollowsTheRatio()
    {
        QFETCH(qreal, ratio);
        // Taken before the first rescale, so that both later comparisons are against the untouched
        // layout.
        const QList<QSize> sizes = controlSizes();
        // Controls take the designed sizes, whatever scale their pictures came at.
        QCOMPARE(sizes.mid(0, 6), QList<QSize>({QSize(60, 40), QSize(20, 10), QSize(20, 10),
                                                QSize(30, 20), QSize(30, 20), QSize(24, 6)}));
        rescalePictures(m_window.get(), ratio);
        for (const auto &[picture, designed] : pictures()) {
            QCOMPARE(picture.devicePixelRatio(), ratio);
            // Ratios need not give whole pixels: 24 by 6 at 1.25 is 30 by 7.5. The expected size
            // therefore comes from scaledPictureSize, and designedSizeOf must still lead back to
            // exactly 24 by 6.
            QCOMPARE(picture.size(), scaledPictureSize(designed, ratio));
            QCOMPARE(designedSizeOf(picture), designed);
        }
        // Without a @2x file a picture stays as it is.
        QCOMPARE(m_plainPanel->Picture().devicePixelRatio(), 1.0);
        QCOMPARE(controlSizes(), sizes);

        // The way back must restore the designed pixel sizes exactly, with no rounding left over
        // from the fractional ratios.
        rescalePictures(m_window.get(), 1);
        for (const auto &[picture, designed] : pictures()) {
            QCOMPARE(picture.devicePixelRatio(), 1.0);
            QCOMPARE(picture.size(), designed);
        }
        QCOMPARE(controlSizes(), sizes);
    }

    // Twenty-six letter buttons show the same three files: each is loaded once.
    void oneFileIsLoadedOnce()
    {
        rescalePictures(m_window.get(), 2);
        // Equal cache keys mean that both buttons hold the same image data; two separate loads of
        // one file would give different keys.
        QCOMPARE(m_first->Button_Default().cacheKey(), m_second->Button_Default().cacheKey());
        // Sharing must go by file, or a button's two states would end up with the same picture.
        QVERIFY(m_first->Button_Default().cacheKey() != m_first->Button_Down().cacheKey());
    }

    void theViewKeepsItsJpegSettings()
    {
        // Replaces the progressive settings from init(). The file is loaded again with them, and
        // the rescale has to decode the @2x file in grey too.
        JpegSettings grey;
        grey.grayscale = true;
        m_view->setJPEGProperties(grey);
        m_view->loadFromFile(QStringLiteral("hang0.jpg"));
        rescalePictures(m_window.get(), 2);
        QCOMPARE(m_view->picture().devicePixelRatio(), 2.0);
        QCOMPARE(m_view->picture().format(), QImage::Format_Grayscale8);
    }

    // The window dragged to the screen of twice the scale, and back: its pictures follow, and
    // a window that keeps other pictures hears of it.
    void windowOnAnotherScreenShowsItsPictures()
    {
        // Fails early when the screen layout from main() was not taken up; the rest would make no
        // sense on a single screen.
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
        QList<qreal> heard;
        // Connected before the window is shown, because the first showing already reports a ratio.
        connect(m_form, &TPlasmaForm::picturesRescaled, this,
                [&heard](qreal ratio) { heard.append(ratio); });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QList<QSize> sizes = controlSizes();
        QCOMPARE(m_window->windowHandle()->screen(), screens[0]);
        QCOMPARE(m_form->picture().devicePixelRatio(), 1.0);

        m_window->windowHandle()->setScreen(screens[1]);
        // The pictures change only once events have run, so this waits for the form before the
        // other controls are looked at.
        QTRY_COMPARE(m_form->picture().devicePixelRatio(), 2.0);
        for (const auto &[picture, designed] : pictures())
            QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(controlSizes(), sizes);

        m_window->windowHandle()->setScreen(screens[0]);
        QTRY_COMPARE(m_form->picture().devicePixelRatio(), 1.0);
        QCOMPARE(m_first->Button_Default().devicePixelRatio(), 1.0);
        QCOMPARE(controlSizes(), sizes);
        // One report for the first showing and one for each move; a repeated or lost report
        // changes the list.
        QCOMPARE(heard, QList<qreal>({1.0, 2.0, 1.0}));
    }

    // A picture that is already as the ratio chooses it is not loaded again.
    void sameRatioLoadsNothing()
    {
        rescalePictures(m_window.get(), 2);
        const qint64 before = m_form->picture().cacheKey();
        // With the @2x file gone, a second load could not bring back the same picture, and a
        // replaced image would have a new cache key.
        QFile::remove(m_folder->file(QStringLiteral("back@2x.bmp")));
        rescalePictures(m_window.get(), 2);
        QCOMPARE(m_form->picture().cacheKey(), before);
    }
};

int main(int argc, char *argv[])
{
    // Two screens side by side, the second of twice the scale, as a laptop beside a monitor
    // of high pixel density.
    QTemporaryFile screens;
    // The object lives until main() returns, so the file is still there when the application reads
    // it.
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1024, "height": 768, "dpr": 1},
        {"name": "monitor", "x": 1024, "y": 0, "width": 2048, "height": 1536, "dpr": 2}]})");
    // Closing writes out buffered text, so the platform plugin finds the whole description; the
    // file itself stays.
    screens.close();
    // Has to be set before QApplication is constructed, since the platform plugin is chosen and
    // configured there. This is why the test has its own main().
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestPictureRescale test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picture_rescale.moc"
