/*
 * Checks the gauge widget: its range and value rules, when it repaints, how a back picture sets
 * its size, and what it paints. A value is clamped to the range and turned into a truncated
 * percentage, and that share of the width is painted as done, with the front picture or, without
 * one, with the plain colour. The back picture fills the rest. Plain coloured pictures let the
 * drawing tests tell from a pixel's colour which part was painted there.
 */
#include "controls/gauge3d.h"
#include "platform/error.h"
#include "support/widget_probe.h"

#include <QtTest>

using vorpex::TGauge3D;
using vorpex::test::countColor;
using vorpex::test::PaintCounter;
using vorpex::test::solidImage;

namespace {
// The back picture is painted in kEmpty and the front picture in kFull, so the two parts cannot be
// confused.
const QColor kEmpty(220, 0, 0);
const QColor kFull(0, 180, 0);

} // namespace

class TestGauge3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newGauge()
    {
        TGauge3D gauge;
        QCOMPARE(gauge.size(), QSize(150, 20));
        QVERIFY(gauge.AutoSize());
        QCOMPARE(gauge.MinValue(), 0);
        QCOMPARE(gauge.MaxValue(), 100);
        QCOMPARE(gauge.Value(), 0);
        QCOMPARE(gauge.Percentage(), 0);
    }

    void valueIsClampedToTheRange_data()
    {
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<int>("expectedPercentage");
        QTest::newRow("below the range") << 100 << -5 << 0 << 0;
        QTest::newRow("above the range") << 100 << 150 << 100 << 100;
        // 1 of 200 is 0.5 percent and gives 0, and 199 of 200 is 99.5 and gives 99: percentages
        // are cut, not rounded, so 100 means that the end is reached.
        QTest::newRow("one of 200") << 200 << 1 << 1 << 0;
        QTest::newRow("199 of 200") << 200 << 199 << 199 << 99;
        QTest::newRow("200 of 200") << 200 << 200 << 200 << 100;
        // With minimum and maximum both 0 the value 5 is clamped to 0, and the percentage is 0
        // although the range has no length to divide by.
        QTest::newRow("empty range") << 0 << 5 << 0 << 0;
    }
    void valueIsClampedToTheRange()
    {
        QFETCH(int, maxValue);
        QFETCH(int, value);
        QFETCH(int, expectedValue);
        QFETCH(int, expectedPercentage);
        TGauge3D gauge;
        // The maximum has to be set first: with the default maximum of 100, a value of 199 would
        // be clamped to 100.
        gauge.setMaxValue(maxValue);
        gauge.setValue(value);
        QCOMPARE(gauge.Value(), expectedValue);
        QCOMPARE(gauge.Percentage(), expectedPercentage);
    }

    void valueFollowsTheRange()
    {
        TGauge3D gauge;
        gauge.setValue(80);
        // Narrowing the range moves the value along, here from 80 to 50. Widening it again does
        // not bring the old value back, so 50 stays 50 at a maximum of 90. The minimum does the
        // same from below, lifting 50 to 60.
        gauge.setMaxValue(50);
        QCOMPARE(gauge.Value(), 50);
        gauge.setMaxValue(90);
        QCOMPARE(gauge.Value(), 50);
        gauge.setMinValue(60);
        QCOMPARE(gauge.Value(), 60);
        gauge.setMinValue(10);
        QCOMPARE(gauge.Value(), 60);
    }

    void rangeTheWrongWayRoundIsRefused_data()
    {
        QTest::addColumn<bool>("settingMin");
        QTest::addColumn<int>("newValue");
        QTest::newRow("minimum above the maximum") << true << 101;
        QTest::newRow("maximum below the minimum") << false << 19;
    }
    void rangeTheWrongWayRoundIsRefused()
    {
        QFETCH(bool, settingMin);
        QFETCH(int, newValue);
        TGauge3D gauge;
        gauge.setMinValue(20);
        gauge.setValue(40);
        // Stays empty if nothing is thrown, so the comparison below also fails when the range is
        // accepted.
        QString message;
        try {
            if (settingMin)
                gauge.setMinValue(newValue);
            else
                gauge.setMaxValue(newValue);
        } catch (const vorpex::Error &e) {
            message = e.message();
        }
        QCOMPARE(message, QStringLiteral("Out of Range"));
        // A refused change leaves the minimum, the maximum and the value as they were.
        QCOMPARE(gauge.MinValue(), 20);
        QCOMPARE(gauge.MaxValue(), 100);
        QCOMPARE(gauge.Value(), 40);
    }

    void rangeMayCloseToOneValue()
    {
        TGauge3D gauge;
        gauge.setMaxValue(0);
        QCOMPARE(gauge.MaxValue(), 0);
        QCOMPARE(gauge.Percentage(), 0);
    }

    void repaintsAtOnceOnlyOnChange()
    {
        QWidget parent;
        auto *gauge = new TGauge3D(&parent);
        parent.show();
        // A widget that is not yet exposed gets no paint events, and the first paint has to be
        // over before counting starts.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        PaintCounter paints(gauge);
        // None of these four calls changes anything: 0, 100 and 0 are the current settings, and -3
        // is clamped to the current value 0.
        gauge->setValue(0);
        gauge->setValue(-3);
        gauge->setMaxValue(100);
        gauge->setMinValue(0);
        QCOMPARE(paints.count(), 0);
        gauge->setValue(30);
        // No event loop runs between the call and the check, so the paint must happen inside the
        // setter; a merely scheduled update would still count 0.
        QCOMPARE(paints.count(), 1);
        // The value stays 30, but its share falls from 30 to 15 percent, so the gauge has to be
        // painted again.
        gauge->setMaxValue(200);
        QCOMPARE(paints.count(), 2);
        gauge->setMinValue(5);
        QCOMPARE(paints.count(), 3);
        try {
            gauge->setMinValue(500);
        } catch (const vorpex::Error &) {
        }
        QCOMPARE(paints.count(), 3);
    }

    void backPictureSizesTheGauge_data()
    {
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<bool>("front");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("back picture, auto size") << true << false << QSize(270, 35);
        QTest::newRow("back picture, fixed size") << false << false << QSize(150, 20);
        QTest::newRow("front picture") << true << true << QSize(150, 20);
    }
    void backPictureSizesTheGauge()
    {
        QFETCH(bool, autoSize);
        QFETCH(bool, front);
        QFETCH(QSize, expected);
        TGauge3D gauge;
        // Set before the picture, because with auto size on the gauge takes the size of the back
        // picture as soon as it is given.
        gauge.setAutoSize(autoSize);
        const QImage picture = solidImage(QSize(270, 35), kEmpty);
        if (front)
            gauge.setFrontImage(picture);
        else
            gauge.setBackImage(picture);
        QCOMPARE(gauge.size(), expected);
    }

    void drawing_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("front");
        QTest::addColumn<int>("doneUpTo");
        // 270 * 50 / 100 = 135. The third column is the first x that is no longer done, so columns
        // 0 to 134 are done and 135 to 269 are empty.
        QTest::newRow("half: full picture to 135, empty from 135") << 50 << true << 135;
        QTest::newRow("half without a front picture: colour") << 50 << false << 135;
        QTest::newRow("nothing done") << 0 << true << 0;
        QTest::newRow("all done") << 100 << true << 270;
        // 270 * 99 / 100 = 267.3, cut to 267, so three empty columns remain.
        QTest::newRow("99 percent") << 99 << true << 267;
    }
    void drawing()
    {
        QFETCH(int, value);
        QFETCH(bool, front);
        QFETCH(int, doneUpTo);
        const QColor colour(0, 0, 200);
        TGauge3D gauge;
        gauge.setBackImage(solidImage(QSize(270, 35), kEmpty));
        if (front)
            gauge.setFrontImage(solidImage(QSize(270, 35), kFull));
        gauge.setColor(colour);
        gauge.setValue(value);
        const QImage shown = gauge.grab().toImage();
        const QColor done = front ? kFull : colour;
        for (int y : {0, 17, 34}) {
            // With 0 there is no done column to look at, and with 270 no empty one.
            if (doneUpTo > 0) {
                QCOMPARE(shown.pixelColor(0, y), done);
                QCOMPARE(shown.pixelColor(doneUpTo - 1, y), done);
            }
            if (doneUpTo < 270) {
                QCOMPARE(shown.pixelColor(doneUpTo, y), kEmpty);
                QCOMPARE(shown.pixelColor(269, y), kEmpty);
            }
        }
        // Counting the whole picture also finds done pixels in the wrong place; at half that is
        // 135 * 35 = 4725.
        QCOMPARE(countColor(shown, done), doneUpTo * 35);
    }

    // Pictures drawn at twice the size cover the same designed pixels: the done part shows
    // the left part of the front picture, the rest the same part of the back picture.
    void doubledPicturesShowTheSameParts_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("half") << 50;
        QTest::newRow("all") << 100;
    }
    void doubledPicturesShowTheSameParts()
    {
        QFETCH(int, value);
        const QColor kFullRight(0, 90, 200);
        const QColor kEmptyRight(250, 200, 0);
        const auto halves = [](const QColor &left, const QColor &right) {
            QImage picture(540, 70, QImage::Format_RGB32);
            picture.fill(left);
            for (int y = 0; y < 70; ++y)
                for (int x = 270; x < 540; ++x)
                    picture.setPixelColor(x, y, right);
            // 540 x 70 pixels at ratio 2 count as 270 x 35, so the colour change at pixel 270 lies
            // at x 135 of the gauge.
            picture.setDevicePixelRatio(2);
            return picture;
        };
        TGauge3D gauge;
        gauge.setBackImage(halves(kEmpty, kEmptyRight));
        gauge.setFrontImage(halves(kFull, kFullRight));
        QCOMPARE(gauge.size(), QSize(270, 35));
        gauge.setValue(value);
        const QImage shown = gauge.grab().toImage();
        const int done = 270 * value / 100;
        // 134 and 135 lie on both sides of the colour change. At half, a front picture squeezed
        // into the done part would show its right colour at 134, and a back picture started afresh
        // at 135 would show its left colour there.
        for (int x : {0, 60, 134, 135, 200, 269}) {
            const bool left = x < 135;
            const QColor expected =
                x < done ? (left ? kFull : kFullRight) : (left ? kEmpty : kEmptyRight);
            QCOMPARE(shown.pixelColor(x, 17), expected);
        }
    }

    // Pictures are copied unscaled: a narrower front picture leaves the rest of the done part
    // as the parent shows it.
    void picturesAreNotStretched()
    {
        QWidget parent;
        parent.resize(300, 50);
        auto *gauge = new TGauge3D(&parent);
        gauge->setBackImage(solidImage(QSize(200, 20), kEmpty));
        // Auto size has given the gauge 200 x 20; it is switched off so that the gauge can be
        // larger than both pictures.
        gauge->setAutoSize(false);
        gauge->resize(270, 35);
        gauge->setFrontImage(solidImage(QSize(100, 20), kFull));
        gauge->setValue(100);
        const QImage shown = parent.grab().toImage();
        QCOMPARE(countColor(shown, kFull), 100 * 20);
        // At 100 percent the done part spans all 270 columns, so the back picture appears nowhere,
        // not even beside or below the smaller front picture.
        QCOMPARE(countColor(shown, kEmpty), 0);
    }
};

QTEST_MAIN(TestGauge3D)
#include "tst_gauge3d.moc"
