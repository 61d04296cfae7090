/*
 * Checks the picture button: which picture it shows in which state, how its caption, focus frame
 * and disabled look are drawn, and which keys and clicks press it. Drawing is tested by grabbing
 * the button as an image and reading pixels, so each picture is one solid colour, and captions
 * whose ink is counted use a font without smoothing. Tests that depend on keyboard focus wait
 * until their window is active, because focus changes mean little before that. Dialog is the
 * setting shared by the focus tests: two buttons, the first the default, and two edit fields.
 */
#include "controls/button3d.h"
#include "controls/button_caption.h"
#include "controls/caption_contrast.h"
#include "controls/key_colours.h"
#include "platform/fonts.h"
#include "support/widget_probe.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using vorpex::TButton3D;
using vorpex::test::colorBounds;
using vorpex::test::countColor;
using vorpex::test::PaintCounter;
using vorpex::test::pixelOf;
using vorpex::test::solidImage;

namespace {
// The three colours differ from one another and from one another's inverse. Inverted, kSelected
// (0, 160, 0) becomes (255, 95, 255), which is in no picture, so one pixel tells both which
// picture is shown and whether the focus frame lies on it.
const QColor kNormal(200, 0, 0);
const QColor kSelected(0, 160, 0);
const QColor kDown(0, 0, 220);
// Larger than a new button's 75 by 25, so a test can see whether the button took the picture's
// size. The last pixel is at (95, 37).
const QSize kPicture(96, 38);

// The colour a dot of the focus frame leaves on a solid picture: kNormal (200, 0, 0) turns into
// (55, 255, 255).
QColor inverted(QColor c)
{
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// Also resizes the button to kPicture, through the normal picture. The pictures for used letters
// stay unset; tests that want them add them.
void givePictures(TButton3D *button)
{
    button->setButton_Default(solidImage(kPicture, kNormal));
    button->setButton_Selected(solidImage(kPicture, kSelected));
    button->setButton_Down(solidImage(kPicture, kDown));
}

// Smoothing would mix the edges of the letters with the picture. Without it a pixel is either the
// full text colour or untouched, so exact colours can be counted and bounded.
QFont crispFont()
{
    QFont font = vorpex::designFont(11, true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A dialog like the message box: a default button, a second button, an edit field.
struct Dialog
{
    // Must stay the first member: members are made in the order they are declared, and the others
    // take it as their parent. It also owns and deletes them, so there is no destructor.
    QDialog window;
    TButton3D *first = new TButton3D(QStringLiteral("Yes"), &window);
    TButton3D *second = new TButton3D(QStringLiteral("No"), &window);
    QLineEdit *edit = new QLineEdit(&window);
    QLineEdit *otherEdit = new QLineEdit(&window);

    Dialog()
    {
        window.resize(300, 200);
        first->move(32, 80);
        second->move(168, 80);
        edit->setGeometry(16, 10, 257, 21);
        otherEdit->setGeometry(16, 40, 257, 21);
        first->setDefault(true);
        givePictures(first);
        givePictures(second);
    }
    // Answers false when the window does not become active in time. Callers wrap it in QVERIFY,
    // which ends the test there, before focus checks that could not hold.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};
} // namespace

class TestButton3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newButtonIsPlainAndInactive()
    {
        TButton3D button;
        QCOMPARE(button.size(), QSize(75, 25));
        QVERIFY(button.Button_Default().isNull());
        QVERIFY(!button.isActive());
    }

    void pictureSizes_data()
    {
        // Qt Test runs pictureSizes once for each row below. Names and types of the columns must
        // match the QFETCH lines there; a mismatch shows up when the test runs, not when it is
        // built.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("normal picture sets the size")
            << "Default" << QSize(96, 38) << QSize(96, 38);
        QTest::newRow("pressed picture leaves it") << "Down" << QSize(120, 50) << QSize(75, 25);
        QTest::newRow("active picture leaves it") << "Selected" << QSize(120, 50) << QSize(75, 25);
        // An invalid QSize stands for a null image, which pictureSizes makes of it. Setting that
        // as the normal picture must not shrink the button to nothing.
        QTest::newRow("empty normal picture leaves it") << "Default" << QSize() << QSize(75, 25);
    }
    void pictureSizes()
    {
        QFETCH(QString, which);
        QFETCH(QSize, picture);
        QFETCH(QSize, expected);
        TButton3D button;
        const QImage image = picture.isValid() ? solidImage(picture, kNormal) : QImage();
        if (which == QLatin1String("Default"))
            button.setButton_Default(image);
        else if (which == QLatin1String("Down"))
            button.setButton_Down(image);
        else
            button.setButton_Selected(image);
        QCOMPARE(button.size(), expected);
    }

    // Handing back what Button_Default() answers is no change and keeps the 50 by 20 set by hand.
    // A copy of that image counts as a new picture, even with the same pixels, and brings the size
    // back to 96 by 38.
    void settingItsOwnPictureAgainKeepsAResizedButton()
    {
        TButton3D button;
        button.setButton_Default(solidImage(kPicture, kNormal));
        button.resize(50, 20);
        button.setButton_Default(button.Button_Default());
        QCOMPARE(button.size(), QSize(50, 20));
        button.setButton_Default(QImage(button.Button_Default()));
        QCOMPARE(button.size(), kPicture);
    }

    // A button is active when it has the focus, or when it is the default button and no other
    // button has the focus. Being pressed or disabled overrides that.
    void pictureFollowsState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("normal: focus on the other button") << "other" << kNormal;
        QTest::newRow("active: focused") << "focused" << kSelected;
        QTest::newRow("active: default while the edit field has the focus") << "edit" << kSelected;
        QTest::newRow("pressed") << "pressed" << kDown;
        QTest::newRow("disabled default shows the normal picture") << "disabled" << kNormal;
    }
    void pictureFollowsState()
    {
        QFETCH(QString, state);
        QFETCH(QColor, expected);
        Dialog d;
        // No caption, so no ink can get in the way of the two pixels read below, two in from
        // opposite corners.
        d.first->setText(QString());
        QVERIFY(d.show());
        if (state == QLatin1String("other")) {
            d.second->setFocus();
        } else if (state == QLatin1String("focused")) {
            d.first->setFocus();
        } else if (state == QLatin1String("edit")) {
            d.edit->setFocus();
        } else if (state == QLatin1String("pressed")) {
            // With the focus on the other button this one is not active, so the blue picture can
            // come from being down alone.
            d.second->setFocus();
            d.first->setDown(true);
        } else {
            // The focus in the edit field would make this default button active; disabling it has
            // to win and bring back the normal picture.
            d.edit->setFocus();
            d.first->setEnabled(false);
        }
        QCOMPARE(pixelOf(d.first, QPoint(2, 2)), expected);
        QCOMPARE(pixelOf(d.first, QPoint(93, 35)), expected);
    }

    void pressedPictureIsStretchedIntoTheButton()
    {
        TButton3D button;
        // This sets the size to 96 by 38. The pressed picture, 120 by 50, leaves it so and has to
        // be scaled down to fit.
        button.setButton_Default(solidImage(kPicture, kNormal));
        // Left half blue, right half yellow, larger than the button.
        QImage down = solidImage(QSize(120, 50), kDown);
        for (int y = 0; y < 50; ++y)
            for (int x = 60; x < 120; ++x)
                down.setPixelColor(x, y, Qt::yellow);
        button.setButton_Down(down);
        button.setDown(true);
        const QImage shown = button.grab().toImage();
        // Shrinking 120 pixels to 96 moves the colour edge from x 60 to x 48. The points at 44 and
        // 52 lie four pixels to either side, away from any blending at the edge.
        QCOMPARE(shown.pixelColor(44, 19), kDown);
        // Unscaled, x 52 would still be in the blue half.
        QCOMPARE(shown.pixelColor(52, 19), QColor(Qt::yellow));
        QCOMPARE(shown.pixelColor(95, 37), QColor(Qt::yellow));
    }

    // At most one of the two buttons is active in these rows. In an edit field no button has the
    // focus, so the default button takes the flag; it loses it as soon as the other button is
    // focused.
    void activeFlagFollowsTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("firstActive");
        QTest::addColumn<bool>("secondActive");
        QTest::newRow("edit field: the default button") << "edit" << true << false;
        QTest::newRow("second button") << "second" << false << true;
        QTest::newRow("default button") << "first" << true << false;
    }
    void activeFlagFollowsTheFocus()
    {
        QFETCH(QString, focus);
        QFETCH(bool, firstActive);
        QFETCH(bool, secondActive);
        Dialog d;
        QVERIFY(d.show());
        // Start from the opposite state, so the flag has to move.
        (focus == QLatin1String("second") ? static_cast<QWidget *>(d.edit) : d.second)->setFocus();
        // The cast gives the branches a common type: an edit field and a button are different
        // classes, and a conditional cannot find their shared base by itself.
        QWidget *target = focus == QLatin1String("edit")     ? static_cast<QWidget *>(d.edit)
                          : focus == QLatin1String("second") ? d.second
                                                             : d.first;
        target->setFocus();
        QCOMPARE(d.first->isActive(), firstActive);
        QCOMPARE(d.second->isActive(), secondActive);
    }

    // The flag follows the focus within the button's own window. The second button stays active
    // although its window is no longer the active one, and the default button does not take over.
    void focusInAnotherWindowLeavesTheFlags()
    {
        Dialog d;
        QVERIFY(d.show());
        d.second->setFocus();
        QWidget other;
        QLineEdit *edit = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        edit->setFocus();
        QVERIFY(d.second->isActive());
        QVERIFY(!d.first->isActive());
    }

    void flagChangeRepaintsAtOnceAndOnlyThen()
    {
        Dialog d;
        QVERIFY(d.show());
        d.edit->setFocus();
        QVERIFY(d.first->isActive());
        // Counting starts once the flag is settled, so the painting done while the window opened
        // is left out.
        PaintCounter paints(d.first);
        d.otherEdit->setFocus();
        // Going from one edit field to the other changes no flag, so nothing may be painted.
        QCOMPARE(paints.count(), 0);
        d.second->setFocus();
        QVERIFY(!d.first->isActive());
        // No event loop runs between the focus change and this check. The paint must have happened
        // inside setFocus; one that was merely queued would still count 0.
        QCOMPARE(paints.count(), 1);
    }

    void activeButtonDrawsAFocusFrameAroundTheCaption()
    {
        Dialog d;
        // Blanks have width but no ink, so only the frame changes pixels.
        d.first->setText(QStringLiteral("      "));
        d.first->setFont(crispFont());
        QVERIFY(d.show());
        d.first->setFocus();
        const QFontMetrics metrics(d.first->font());
        // Worked out from the same font and caption width that the button uses, so the expected
        // dots do not depend on which font the system supplies.
        const QRect frame = vorpex::captionFocusRect(
            kPicture, QSize(metrics.horizontalAdvance(d.first->text()), metrics.height()));
        // Guards the checks below: a frame with next to no width would have too few dots to prove
        // much.
        QVERIFY(frame.width() > 4);
        const QImage shown = d.first->grab().toImage();
        const QList<QPoint> dots = vorpex::focusFrameDots(frame);
        for (const QPoint &p : dots)
            QCOMPARE(shown.pixelColor(p), inverted(kSelected));
        // Every dot was found inverted above; equal counts show that nothing outside the dots is
        // inverted, so the frame is dotted and not a full line.
        QCOMPARE(countColor(shown, inverted(kSelected)), dots.size());

        // Without the focus the normal picture is back, so leftover dots could have the inverse of
        // either picture's colour. Both are looked for.
        d.second->setFocus();
        QCOMPARE(countColor(d.first->grab().toImage(), inverted(kNormal)), 0);
        QCOMPARE(countColor(d.first->grab().toImage(), inverted(kSelected)), 0);
    }

    // The frame is as wide as "&A" with its ampersand, though the ampersand is not drawn, so it is
    // wider than the visible caption calls for. Left and right are compared because the width is
    // what the ampersand changes.
    void focusFrameIsMeasuredOnTheStoredCaption()
    {
        Dialog d;
        d.first->setText(QStringLiteral("&A"));
        d.first->setFont(crispFont());
        QVERIFY(d.show());
        d.first->setFocus();
        const QFontMetrics metrics(d.first->font());
        const QRect frame = vorpex::captionFocusRect(
            kPicture, QSize(metrics.horizontalAdvance(QStringLiteral("&A")), metrics.height()));
        const QRect inverse = colorBounds(d.first->grab().toImage(), inverted(kSelected));
        QCOMPARE(inverse.left(), frame.left());
        QCOMPARE(inverse.right(), frame.right());
    }

    // Compares three captions by their ink: "A" as the measure, "&A" with its underline, and "&&",
    // which stands for one ampersand to be shown.
    void captionMarksItsAccessKey()
    {
        TButton3D plain(QStringLiteral("A"));
        TButton3D marked(QStringLiteral("&A"));
        TButton3D ampersand(QStringLiteral("&&"));
        for (TButton3D *b : {&plain, &marked, &ampersand}) {
            b->setFont(crispFont());
            QPalette palette = b->palette();
            palette.setColor(QPalette::ButtonText, Qt::black);
            b->setPalette(palette);
            // Black ink on a white picture makes the bounds of black the bounds of the caption.
            // The picture also gives all three buttons the same size, so their letters can be
            // compared by position.
            b->setButton_Default(solidImage(kPicture, Qt::white));
        }
        const QRect a = colorBounds(plain.grab().toImage(), Qt::black);
        const QRect underlined = colorBounds(marked.grab().toImage(), Qt::black);
        QVERIFY(!a.isEmpty());
        // The ampersand is not drawn: the ink is no wider than the letter's.
        QVERIFY(underlined.width() <= a.width() + 1);
        // The underline lies below the letter.
        QVERIFY(underlined.bottom() > a.bottom());
        const QFontMetrics metrics(crispFont());
        const QRect one = colorBounds(ampersand.grab().toImage(), Qt::black);
        QVERIFY(!one.isEmpty());
        // Two ampersands would be wider than the advance of one, so this shows that the pair is
        // drawn as a single character.
        QVERIFY(one.width() <= metrics.horizontalAdvance(QLatin1Char('&')));
    }

    // A disabled caption is drawn twice, in the palette's light and dark colours, and not at all
    // in the text colour; enabled again, it has just the text colour. The three differ so that
    // they can be counted apart.
    void disabledCaptionIsEngraved()
    {
        const QColor light(255, 255, 255);
        // Dark enough to read on the normal picture; a weaker one would be darkened.
        const QColor shadow(0, 0, 60);
        const QColor text(10, 10, 10);
        TButton3D button(QStringLiteral("Delete"));
        button.setFont(crispFont());
        QPalette palette = button.palette();
        palette.setColor(QPalette::Light, light);
        palette.setColor(QPalette::Dark, shadow);
        palette.setColor(QPalette::ButtonText, text);
        button.setPalette(palette);
        givePictures(&button);
        const QColor pale(236, 228, 200);
        // Replaces the red normal picture just given; the size stays the same.
        button.setButton_Default(solidImage(kPicture, pale));

        button.setEnabled(false);
        QImage shown = button.grab().toImage();
        QCOMPARE(shown.pixelColor(2, 2), pale);
        QVERIFY(countColor(shown, light) > 0);
        QVERIFY(countColor(shown, shadow) > 0);
        QCOMPARE(countColor(shown, text), 0);
        // The light copy lies one pixel down and right of the shadow-coloured caption.
        for (int y = 1; y < shown.height(); ++y) {
            // Starts at 1 in both directions, since each light pixel is compared with the one up
            // and to the left of it.
            for (int x = 1; x < shown.width(); ++x) {
                // Checked from light to dark and not the other way: a dark pixel may have no light
                // one to show, because the caption can cover parts of the light copy.
                if (shown.pixelColor(x, y) == light)
                    QCOMPARE(shown.pixelColor(x - 1, y - 1), shadow);
            }
        }

        button.setEnabled(true);
        shown = button.grab().toImage();
        QVERIFY(countColor(shown, text) > 0);
        QCOMPARE(countColor(shown, light), 0);
        QCOMPARE(countColor(shown, shadow), 0);
    }

    // A used letter shows its mark's picture with a plain caption in the enabled colour; a
    // button without that picture keeps the engraved disabled look.
    void usedLetterShowsItsMark()
    {
        const QColor hit(0, 200, 0);
        const QColor missed(250, 210, 210);
        const QColor text(0, 0, 0);
        const QColor greyed(150, 150, 150);
        const QColor light(255, 255, 255);
        TButton3D button(QStringLiteral("&W"));
        button.setFont(crispFont());
        QPalette palette = button.palette();
        // Both enabled groups get the text colour, as the button is never shown in an active
        // window. The disabled group has a grey of its own, so finding that grey would show the
        // caption was drawn as disabled.
        palette.setColor(QPalette::Active, QPalette::ButtonText, text);
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
        palette.setColor(QPalette::Light, light);
        button.setPalette(palette);
        givePictures(&button);
        button.setButton_Hit(solidImage(kPicture, hit));
        button.setButton_Missed(solidImage(kPicture, missed));
        button.setEnabled(false);

        button.setMark(TButton3D::Mark::Missed);
        QImage shown = button.grab().toImage();
        QCOMPARE(shown.pixelColor(2, 2), missed);
        QVERIFY(countColor(shown, text) > 0);
        QCOMPARE(countColor(shown, greyed), 0);
        QCOMPARE(countColor(shown, light), 0);
        button.setMark(TButton3D::Mark::Hit);
        QCOMPARE(button.grab().toImage().pixelColor(2, 2), hit);

        // Marks show only on a disabled button.
        button.setEnabled(true);
        QCOMPARE(button.grab().toImage().pixelColor(2, 2), kNormal);
    }

    // Without the mark's picture a used letter keeps its normal picture's rim and paints its
    // face in the mark's fill: the skin's colour where it gives one, else the default, each
    // set apart from the untried face and under a letter that reaches its contrast.
    void usedLetterWithoutPictureIsFilled_data()
    {
        // An invalid QColor means that the skin names no fill, and the default for that mark is
        // wanted.
        QTest::addColumn<bool>("hit");
        QTest::addColumn<QColor>("skinFill");
        QTest::addColumn<QColor>("wanted");
        QTest::newRow("hit, default fill") << true << QColor() << vorpex::defaultHitFill();
        QTest::newRow("missed, default fill") << false << QColor() << vorpex::defaultMissedFill();
        QTest::newRow("hit, skin's fill") << true << QColor(20, 90, 30) << QColor(20, 90, 30);
        QTest::newRow("missed, skin's fill") << false << QColor(120, 0, 40) << QColor(120, 0, 40);
    }
    void usedLetterWithoutPictureIsFilled()
    {
        QFETCH(bool, hit);
        QFETCH(QColor, skinFill);
        const TButton3D::Mark mark = hit ? TButton3D::Mark::Hit : TButton3D::Mark::Missed;
        QFETCH(QColor, wanted);
        const QColor text(0, 0, 0);
        const QColor light(255, 255, 255);
        TButton3D button(QStringLiteral("&W"));
        button.setFont(crispFont());
        QPalette palette = button.palette();
        palette.setColor(QPalette::Active, QPalette::ButtonText, text);
        palette.setColor(QPalette::Light, light);
        button.setPalette(palette);
        givePictures(&button);
        // The fill of the other mark is left invalid, so a button that mixed up the two could not
        // come out in the skin's colour.
        button.setMarkFills(hit ? skinFill : QColor(), hit ? QColor() : skinFill);
        button.setEnabled(false);
        button.setMark(mark);
        // The drawn fill is compared with what usedKeyLook answers for these colours, not with the
        // wanted fill itself, so an adjustment made there is expected on the button too. The last
        // check holds that answer to the contrast limit.
        const vorpex::UsedKeyLook look = vorpex::usedKeyLook(kNormal, wanted, text);
        const QImage shown = button.grab().toImage();
        // The rim keeps the normal picture; the face, beside the letter, is filled.
        QCOMPARE(shown.pixelColor(0, 0), kNormal);
        // The point (24, 19), a quarter of the way in and at half height, is on the face but left
        // of the centred letter.
        QCOMPARE(shown.pixelColor(kPicture.width() / 4, kPicture.height() / 2), look.fill);
        QVERIFY(countColor(shown, look.letter) > 0);
        QCOMPARE(countColor(shown, light), 0);
        QVERIFY(vorpex::contrastRatio(look.letter, look.fill) >= vorpex::kKeyLetterContrast);
    }

    // A button that has some picture, but none for its present state, draws no face of its own:
    // the parent's colour shows through at (5, 5). The pressed picture does not change the size
    // either.
    void emptyStatePictureDrawsOnlyTheCaption()
    {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        parent.setPalette(palette);
        parent.resize(100, 50);
        TButton3D *button = new TButton3D(QString(), &parent);
        button->setButton_Down(solidImage(QSize(75, 25), Qt::red));
        parent.show();
        QCOMPARE(pixelOf(&parent, QPoint(5, 5)), QColor(1, 2, 3));
        QCOMPARE(button->geometry(), QRect(QPoint(0, 0), TButton3D::kNewSize));
    }

    // With no picture set at all the button looks like any other on the platform. The point (10,
    // 12) is inside its 75 by 25 area; (90, 40) is outside and must keep the window's colour.
    void buttonWithoutAnyPictureShowsThePlatformFace()
    {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        parent.setPalette(palette);
        parent.resize(100, 50);
        new TButton3D(QStringLiteral("OK"), &parent);
        parent.show();
        QVERIFY(pixelOf(&parent, QPoint(10, 12)) != QColor(1, 2, 3));
        QCOMPARE(pixelOf(&parent, QPoint(90, 40)), QColor(1, 2, 3));
    }

    // The last column names the one button that must click, or is empty when none may. The first
    // names the widget that has the focus, which decides most rows: a bare "A" clicks from a
    // button but is text in the edit field, where it takes Alt to reach the button.
    void keyboard_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("clicked");

        QTest::newRow("Enter in the edit field: default button")
            << "edit" << int(Qt::Key_Return) << 0 << "bYes";
        QTest::newRow("keypad Enter in the edit field: default button")
            << "edit" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "bYes";
        // A focused button takes Enter for itself, ahead of the default button.
        QTest::newRow("Enter on another button: that button")
            << "bLetter" << int(Qt::Key_Return) << 0 << "bLetter";
        QTest::newRow("Space on a button") << "bLetter" << int(Qt::Key_Space) << 0 << "bLetter";
        QTest::newRow("Escape: cancel button") << "edit" << int(Qt::Key_Escape) << 0 << "bNo";
        QTest::newRow("Escape on a button: cancel button")
            << "bYes" << int(Qt::Key_Escape) << 0 << "bNo";
        QTest::newRow("Alt and access key")
            << "edit" << int(Qt::Key_A) << int(Qt::AltModifier) << "bLetter";
        QTest::newRow("access key alone while a button has the focus")
            << "bYes" << int(Qt::Key_A) << 0 << "bLetter";
        QTest::newRow("access key with Shift while a button has the focus")
            << "bYes" << int(Qt::Key_A) << int(Qt::ShiftModifier) << "bLetter";
        QTest::newRow("access key alone in the edit field is typed")
            << "edit" << int(Qt::Key_A) << 0 << "";
        QTest::newRow("other letter clicks nothing") << "bYes" << int(Qt::Key_B) << 0 << "";
    }
    void keyboard()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, clicked);

        QDialog dialog;
        dialog.resize(300, 200);
        auto *yes = new TButton3D(QStringLiteral("Yes"), &dialog);
        auto *no = new TButton3D(QStringLiteral("No"), &dialog);
        auto *letter = new TButton3D(QStringLiteral("&A"), &dialog);
        auto *edit = new QLineEdit(&dialog);
        yes->setObjectName(QStringLiteral("bYes"));
        no->setObjectName(QStringLiteral("bNo"));
        letter->setObjectName(QStringLiteral("bLetter"));
        edit->setObjectName(QStringLiteral("edit"));
        yes->move(10, 100);
        no->move(100, 100);
        letter->move(200, 100);
        yes->setDefault(true);
        no->setCancel(true);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // A QSignalSpy cannot be copied, so the vector holds pointers. Spies and names are filled
        // in the same order and are matched by index below.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        QStringList names;
        for (TButton3D *b : {yes, no, letter}) {
            spies.push_back(std::make_unique<QSignalSpy>(b, &TButton3D::clicked));
            names.append(b->objectName());
        }
        // Escape normally makes a QDialog reject itself. No rejection shows that the cancel button
        // took the key instead.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QWidget *target = dialog.findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The button's own shortcut clicks with a short press animation.
        QTest::qWait(200);
        // All three buttons are checked, so a click on a wrong one fails as well as a missing
        // click.
        for (size_t i = 0; i < spies.size(); ++i)
            QCOMPARE(spies[i]->count(), names[qsizetype(i)] == clicked ? 1 : 0);
        QCOMPARE(rejected.count(), 0);
    }

    void cancelButtonOnlyWhileShownAndEnabled_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("clicks");
        QTest::newRow("shown and enabled") << "cancel" << 1;
        QTest::newRow("hidden") << "hidden" << 0;
        QTest::newRow("disabled") << "disabled" << 0;
        QTest::newRow("no longer the cancel button") << "cleared" << 0;
    }
    // Hiding or disabling the button does not take away its role, so isCancel() stays true there;
    // it just no longer answers Escape.
    void cancelButtonOnlyWhileShownAndEnabled()
    {
        QFETCH(QString, state);
        QFETCH(int, clicks);
        QDialog dialog;
        auto *no = new TButton3D(QStringLiteral("No"), &dialog);
        auto *edit = new QLineEdit(&dialog);
        edit->move(0, 40);
        no->setCancel(true);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Focus goes to the edit field before the button is hidden or disabled, so the key is
        // always sent from the same place.
        edit->setFocus();
        if (state == QLatin1String("hidden"))
            no->hide();
        else if (state == QLatin1String("disabled"))
            no->setEnabled(false);
        else if (state == QLatin1String("cleared"))
            no->setCancel(false);
        QCOMPARE(no->isCancel(), state != QLatin1String("cleared"));
        QSignalSpy clicked(no, &TButton3D::clicked);
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(clicked.count(), clicks);
    }

    // The caption has the capital "Ä" and the event carries the small "ä", so the letter must be
    // matched without regard to case, and beyond the English alphabet.
    void letterOutsideAToZClicksItsButton()
    {
        QWidget window;
        auto *start = new TButton3D(QStringLiteral("Start"), &window);
        auto *umlaut = new TButton3D(QStringLiteral(u"&Ä"), &window);
        umlaut->move(0, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        start->setFocus();
        QSignalSpy clicked(umlaut, &TButton3D::clicked);
        // Built by hand so that it carries both the key code and the typed text. sendEvent
        // delivers it at once, and the click is counted without waiting.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral(u"ä"));
        QApplication::sendEvent(start, &press);
        QCOMPARE(clicked.count(), 1);
    }

    void disabledOrHiddenButtonIgnoresItsAccessKey()
    {
        QWidget window;
        auto *start = new TButton3D(QStringLiteral("Start"), &window);
        auto *letter = new TButton3D(QStringLiteral("&A"), &window);
        letter->move(0, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy clicked(letter, &TButton3D::clicked);
        letter->setEnabled(false);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_A);
        QTest::keyClick(start, Qt::Key_A, Qt::AltModifier);
        // Enabled again before it is hidden, so that being hidden is the one thing left to stop
        // the key.
        letter->setEnabled(true);
        letter->hide();
        QTest::keyClick(start, Qt::Key_A);
        // A click by shortcut comes a little late, after its press animation. Checking at once
        // would miss one that should not have happened.
        QTest::qWait(200);
        QCOMPARE(clicked.count(), 0);
    }

    // A plain QWidget, unlike a QDialog, has no default button that Enter could click, so the
    // focused button has to handle the key itself.
    void enterClicksTheFocusedButtonOutsideDialogs()
    {
        QWidget window;
        auto *start = new TButton3D(QStringLiteral("Start"), &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        start->setFocus();
        QSignalSpy clicked(start, &TButton3D::clicked);
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(start->isActive());
    }

    void mouseClickAnywhereOnTheButton()
    {
        TButton3D button(QStringLiteral("OK"));
        givePictures(&button);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicked(&button, &TButton3D::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(0, 0));
        // Opposite corners, the last one being the final pixel of the 96 by 38 picture: the whole
        // rectangle takes clicks.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(95, 37));
        QCOMPARE(clicked.count(), 2);
        QVERIFY(button.isActive());
    }

    // The ampersand is left out when drawing but stays in the text, which other code may read back
    // or measure.
    void captionStaysAsSet()
    {
        TButton3D button(QStringLiteral("&A"));
        givePictures(&button);
        QCOMPARE(button.text(), QStringLiteral("&A"));
    }
};

// The class lives in this source file, so its moc output is included below; without it the test
// slots would not link.
QTEST_MAIN(TestButton3D)
#include "tst_button3d.moc"
