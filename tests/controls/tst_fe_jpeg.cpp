/*
 * Checks how the picture view loads, keeps and paints a picture. QtTest runs init() before and
 * cleanup() after every test function, and again for every data row, so each case works with its
 * own program folder object. JPEG files are written there under a relative name, and the view
 * loads them by relative name.
 */
#include "controls/fe_jpeg.h"
#include "platform/error.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QtTest>

#include <memory>

using namespace vorpex;

class TestFEJpeg : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::ProgramFolder> m_folder;

private Q_SLOTS:
    void init() { m_folder = std::make_unique<test::ProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void settingsApplyToTheJpegsItLoads()
    {
        // Written with a slash but loaded with a backslash below: both spellings must lead to the
        // same file.
        m_folder->write(QStringLiteral("images/hang0.jpg"),
                        test::encodeJpeg(test::colourQuarters(64, 48)));
        TFEJpeg view;
        view.loadFromFile(QStringLiteral("images\\hang0.jpg"));
        QCOMPARE(view.picture().size(), QSize(64, 48));
        QVERIFY(!view.picture().isGrayscale());

        // The settings are fetched, changed and handed back as a whole, so the other fields keep
        // their values.
        JpegSettings grey = view.JPEGProperties();
        grey.grayscale = true;
        view.setJPEGProperties(grey);
        view.loadFromFile(QStringLiteral("images\\hang0.jpg"));
        QCOMPARE(view.picture().format(), QImage::Format_Grayscale8);
    }

    void failedLoadKeepsThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = test::encodeJpeg(test::colourQuarters(64, 48));
        // Empty bytes mean that the test writes no file at all.
        QTest::newRow("missing file") << "hang9.jpg" << QByteArray();
        QTest::newRow("damaged JPEG") << "hang1.jpg" << jpeg.left(jpeg.size() / 3);
    }
    void failedLoadKeepsThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        if (!bytes.isEmpty())
            m_folder->write(name, bytes);
        TFEJpeg view;
        // 20 x 10 differs from the 64 x 48 of the JPEG, so a replaced or cleared picture shows in
        // the size.
        view.setPicture(test::colourQuarters(20, 10));
        QVERIFY_THROWS_EXCEPTION(Error, view.loadFromFile(name));
        QCOMPARE(view.picture().size(), QSize(20, 10));
    }

    void showsThePictureUnscaledFromTheTopLeft()
    {
        QWidget back;
        back.resize(100, 80);
        auto *view = new TFEJpeg(&back);
        view->setGeometry(10, 10, 60, 50);
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.setPixel(19, 9, qRgb(0, 0, 255));
        view->setPicture(picture);

        QImage canvas(view->size(), QImage::Format_RGB32);
        canvas.fill(Qt::green);
        // Without render flags the widget's background is not drawn, so pixels the view leaves
        // alone stay green.
        view->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(canvas.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(19, 9), QColor(Qt::blue));
        // Column 20 is the first one right of the picture; a stretched picture would cover it.
        QCOMPARE(canvas.pixelColor(20, 9), QColor(Qt::green));
        QCOMPARE(canvas.pixelColor(59, 49), QColor(Qt::green));
    }
};

QTEST_MAIN(TestFEJpeg)
#include "tst_fe_jpeg.moc"
