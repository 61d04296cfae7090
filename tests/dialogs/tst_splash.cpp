/*
 * Checks the about window, TfSplash: its outline, layout, texts, links, placement and the keys and
 * clicks that close it. Before each test init() builds a fresh window and gives it a link opener
 * that appends to m_opened, so a click is judged by the URL it asks for. Tests of the built state
 * look at the window straight away; tests of what showing does go through showSplash(), which
 * waits until the window is exposed. The closing tests run the dialog modally and act from timers
 * queued beforehand. cleanup() destroys the window first and then fails the test if an error was
 * recorded.
 */
#include "controls/button3d.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "dialogs/splash.h"
#include "support/test_support.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vorpex;

namespace {
// A closing code no control of the window uses.
constexpr int kClosedByTest = 42;

// The expected window shape, written out by hand so that the mask is compared with something
// independent of the picture it comes from.
QRegion designedOutline()
{
    // Both corner points of a QRect belong to it, so QPoint(5, 0) to QPoint(382, 0) covers 378
    // pixels of row 0. Column 0 is inside on row 281 alone, and column 386 is never inside
    // although the window is 387 wide.
    const QRect rects[] = {
        QRect(QPoint(5, 0), QPoint(382, 0)),     QRect(QPoint(3, 1), QPoint(384, 1)),
        QRect(QPoint(2, 2), QPoint(385, 3)),     QRect(QPoint(1, 4), QPoint(385, 280)),
        QRect(QPoint(0, 281), QPoint(385, 281)), QRect(QPoint(2, 282), QPoint(385, 283)),
        QRect(QPoint(3, 284), QPoint(384, 284)), QRect(QPoint(5, 285), QPoint(382, 285)),
        QRect(QPoint(5, 286), QPoint(5, 286)),
    };
    // QRegion merges the rectangles into one shape, so a comparison depends on the pixels covered
    // and not on how the rows are grouped above.
    QRegion region;
    for (const QRect &r : rects)
        region += r;
    return region;
}

// Delivers one mouse event directly and synchronously. The button argument is the one that
// changed, buttons are those held afterwards: a move during a drag passes NoButton and LeftButton,
// a release LeftButton and NoButton.
void sendMouse(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The global position is worked out from where the widget stands at this moment. While the
    // window stays put, local steps and global steps are the same.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, {});
    QCoreApplication::sendEvent(target, &event);
}
} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private:
    // Exists before the window and outlives it, so that errors raised while the window is built or
    // destroyed are recorded too.
    std::unique_ptr<test::RecordedErrors> m_errors;
    std::unique_ptr<TfSplash> m_splash;
    QList<QUrl> m_opened;

    void showSplash()
    {
        m_splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_splash.get()));
    }

    // Keys go where the window system would deliver them: the window's focused control.
    void pressKey(Qt::Key key)
    {
        // focusWidget() is null when no child has taken the focus; the key then goes to the dialog
        // itself.
        QWidget *target = m_splash->focusWidget();
        QTest::keyClick(target ? target : m_splash.get(), key);
    }

private Q_SLOTS:
    void init()
    {
        m_errors = std::make_unique<test::RecordedErrors>();
        m_splash = std::make_unique<TfSplash>();
        m_opened.clear();
        // The opener must be in place before a test clicks a link. It captures this and appends to
        // a member, so the list can be read as soon as the click returns.
        m_splash->setLinkOpener([this](const QUrl &link) { m_opened.append(link); });
    }
    void cleanup()
    {
        // The window goes before the messages are read, which lets its destructor's errors count
        // against the test that caused them.
        m_splash.reset();
        QVERIFY2(m_errors->messages().isEmpty(), qPrintable(m_errors->messages().join(u'\n')));
        m_errors.reset();
    }

    void programIconComesFromTheBuiltInPictures()
    {
        const QIcon icon = programIcon();
        QVERIFY(!icon.isNull());
        // Exactly one size is expected, so a second picture added to the icon fails here.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
        // A round badge: clear corners, an opaque middle with colour in it.
        const QImage picture = icon.pixmap(64, 64).toImage();
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(picture.pixel(32, 32)), 255);
        // Grey has a saturation of 0, so anything above it proves there is colour at this point.
        QVERIFY(picture.pixelColor(32, 20).saturation() > 0);
    }

    void windowIsFramelessWithItsBuiltInPictures()
    {
        QCOMPARE(m_splash->objectName(), QStringLiteral("fSplash"));
        QVERIFY(m_splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(m_splash->size(), QSize(387, 287));
        // Decoded when the window first shows: most starts never open it.
        QVERIFY(m_splash->PlasmaForm->picture().isNull());
        // Showing and hiding without waiting for exposure is enough: the picture has to be there
        // by the time show() returns.
        m_splash->show();
        m_splash->hide();
        // The picture, the background control and the window share one size, 387 by 287, so the
        // outline's coordinates from 0 to 386 and 0 to 286 count in all three alike.
        QCOMPARE(m_splash->PlasmaForm->picture().size(), QSize(387, 287));
        QCOMPARE(m_splash->PlasmaForm->geometry(), QRect(0, 0, 387, 287));
        QCOMPARE(m_splash->pInfo->Picture().size(), QSize(353, 113));
        QCOMPARE(m_splash->pInfo->geometry(), QRect(16, 120, 353, 113));
        QVERIFY(m_splash->pInfo->Caption().isEmpty());
        QCOMPARE(m_splash->font().pixelSize(), 11);
    }

    void outlineIsTheBuiltInMask()
    {
        // Checked before the window is shown: the shape must be set while it is built. The
        // background control has to carry the same region as the window.
        QCOMPARE(m_splash->mask(), designedOutline());
        QCOMPARE(m_splash->PlasmaForm->Mask().region(), designedOutline());
    }

    void outlineCutsTheCornersAndKeepsTheBody_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top-left corner") << QPoint(0, 0) << false;
        // This row and the next are neighbours, 4 outside and 5 inside, and so pin the curve's
        // start to the pixel.
        QTest::newRow("top edge before the curve") << QPoint(4, 0) << false;
        QTest::newRow("top edge where it starts") << QPoint(5, 0) << true;
        // Row 1 ends at column 384, so 385 is already cut off here, while it belongs to the body
        // further down.
        QTest::newRow("top-right corner") << QPoint(385, 1) << false;
        QTest::newRow("last column of the picture") << QPoint(386, 100) << false;
        QTest::newRow("left edge of the body") << QPoint(1, 100) << true;
        QTest::newRow("inside the panel") << QPoint(200, 150) << true;
        QTest::newRow("bottom-left tail") << QPoint(5, 286) << true;
        // Row 286 holds the single pixel at column 5; its neighbour must be outside.
        QTest::newRow("beside the tail") << QPoint(6, 286) << false;
    }
    void outlineCutsTheCornersAndKeepsTheBody()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, inside);
        QCOMPARE(m_splash->mask().contains(pixel), inside);
    }

    void componentsComeBackToFront()
    {
        QStringList names;
        for (QObject *c : m_splash->components())
            names.append(c->objectName());
        // The order is part of the check. pInfo comes before the labels that lie on it.
        QCOMPARE(names, (QStringList{u"PlasmaForm"_s, u"lCaption"_s, u"pInfo"_s, u"Label4"_s,
                                     u"Label6"_s, u"Label5"_s, u"lURL"_s, u"bOK"_s}));
        // Stacking follows creation: the background lies under everything, the button on top.
        const auto layers = m_splash->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Qt keeps a widget's children in stacking order, lowest first. The search takes direct
        // children only, so the labels inside pInfo don't appear in this list.
        QCOMPARE(layers.first(), m_splash->PlasmaForm);
        QCOMPARE(layers.last(), m_splash->bOK);
    }

    void labelsSitWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("geometry");
        // Decides the look as well as the behaviour: a link is underlined, blue and has the
        // pointing hand.
        QTest::addColumn<bool>("link");
        QTest::newRow("lCaption") << u"lCaption"_s << u"fSplash"_s << QRect(15, 1, 179, 16)
                                  << false;
        // Positions are relative to the parent. Label4 covers columns 16 to 103 of pInfo and
        // Label6 starts at 114, which leaves a gap of 10 pixels in the designed layout.
        QTest::newRow("Label4") << u"Label4"_s << u"pInfo"_s << QRect(16, 17, 88, 16) << false;
        QTest::newRow("Label6") << u"Label6"_s << u"pInfo"_s << QRect(114, 17, 115, 16) << true;
        QTest::newRow("Label5") << u"Label5"_s << u"pInfo"_s << QRect(16, 33, 73, 16) << false;
        QTest::newRow("lURL") << u"lURL"_s << u"pInfo"_s << QRect(24, 49, 319, 16) << true;
    }
    void labelsSitWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, geometry);
        QFETCH(bool, link);
        const auto *label = m_splash->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), parentName);
        QCOMPARE(label->geometry(), geometry);
        // The labels must let the picture beneath them show through.
        QVERIFY(!label->autoFillBackground());
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 13);
        // Comparing with link, instead of testing for true, also makes sure that a plain label has
        // none of the three marks.
        QCOMPARE(label->font().underline(), link);
        QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(Qt::blue), link);
        QCOMPARE(label->cursor().shape() == Qt::PointingHandCursor, link);
    }

    void labelsShowTheirTexts()
    {
        QCOMPARE(m_splash->lCaption->text(), u"Vorpex v2.0"_s);
        QCOMPARE(m_splash->Label6->text(), u"Vorpex Team"_s);
        QCOMPARE(m_splash->Label5->text(), u"Homepage:"_s);
        QCOMPARE(m_splash->lURL->text(), u"https://vorpex.example"_s);
        QVERIFY(!m_splash->Label4->text().isEmpty());
    }

    // The window speaks the player's language; a language file made without its keys shows
    // the designed texts, whatever language the window showed before.
    void textsComeFromTheLanguageFile()
    {
        test::ProgramFolder folder;
        folder.write(u"german.lng"_s, "[Translations]\n"
                                      "fSplash.Caption=Über Vorpex\n"
                                      "fSplash.Label4.Caption=Entwickelt von:\n"
                                      "fSplash.Label5.Caption=Webseite:\n"
                                      "fSplash.Label6.Caption=Vorpex-Team\n"
                                      "[Buttons]\nOK=Gut\n");
        // Has neither fSplash keys nor an OK entry, so each translated text must fall back to the
        // designed one.
        folder.write(u"old.lng"_s, "[Buttons]\nNext Word=Neues Wort\n");
        // German is shown first on purpose: a German text left over after the second file would
        // fail the comparisons below.
        m_splash->setLanguageFile(folder.file(u"german.lng"_s));
        showSplash();
        QCOMPARE(m_splash->windowTitle(), u"Über Vorpex"_s);
        QCOMPARE(m_splash->Label4->text(), u"Entwickelt von:"_s);
        QCOMPARE(m_splash->Label5->text(), u"Webseite:"_s);
        QCOMPARE(m_splash->Label6->text(), u"Vorpex-Team"_s);
        QCOMPARE(m_splash->bOK->text(), u"Gut"_s);
        // The caption and the address are no words of a language.
        QCOMPARE(m_splash->lCaption->text(), u"Vorpex v2.0"_s);
        QCOMPARE(m_splash->lURL->text(), u"https://vorpex.example"_s);
        // A longer text than designed widens its label, clear of the maker's link.
        QVERIFY(m_splash->Label4->width() >=
                QFontMetrics(m_splash->Label4->font()).horizontalAdvance(u"Entwickelt von:"_s));
        // The maker's link has to stay to the right of the widened label, since an overlap would
        // cover part of one of them.
        QVERIFY(m_splash->Label4->geometry().right() < m_splash->Label6->x());
        m_splash->hide();

        m_splash->setLanguageFile(folder.file(u"old.lng"_s));
        showSplash();
        QCOMPARE(m_splash->windowTitle(), u"About Vorpex"_s);
        QCOMPARE(m_splash->Label4->text(), u"Made by:"_s);
        QCOMPARE(m_splash->Label5->text(), u"Homepage:"_s);
        QCOMPARE(m_splash->Label6->text(), u"Vorpex Team"_s);
        QCOMPARE(m_splash->bOK->text(), u"OK"_s);
        // The maker's link still writes to the maker.
        m_splash->Label6->click();
        // The address is not taken from the label's text, which is a name that a language file may
        // translate.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(u"mailto:team@vorpex.example"_s)});
    }

    void showingCentresTheOkButton()
    {
        // Position, caption and panel are put out of order first, so that the checks after showing
        // prove that showing sets them right.
        m_splash->bOK->move(0, 232);
        m_splash->bOK->setText(QString());
        m_splash->pInfo->hide();
        showSplash();
        TButton3D *ok = m_splash->bOK;
        // The window is 387 wide and the button 141: (387 - 141) / 2 = 123. The height of 232 is
        // the one the test passed to move().
        QCOMPARE(ok->geometry(), QRect(123, 232, 141, 47));
        QCOMPARE(ok->text(), u"OK"_s);
        QVERIFY(ok->isDefault());
        QVERIFY(m_splash->pInfo->isVisible());
        // The face is as large as the button itself.
        QCOMPARE(ok->Button_Default().size(), QSize(141, 47));
        QVERIFY(!ok->Button_Selected().isNull());
        QVERIFY(!ok->Button_Down().isNull());
        // Every showing does it again.
        m_splash->hide();
        ok->move(5, 232);
        showSplash();
        QCOMPARE(ok->pos(), QPoint(123, 232));
    }

    void onlyEnterCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        // closes tells whether the key alone must end the dialog. Escape is listed because a plain
        // QDialog would reject on it.
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void onlyEnterCloses()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        bool openAfterKey = false;
        // Queued before exec(), so it runs inside the dialog's own event loop. Were the key sent
        // before exec(), there would be no running dialog to close.
        QTimer::singleShot(0, this, [&] {
            pressKey(Qt::Key(key));
            // Read right after the key and before done(), which hides the window as well. For
            // Escape this is true and done() ends exec() with 42; for Return it is false and
            // exec() gives Accepted.
            openAfterKey = m_splash->isVisible();
            if (openAfterKey)
                m_splash->done(kClosedByTest);
        });
        // A window that swallowed every key must not hang the test.
        QTimer::singleShot(10000, m_splash.get(), [this] { m_splash->done(-1); });
        // Blocks until done() is called. The guard's -1 matches neither expected result, so a
        // timeout fails. Its timer belongs to the window and dies with it, which keeps it from
        // firing in a later test.
        const int result = m_splash->exec();
        QCOMPARE(openAfterKey, !closes);
        QCOMPARE(result, closes ? int(QDialog::Accepted) : kClosedByTest);
    }

    void okButtonClickCloses()
    {
        // The click, too, has to wait for the modal loop, for the reason given in
        // onlyEnterCloses().
        QTimer::singleShot(0, this, [this] { QTest::mouseClick(m_splash->bOK, Qt::LeftButton); });
        QTimer::singleShot(10000, m_splash.get(), [this] { m_splash->done(-1); });
        QCOMPARE(m_splash->exec(), int(QDialog::Accepted));
    }

    void homepageLinkOpensTheTextShown_data()
    {
        QTest::addColumn<QString>("text");
        // An empty text means that the label keeps the one it was built with.
        QTest::newRow("designed address") << QString();
        QTest::newRow("another address") << u"https://vorpex.example/words?lang=de#top"_s;
        // The link must open just as it is shown, with no scheme put in front.
        QTest::newRow("address without scheme") << u"www.vorpex.example"_s;
    }
    void homepageLinkOpensTheTextShown()
    {
        QFETCH(QString, text);
        if (!text.isEmpty())
            m_splash->lURL->setText(text);
        // Taken before showing, so the test also fails if showing replaces the text.
        const QString shown = m_splash->lURL->text();
        showSplash();
        // The point lies inside the 16 pixel high label, near its left end.
        QTest::mouseClick(m_splash->lURL, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened[0].toString(), shown);
    }

    void makerLinkWritesToTheMaker()
    {
        showSplash();
        QTest::mouseClick(m_splash->Label6, Qt::LeftButton, {}, QPoint(10, 8));
        // One click must give exactly one link; a second entry in the list would fail as well.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(u"mailto:team@vorpex.example"_s)});
        QCOMPARE(m_opened[0].scheme(), u"mailto"_s);
    }

    void plainLabelsOpenNothing()
    {
        // The same clicks that open the two links are sent to the three labels that are none.
        showSplash();
        QTest::mouseClick(m_splash->Label5, Qt::LeftButton, {}, QPoint(10, 8));
        QTest::mouseClick(m_splash->Label4, Qt::LeftButton, {}, QPoint(10, 8));
        QTest::mouseClick(m_splash->lCaption, Qt::LeftButton, {}, QPoint(10, 8));
        QVERIFY(m_opened.isEmpty());
    }

    void staysCentredWhereItFirstAppeared()
    {
        QVERIFY(!m_splash->PlasmaForm->Moveable());
        showSplash();
        const QRect screen = m_splash->screen()->availableGeometry();
        const QPoint first = m_splash->pos();
        // One pixel of tolerance allows for rounding, as center() works in whole pixels and the
        // two sizes need not both be odd or even.
        QVERIFY(qAbs(m_splash->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(m_splash->geometry().center().y() - screen.center().y()) <= 1);

        // A drag over the background leaves the window where it is.
        QWidget *background = m_splash->PlasmaForm;
        // Press, move and release make a drag of 40 pixels right and 30 down. A movable form would
        // follow it, and the position compared below would differ.
        sendMouse(background, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton,
                  Qt::LeftButton);
        sendMouse(background, QEvent::MouseMove, QPoint(90, 80), Qt::NoButton, Qt::LeftButton);
        sendMouse(background, QEvent::MouseButtonRelease, QPoint(90, 80), Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(m_splash->pos(), first);

        m_splash->hide();
        showSplash();
        QCOMPARE(m_splash->pos(), first);

        // Only the first showing centres it: wherever it stands, it is shown there again.
        m_splash->hide();
        // Moved while hidden, away from the centre, so that a second centring would show as a
        // difference of 20 and 30 pixels.
        m_splash->move(first - QPoint(20, 30));
        showSplash();
        QCOMPARE(m_splash->pos(), first - QPoint(20, 30));
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
