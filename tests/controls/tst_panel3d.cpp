/*
 * Exercises the size, picture and caption behaviour of a TPanel3D by setting it up and then
 * grabbing what it draws. Grabbed pictures are checked pixel by pixel, or by the rectangle that
 * the ink of one rare text colour covers. Most panels here are never shown, as grab() renders
 * hidden widgets too; the repaint test alone needs an exposed window, because it counts real paint
 * events.
 */
#include "controls/panel3d.h"
#include "platform/fonts.h"
#include "support/widget_probe.h"

#include <QtTest>

using vorpex::TPanel3D;
using vorpex::test::colorBounds;
using vorpex::test::PaintCounter;
using vorpex::test::solidImage;

class TestPanel3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureSizesThePanel_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("picture size") << QSize(320, 240) << QSize(320, 240);
        QTest::newRow("empty picture leaves the size") << QSize() << QSize(79, 42);
    }
    void pictureSizesThePanel()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, expected);
        TPanel3D panel;
        panel.resize(79, 42);
        // QSize() is -1 by -1 and so not valid; that row passes a null QImage, and the panel must
        // stay at 79 by 42.
        panel.setPicture(picture.isValid() ? solidImage(picture, Qt::red) : QImage());
        QCOMPARE(panel.size(), expected);
    }

    void skinPictureKeepsTheSizeAndIsStretched()
    {
        TPanel3D panel;
        panel.resize(417, 300);
        QImage picture = solidImage(QSize(2, 2), Qt::blue);
        // One odd pixel in the last corner shows the stretching: drawn unscaled, it would sit at
        // (1, 1) and never reach (416, 299).
        picture.setPixelColor(1, 1, Qt::yellow);
        panel.loadPictureKeepingSize(picture);
        QCOMPARE(panel.size(), QSize(417, 300));
        const QImage shown = panel.grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(416, 299), QColor(Qt::yellow));
    }

    void captionIsCentredWithAndWithoutPicture_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("with picture") << true;
        QTest::newRow("without picture") << false;
    }
    void captionIsCentredWithAndWithoutPicture()
    {
        QFETCH(bool, withPicture);
        TPanel3D panel;
        QFont font = vorpex::designFont(11, true);
        // Smoothed glyph edges would blend with the background; without smoothing the ink keeps
        // the exact colour that is searched for.
        font.setStyleStrategy(QFont::NoAntialias);
        panel.setFont(font);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
        palette.setColor(QPalette::Window, Qt::white);
        panel.setPalette(palette);
        if (withPicture)
            panel.setPicture(solidImage(QSize(79, 42), Qt::white));
        else
            panel.resize(79, 42);
        panel.setCaption(QStringLiteral("0 / 0"));
        const QRect ink = colorBounds(panel.grab().toImage(), QColor(1, 2, 3));
        QVERIFY(!ink.isEmpty());
        // Half of 79 by 42 is about (39, 21); two pixels are allowed for the shapes of the glyphs.
        QVERIFY(qAbs(ink.center().x() - 39) <= 2);
        QVERIFY(qAbs(ink.center().y() - 21) <= 2);
    }

    // Captions of panels are texts, not button captions: an ampersand is drawn.
    void ampersandInACaptionIsDrawn()
    {
        TPanel3D withAmpersand;
        TPanel3D without;
        for (TPanel3D *p : {&withAmpersand, &without}) {
            QFont font = vorpex::designFont(11, true);
            font.setStyleStrategy(QFont::NoAntialias);
            p->setFont(font);
            QPalette palette = p->palette();
            palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
            p->setPalette(palette);
            p->setPicture(solidImage(QSize(100, 30), Qt::white));
        }
        withAmpersand.setCaption(QStringLiteral("&A"));
        without.setCaption(QStringLiteral("A"));
        const QRect a = colorBounds(without.grab().toImage(), QColor(1, 2, 3));
        const QRect both = colorBounds(withAmpersand.grab().toImage(), QColor(1, 2, 3));
        // An ampersand taken as a shortcut mark would leave a lone A of the same width in both
        // panels.
        QVERIFY(both.width() > a.width() + 3);
    }

    void newCaptionRepaints()
    {
        QWidget parent;
        auto *panel = new TPanel3D(&parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Counting starts after the window is exposed, so that its first showing is not taken for
        // a caption's repaint.
        PaintCounter paints(panel);
        panel->setCaption(QString());
        // Delivers a pending update, if there is one, before the count is compared with zero.
        QCoreApplication::processEvents();
        QCOMPARE(paints.count(), 0);
        panel->setCaption(QStringLiteral("12"));
        QTRY_COMPARE(paints.count(), 1);
    }
};

QTEST_MAIN(TestPanel3D)
#include "tst_panel3d.moc"
