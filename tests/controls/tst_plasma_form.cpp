/*
 * Tests how a TPlasmaForm takes over the window it is put on: it removes the border, fills the
 * window, cuts its outline to a mask, paints its background and lets it be dragged. init() puts a
 * fresh form on a 300 by 200 window beside a temporary program folder, into which tests write
 * masks and pictures to load by name. Failures are caught as messages through errorOf() or
 * collected by RecordedErrors. Several tests first give the window a good mask or picture, so that
 * a failed load can be shown to leave it alone.
 */
#include "controls/builtin_masks.h"
#include "controls/mask_data.h"
#include "controls/plasma_form.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

using namespace vorpex;

namespace {
// Gives the message of an Error thrown by the action, or an empty string when nothing was thrown.
// Exceptions of other types pass through and fail the test.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &e) {
        return e.message();
    }
    return QString();
}

// Expects the stored form with its leading byte count, as storedMaskData gives it, not a bare mask
// record.
void readStored(TPlasmaRegion &holder, const QByteArray &stored)
{
    QBuffer buffer;
    buffer.setData(stored);
    buffer.open(QIODevice::ReadOnly);
    holder.ReadMaskData(buffer);
}

// Delivers the event at once. The global position is worked out from where the target is now, so a
// window moved by one event is already accounted for in the next.
void sendMouse(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

QImage plainPicture(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

class TestPlasmaForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::unique_ptr<QWidget> m_window;
    // Belongs to m_window and is deleted with it in cleanup().
    TPlasmaForm *m_form = nullptr;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::ProgramFolder>();
        m_window = std::make_unique<QWidget>();
        m_window->resize(300, 200);
        m_form = new TPlasmaForm(m_window.get());
    }
    void cleanup()
    {
        m_window.reset();
        m_folder.reset();
    }

    void windowParentBecomesBorderlessAndIsFilled()
    {
        QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m_form->geometry(), QRect(0, 0, 300, 200));
        m_window->resize(120, 90);
        // A hidden window receives its resize event only when it is shown, so the form's geometry
        // is compared after this.
        m_window->show();
        QCOMPARE(m_form->geometry(), QRect(0, 0, 120, 90));
        m_window->resize(150, 110);
        QCOMPARE(m_form->geometry(), QRect(0, 0, 150, 110));

        QWidget other;
        // Built without a parent and put on a window later; the border has to go in this case as
        // well.
        auto *later = new TPlasmaForm;
        later->setParent(&other);
        QVERIFY(other.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void dropOnAPlainChildWidgetFails()
    {
        auto *panel = new QWidget(m_window.get());
        // The panel has a parent and so is no window of its own, which the constructor refuses.
        QCOMPARE(errorOf([&] { TPlasmaForm onPanel(panel); }),
                 QStringLiteral("Please Drop on a Form"));

        QWidget other;
        auto *form = new TPlasmaForm(&other);
        QCOMPARE(errorOf([&] { form->setParent(panel); }), QStringLiteral("Please Drop on a Form"));
        // The error comes after the move: the form stays on the panel although setParent threw.
        QCOMPARE(form->parentWidget(), panel);

        // Moved by QWidget's own setParent, the error goes to the application's report.
        test::RecordedErrors errors;
        auto *again = new TPlasmaForm(&other);
        // QWidget::setParent is not virtual, so the cast picks the base version. Nothing is thrown
        // to this caller, and the message has to be looked for in the recorded errors.
        static_cast<QWidget *>(again)->setParent(panel);
        QCOMPARE(errors.messages(), QStringList{QStringLiteral("Please Drop on a Form")});
    }

    void builtInMaskShapesTheWindow()
    {
        QVERIFY(m_window->mask().isEmpty());
        // Reading fills only the mask holder here; the window's outline is looked at after
        // Loaded(), which every test that reads a stored mask calls next.
        readStored(m_form->Mask(), storedMaskData(splashMask()));
        m_form->Loaded();
        const QRegion outline = m_window->mask();
        QCOMPARE(outline, regionFromMask(splashMask()));
        QVERIFY(outline.contains(QPoint(200, 150)));
        // The mask is 386 by 287, so y 286 is its last row and (385, 286) its last corner. The row
        // is partly covered, while that corner and (0, 0) are cut off.
        QVERIFY(outline.contains(QPoint(5, 286)));
        QVERIFY(!outline.contains(QPoint(0, 0)));
        QVERIFY(!outline.contains(QPoint(385, 286)));
    }

    void maskFileShapesTheWindow()
    {
        // Rectangles are left, top, right and bottom, the last two exclusive. The corners of the
        // 100 by 60 box are cut by 10 pixels: (10, 0) is inside, while (99, 59) is outside because
        // the bottom row ends at x 89.
        const MaskData mask{{0, 0, 100, 60}, {{10, 0, 90, 10}, {0, 10, 100, 50}, {10, 50, 90, 60}}};
        m_folder->write(QStringLiteral("Skins/Blue/window.msk"), encodeMaskData(mask));
        // Backslashes and other letter case must still find Skins/Blue/window.msk, on file systems
        // that tell case apart too.
        m_form->LoadMaskFromFile(QStringLiteral("skins\\blue\\WINDOW.msk"));
        const QRegion outline = m_window->mask();
        QCOMPARE(outline, regionFromMask(mask));
        QVERIFY(outline.contains(QPoint(50, 30)));
        QVERIFY(outline.contains(QPoint(10, 0)));
        QVERIFY(!outline.contains(QPoint(0, 0)));
        QVERIFY(!outline.contains(QPoint(99, 59)));
        QVERIFY(!outline.contains(QPoint(150, 30)));
    }

    void unreadableMaskFileKeepsTheOutline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "Skins\\gone.msk";
        QTest::newRow("empty name") << "";
        QTest::newRow("a folder") << "Skins";
    }
    void unreadableMaskFileKeepsTheOutline()
    {
        QFETCH(QString, name);
        // Writing a file into it makes Skins exist, so the third row really names a folder.
        m_folder->write(QStringLiteral("Skins/skins.ini"), "[General]\r\n");
        readStored(m_form->Mask(), storedMaskData(mainWindowMask()));
        m_form->Loaded();
        const QRegion builtIn = regionFromMask(mainWindowMask());
        QCOMPARE(errorOf([&] { m_form->LoadMaskFromFile(name); }),
                 QStringLiteral("Error Loading Mask: ") + resolvePath(name));
        // Both the holder and the window must keep the old mask; a change in just one would leave
        // them out of step.
        QCOMPARE(m_form->Mask().region(), builtIn);
        QCOMPARE(m_window->mask(), builtIn);
    }

    // A few thousand crossing strips band into millions of rectangles: more than the display
    // server takes (the program died with it) and gigabytes on the way.
    void maskBeyondTheBoundsIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        MaskData crossing{{0, 0, 600, 600}, {}};
        for (int i = 0; i < 3000; ++i) {
            // The 3000 steps run ten times over the 300 even positions. Joined, they leave 300
            // full rows between 300 rows of 300 single pixels each.
            crossing.rects.push_back({(i * 2) % 600, 0, (i * 2) % 600 + 1, 600});
            crossing.rects.push_back({0, (i * 2) % 600, 600, (i * 2) % 600 + 1});
        }
        QTest::newRow("crossing strips") << encodeMaskData(crossing);
        MaskData checkers{{0, 0, 600, 200}, {}};
        // 100 rows of 300 single pixels make 30,000 rectangles, none of which touches another
        // along an edge, so joining cannot reduce them.
        for (int y = 0; y < 200; y += 2) {
            for (int x = 0; x < 600; x += 2)
                checkers.rects.push_back({x, y, x + 1, y + 1});
        }
        QTest::newRow("checkerboard of pixels") << encodeMaskData(checkers);
        QTest::newRow("one pixel") << encodeMaskData(MaskData{{0, 0, 1, 1}, {{5, 5, 6, 6}}});
        // One rectangle starts at x 400 and the other ends at 0, so neither covers a pixel of the
        // 300 by 200 window.
        QTest::newRow("outside the window")
            << encodeMaskData(MaskData{{}, {{400, 0, 900, 500}, {-50, -50, 0, 0}}});
    }
    void maskBeyondTheBoundsIsRefused()
    {
        QFETCH(QByteArray, bytes);
        readStored(m_form->Mask(), storedMaskData(mainWindowMask()));
        m_form->Loaded();
        m_folder->write(QStringLiteral("odd.msk"), bytes);
        // The file can be read, yet its refusal gives the same message as a file that is missing.
        QCOMPARE(errorOf([&] { m_form->LoadMaskFromFile(QStringLiteral("odd.msk")); }),
                 QStringLiteral("Error Loading Mask: ") + resolvePath(QStringLiteral("odd.msk")));
        QCOMPARE(m_window->mask(), regionFromMask(mainWindowMask()));
    }

    void failingMaskIsReportedOncePerRun()
    {
        test::RecordedErrors errors;
        // Three failures on gone.msk must give one message, while a different file still gets its
        // own afterwards.
        for (int i = 0; i < 3; ++i)
            guarded([&] { m_form->LoadMaskFromFile(QStringLiteral("gone.msk")); });
        guarded([&] { m_form->LoadMaskFromFile(QStringLiteral("other.msk")); });
        QCOMPARE(errors.messages(), (QStringList{QStringLiteral("Error Loading Mask: ") +
                                                     resolvePath(QStringLiteral("gone.msk")),
                                                 QStringLiteral("Error Loading Mask: ") +
                                                     resolvePath(QStringLiteral("other.msk"))}));
    }

    void withoutPictureAPlainBackgroundIsPainted()
    {
        m_window->resize(60, 40);
        QImage canvas(60, 40, QImage::Format_RGB32);
        canvas.fill(Qt::magenta); // what was on the screen before
        // Rendering goes over the magenta, so a pixel the form leaves unpainted would still show
        // it.
        m_form->render(&canvas);
        const QColor plain = m_form->palette().color(QPalette::Window);
        QCOMPARE(canvas.pixelColor(0, 0), plain);
        QCOMPARE(canvas.pixelColor(59, 39), plain);

        m_form->setPicture(plainPicture(30, 40, Qt::darkCyan));
        // Must follow setPicture, which sizes the window to the picture. The picture then covers x
        // 0 to 29, so (50, 10) lies on the bare part.
        m_window->setFixedSize(60, 40); // a window larger than its skin's picture
        canvas.fill(Qt::magenta);
        m_form->render(&canvas);
        QCOMPARE(canvas.pixelColor(10, 10), QColor(Qt::darkCyan));
        QCOMPARE(canvas.pixelColor(50, 10), plain);
    }

    void maskFileWithoutRegionMakesTheWindowRectangular_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray headerSize40 = encodeMaskData(splashMask());
        // The header size is stored with its low byte first, so changing this byte turns 32 into
        // 40 and leaves the rest of the record valid.
        headerSize40[0] = 40;
        QTest::newRow("header size 40") << headerSize40;
        QTest::newRow("empty file") << QByteArray();
        // The first rectangle has equal left and right edges, the second equal top and bottom;
        // neither covers a pixel.
        QTest::newRow("only zero-area rectangles")
            << encodeMaskData(MaskData{{}, {{5, 5, 5, 9}, {0, 3, 8, 3}}});
    }
    void maskFileWithoutRegionMakesTheWindowRectangular()
    {
        QFETCH(QByteArray, bytes);
        readStored(m_form->Mask(), storedMaskData(mainWindowMask()));
        m_form->Loaded();
        m_folder->write(QStringLiteral("odd.msk"), bytes);
        // Not wrapped in errorOf: a file that can be read but holds no region is no error, and the
        // earlier outline is dropped.
        m_form->LoadMaskFromFile(QStringLiteral("odd.msk"));
        QVERIFY(!m_form->Mask().hasRegion());
        QVERIFY(m_window->mask().isEmpty());
    }

    void bitmapBackgroundSetsTheClientSize()
    {
        m_folder->write(QStringLiteral("back.bmp"),
                        test::encodeWithQt(plainPicture(450, 450, Qt::darkCyan), "bmp"));
        m_form->LoadPictureFromFile(QStringLiteral("back.bmp"));
        QCOMPARE(m_window->size(), QSize(450, 450));
        QCOMPARE(m_form->geometry(), QRect(0, 0, 450, 450));
    }

    void jpegBackgroundShowsNothingAndKeepsTheSize()
    {
        // Gives the window its 450 by 450 size and something visible, both needed to see what the
        // JPEG changes.
        m_form->setPicture(plainPicture(450, 450, Qt::darkCyan));
        // Each call paints on a fresh magenta canvas, so one sample cannot show leftovers of
        // another.
        auto sampleAt = [this](QPoint at) {
            QImage canvas(m_form->size(), QImage::Format_RGB32);
            canvas.fill(Qt::magenta);
            m_form->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
            return canvas.pixelColor(at);
        };
        QCOMPARE(sampleAt(QPoint(10, 10)), QColor(Qt::darkCyan));

        m_folder->write(QStringLiteral("back.jpg"),
                        test::encodeJpeg(test::colourQuarters(200, 100)));
        m_form->LoadPictureFromFile(QStringLiteral("back.jpg"));
        QVERIFY(m_form->picture().isNull());
        // The JPEG is 200 by 100; unlike a bitmap, it must not resize the window.
        QCOMPARE(m_window->size(), QSize(450, 450));
        // Nothing of the picture shows; a plain background, not what was there before.
        QCOMPARE(sampleAt(QPoint(10, 10)), m_form->palette().color(QPalette::Window));
    }

    void damagedBackgroundThrowsAndKeepsThePicture()
    {
        m_form->setPicture(plainPicture(50, 40, Qt::darkCyan));
        // Starts with the two letters of a bitmap file but has no usable header after them.
        m_folder->write(QStringLiteral("back.bmp"), QByteArray("BM broken"));
        QVERIFY(errorOf([&] {
                    m_form->LoadPictureFromFile(QStringLiteral("back.bmp"));
                }).contains(u"back.bmp"));
        QCOMPARE(m_form->picture().size(), QSize(50, 40));
    }

    void dragging_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::MouseButtons>("held");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("moveable");
        QTest::addColumn<bool>("moves");
        // Named values give the cells the exact types of their columns; a bare Qt::LeftButton is a
        // MouseButton, not the MouseButtons the second column wants.
        const Qt::MouseButton left = Qt::LeftButton;
        const Qt::MouseButtons leftHeld = Qt::LeftButton;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("left button") << left << leftHeld << none << true << true;
        QTest::newRow("left with Shift")
            << left << leftHeld << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << false;
        QTest::newRow("left with Ctrl")
            << left << leftHeld << Qt::KeyboardModifiers(Qt::ControlModifier) << true << false;
        QTest::newRow("left with Alt")
            << left << leftHeld << Qt::KeyboardModifiers(Qt::AltModifier) << true << false;
        QTest::newRow("right button")
            << Qt::RightButton << Qt::MouseButtons(Qt::RightButton) << none << true << false;
        // The left button is the one pressed, but a second one held with it must prevent the drag.
        QTest::newRow("left and right")
            << left << (Qt::LeftButton | Qt::RightButton) << none << true << false;
        QTest::newRow("not moveable") << left << leftHeld << none << false << false;
    }
    void dragging()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, moveable);
        QFETCH(bool, moves);
        // A new form is moveable; this is checked before the row's own value replaces the default.
        QVERIFY(m_form->Moveable());
        m_form->setMoveable(moveable);
        const QPoint start(100, 100);
        m_window->move(start);

        // The pointer travels on the screen; each event gives its place within the control,
        // which has moved with the window in the meantime.
        const QPoint pressed = start + QPoint(10, 10);
        sendMouse(m_form, QEvent::MouseButtonPress, pressed - m_window->pos(), button, held,
                  modifiers);
        // The press is remembered in every row, including those where no drag follows.
        QCOMPARE(m_form->pressPoint(), QPoint(10, 10));
        // Travel is counted from the press, not from the previous step. After (30, 15) the window
        // is at (130, 115); for (45, 40) the pointer is at (155, 150), local (25, 35). Less the
        // press point that is (15, 25), which takes the window to (145, 140), the start plus (45,
        // 40).
        for (const QPoint travel : {QPoint(30, 15), QPoint(45, 40), QPoint(-20, 5)}) {
            sendMouse(m_form, QEvent::MouseMove, pressed + travel - m_window->pos(), Qt::NoButton,
                      held, modifiers);
            QCOMPARE(m_window->pos(), moves ? start + travel : start);
        }
    }
};

QTEST_MAIN(TestPlasmaForm)
#include "tst_plasma_form.moc"
