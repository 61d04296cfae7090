/*
 * Applies small skins, written to a temporary folder, to a fixture window and checks what each
 * loading function changes and what it leaves alone. A test writes pictures, masks and a skin.ini,
 * calls the function under test and compares sizes, positions and single pixels, with colours and
 * sizes chosen so that each source can be told apart. Layout, button, panel, image and outline
 * loading act on the window, whereas the fault and budget checks read only the files. Folder and
 * window are made anew for every test function and data row, so no skin carries over to the next
 * case.
 */
#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/form.h"
#include "controls/gauge3d.h"
#include "controls/mask_data.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "localisation/skin.h"
#include "platform/error.h"
#include "support/test_pictures.h"
#include "support/test_support.h"
#include "support/widget_probe.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vorpex;

namespace {

// A window with one control of every kind the layout tells apart.
class FixtureWindow : public QWidget, public TForm
{
public:
    // The object name is what ties this window to the [fMain] section of a description. Positions
    // set here are the starting values that the expected rectangles in layout_data() are built on,
    // so moving a control here means changing its rows there.
    FixtureWindow()
    {
        setObjectName(QStringLiteral("fMain"));
        resize(400, 300);
        PlasmaForm = addComponent(new TPlasmaForm(this), QStringLiteral("PlasmaForm"));
        bStart = addComponent(new TButton3D(this), QStringLiteral("bStart"));
        bStart->setGeometry(10, 10, 75, 25);
        lScore = addComponent(new QLabel(this), QStringLiteral("lScore"));
        lScore->setGeometry(10, 60, 50, 20);
        LabelScore = addComponent(new TPanel3D(this), QStringLiteral("LabelScore"));
        LabelScore->setGeometry(10, 100, 80, 30);
        // The panel is the parent, so it has to exist before this label, and the label's
        // coordinates count from the panel's corner: (2, 3) here is (12, 103) in the window.
        lGame = addComponent(new QLabel(LabelScore), QStringLiteral("lGame"));
        lGame->setGeometry(2, 3, 40, 12);
        pbCaption = addComponent(new TPaintBox(this), QStringLiteral("pbCaption"));
        pbCaption->setGeometry(0, 0, 200, 20);
        FEJpeg1 = addComponent(new TFEJpeg(this), QStringLiteral("FEJpeg1"));
        FEJpeg1->setGeometry(100, 100, 60, 40);
        // Added without a name on purpose for the tests: no key in a description can address it,
        // and the layout must leave it where it is.
        letter = addComponent(new TButton3D(this));
        letter->setGeometry(200, 10, 75, 25);
        cbLanguage = addComponent(new QComboBox(this), QStringLiteral("cbLanguage"));
        cbLanguage->setGeometry(50, 150, 120, 22);
        Gauge3D = addComponent(new TGauge3D(this), QStringLiteral("Gauge3D"));
        Gauge3D->setGeometry(20, 200, 150, 20);
        clbSkins = addComponent(new TCheckListBox3D(this), QStringLiteral("clbSkins"));
        clbSkins->setGeometry(8, 8, 302, 81);
    }
    QWidget *formWidget() override { return this; }

    QList<QRect> geometries() const
    {
        QList<QRect> all;
        // The cast is unchecked, so each component added to this window has to be a widget. The
        // list follows the order of components(), which layout() relies on to pair rectangles with
        // names by index.
        for (QObject *c : components())
            all.append(static_cast<QWidget *>(c)->geometry());
        return all;
    }

    // These pointers do not own anything: Qt's parent and child tree deletes the controls together
    // with the window.
    TPlasmaForm *PlasmaForm;
    TButton3D *bStart;
    QLabel *lScore;
    TPanel3D *LabelScore;
    QLabel *lGame;
    TPaintBox *pbCaption;
    TFEJpeg *FEJpeg1;
    TButton3D *letter;
    QComboBox *cbLanguage;
    TGauge3D *Gauge3D;
    TCheckListBox3D *clbSkins;
};

// Builds a rectangular outline with three pixels missing at each end of its first and last row.
// The numbers are left, top, right and bottom, the last two exclusive: for 200 x 150 the
// rectangles are row 0 from x 3 to 196, rows 1 to 148 in full, and row 149 from x 3 to 196.
MaskData cornersCut(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    MaskData mask;
    mask.bounds = {0, 0, w, h};
    mask.rects = {{3, 0, w - 3, 1}, {0, 1, w, h - 1}, {3, h - 1, w - 3, h}};
    return mask;
}

// The two colours and sizes differ from each other, and the sizes also from the fixture's 400 x
// 300 window and 75 x 25 button, so one pixel or one size shows which picture arrived.
const QColor kBackColour(0, 0, 180);
const QColor kBigColour(180, 0, 0);
constexpr QSize kBackSize{200, 150};
constexpr QSize kBigSize{141, 47};

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::ProgramFolder> m_folder;
    std::unique_ptr<FixtureWindow> m_window;

    // The description sits two folders below the program folder, so a picture name can be resolved
    // against the skin's folder or, wrongly, against the program's, and a test can tell which.
    QString skinFile() const { return m_folder->file(QStringLiteral("Skins/test/skin.ini")); }
    void writeSkin(const QByteArray &text) const
    {
        m_folder->write(QStringLiteral("Skins/test/skin.ini"), text);
    }
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        m_folder->write(u"Skins/test/" + name, bytes);
    }
    // Each call makes a new object for the description as it is now. Code that wants several loads
    // to share decoded pictures must keep one object instead, as
    // onePictureFileIsDecodedOncePerSkinOperation() does.
    SkinSection section() const { return SkinSection(skinFile(), QStringLiteral("fMain")); }

    // The window as a first, good skin leaves it.
    void applyGoodSkin()
    {
        writeFile(QStringLiteral("back.bmp"), test::solidBmp(kBackSize, kBackColour));
        writeFile(QStringLiteral("back.msk"), encodeMaskData(cornersCut(kBackSize)));
        writeSkin("[fMain]\nBackground=back.bmp\nBackground Mask=back.msk\n");
        // Tests about failing skins start from this known state, 200 x 150 in kBackColour with cut
        // corners. Without it, an unchanged window could not be told from one that was never
        // skinned.
        LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm);
        QCOMPARE(m_window->size(), kBackSize);
        QCOMPARE(m_window->mask(), regionFromMask(cornersCut(kBackSize)));
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls this before every data row as well, so each row starts from the
        // constructor's geometry and an empty skin.
        m_folder = std::make_unique<test::ProgramFolder>();
        m_window = std::make_unique<FixtureWindow>();
    }
    void cleanup()
    {
        // The window goes first, so it never outlives the folder its skin was read from.
        m_window.reset();
        m_folder.reset();
    }

    // Each row gives a description, the one control it should change and that control's full
    // geometry afterwards. An empty control name means that nothing may move, and the rectangle is
    // then not used.
    void layout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");

        QTest::newRow("button Left moves it")
            << QByteArray("[fMain]\nbStart.Left=300\n") << "bStart" << QRect(300, 10, 75, 25);
        // A button's size comes from its normal picture, so Width=200 and Height=90 are ignored
        // and 75 x 25 stays.
        QTest::newRow("button takes Top, not Width or Height")
            << QByteArray("[fMain]\nbStart.Top=40\nbStart.Width=200\nbStart.Height=90\n")
            << "bStart" << QRect(10, 40, 75, 25);
        QTest::newRow("label takes Left and Top, not Width")
            << QByteArray("[fMain]\nlScore.Left=5\nlScore.Top=7\nlScore.Width=200\n") << "lScore"
            << QRect(5, 7, 50, 20);
        // Left=30 is used as it stands within the panel, which puts the label at x 40 of the
        // window because the panel starts at 10. Top is not given and stays 3.
        QTest::newRow("label inside a panel: relative to the panel")
            << QByteArray("[fMain]\nlGame.Left=30\n") << "lGame" << QRect(30, 3, 40, 12);
        QTest::newRow("picture panel takes Left and Top only")
            << QByteArray("[fMain]\nLabelScore.Left=1\nLabelScore.Top=2\nLabelScore.Width=3\n"
                          "LabelScore.Height=4\n")
            << "LabelScore" << QRect(1, 2, 80, 30);
        QTest::newRow("paint box takes all four")
            << QByteArray("[fMain]\npbCaption.Height=30\npbCaption.Left=3\npbCaption.Top=4\n"
                          "pbCaption.Width=100\n")
            << "pbCaption" << QRect(3, 4, 100, 30);
        QTest::newRow("JPEG view takes all four")
            << QByteArray("[fMain]\nFEJpeg1.Height=50\nFEJpeg1.Left=120\nFEJpeg1.Top=110\n"
                          "FEJpeg1.Width=70\n")
            << "FEJpeg1" << QRect(120, 110, 70, 50);
        // Of the size only the width follows the file, from 120 to 90; Height=80 is dropped and 22
        // stays.
        QTest::newRow("drop-down list takes Width, not Height")
            << QByteArray("[fMain]\ncbLanguage.Left=60\ncbLanguage.Top=160\n"
                          "cbLanguage.Width=90\ncbLanguage.Height=80\n")
            << "cbLanguage" << QRect(60, 160, 90, 22);
        QTest::newRow("picture list box takes all four")
            << QByteArray("[fMain]\nclbSkins.Height=60\nclbSkins.Left=3\nclbSkins.Top=4\n"
                          "clbSkins.Width=100\n")
            << "clbSkins" << QRect(3, 4, 100, 60);
        QTest::newRow("gauge takes Left and Top only")
            << QByteArray("[fMain]\nGauge3D.Left=9\nGauge3D.Top=37\nGauge3D.Width=270\n")
            << "Gauge3D" << QRect(9, 37, 150, 20);
        // The constructor sets no geometry for this control, yet it is expected to be as large as
        // the window, 400 x 300, and Width=10 must not shrink it.
        QTest::newRow("shaped-window control takes Left and Top only")
            << QByteArray("[fMain]\nPlasmaForm.Left=4\nPlasmaForm.Top=6\nPlasmaForm.Width=10\n")
            << "PlasmaForm" << QRect(4, 6, 400, 300);
        QTest::newRow("keys and section without regard to letter case")
            << QByteArray("[FMAIN]\nBSTART.LEFT=300\nbstart.top=12\n") << "bStart"
            << QRect(300, 12, 75, 25);
        // A key that starts with a dot would match a control whose name is empty. The fixture has
        // one such button, which must stay at (200, 10).
        QTest::newRow("unnamed button is never placed")
            << QByteArray("[fMain]\n.Left=300\n.Top=250\n") << "" << QRect();
        QTest::newRow("another window's section moves nothing")
            << QByteArray("[fOptions]\nbStart.Left=300\nlScore.Top=1\n") << "" << QRect();
        // Text that does not parse must leave the old coordinate; reading it as 0 would move the
        // button from x 10 to the edge.
        QTest::newRow("value that is no number")
            << QByteArray("[fMain]\nbStart.Left=left\n") << "" << QRect();
        // The null byte array tells layout() to write no file at all. An empty but non-null one
        // would create an empty description instead.
        QTest::newRow("missing description file") << QByteArray() << "" << QRect();
    }
    // Only the control the row names changes; every other component stays where it was.
    void layout()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        if (!file.isNull())
            writeSkin(file);
        // The names and the earlier rectangles are taken in the same order, so index i means the
        // same control in all three lists.
        const QList<QObject *> components = m_window->components();
        const QList<QRect> before = m_window->geometries();

        ApplySkinLayout(m_window.get(), skinFile());

        const QList<QRect> after = m_window->geometries();
        for (qsizetype i = 0; i < components.size(); ++i) {
            const QString name = components[i]->objectName();
            // The test for an empty control name matters because the unnamed button also has an
            // empty name: without it, rows that move nothing would compare that button with a null
            // rectangle.
            QCOMPARE(after[i], !control.isEmpty() && name == control ? geometry : before[i]);
        }
    }

    void layoutOfNoWindowDoesNothing()
    {
        writeSkin("[fMain]\nbStart.Left=300\n");
        // A null window is allowed and must simply return.
        ApplySkinLayout(nullptr, skinFile());
        // A child widget is no window, even with the window's name.
        QWidget child(m_window.get());
        child.setObjectName(QStringLiteral("fMain"));
        ApplySkinLayout(&child, skinFile());
        // The description would put the button at x 300, so an unchanged position shows that
        // neither call reached the real window, not even by way of the child's parent.
        QCOMPARE(m_window->bStart->pos(), QPoint(10, 10));
    }

    void normalPictureGivesTheButtonItsSize()
    {
        writeFile(QStringLiteral("big.bmp"), test::solidBmp(kBigSize, kBigColour));
        // The focus picture is 120 x 50, unlike the normal one, so a button that took its size
        // from the last picture loaded would fail the size check.
        writeFile(QStringLiteral("focus.bmp"), test::solidBmp({120, 50}, Qt::green));
        writeSkin("[fMain]\nBig Buttons.Button_Default=big.bmp\n"
                  "Big Buttons.Button_Selected=focus.bmp\n");
        LoadButtonPictures(section(), m_window->bStart, QStringLiteral("Big Buttons"));
        QCOMPARE(m_window->bStart->size(), kBigSize);
        QCOMPARE(m_window->bStart->pos(), QPoint(10, 10));
        QCOMPARE(m_window->bStart->Button_Default().pixelColor(1, 1), kBigColour);
        QCOMPARE(m_window->bStart->Button_Selected().pixelColor(1, 1), QColor(Qt::green));
        // A state the description does not name stays without a picture; it is not filled from the
        // normal one.
        QVERIFY(m_window->bStart->Button_Down().isNull());
    }

    // Pictures whose files are missing keep what an earlier skin gave the button.
    void missingPicturesKeepTheEarlierOnes()
    {
        const QImage normal = test::solidImage({96, 38}, Qt::red);
        const QImage focus = test::solidImage({96, 38}, Qt::cyan);
        m_window->bStart->setButton_Default(normal);
        m_window->bStart->setButton_Selected(focus);
        writeFile(QStringLiteral("down.bmp"), test::solidBmp({120, 50}, Qt::blue));
        // Three cases in one: a name without a file, an empty name and a file that exists. Each
        // picture is handled by itself, so the two failures do not keep the third from loading.
        writeSkin("[fMain]\nBig Buttons.Button_Default=gone.bmp\n"
                  "Big Buttons.Button_Selected=\n"
                  "Big Buttons.Button_Down=down.bmp\n");
        LoadButtonPictures(section(), m_window->bStart, QStringLiteral("Big Buttons"));
        // The pressed picture is 120 x 50, but only a newly loaded normal picture may resize the
        // button, so the earlier 96 x 38 remains.
        QCOMPARE(m_window->bStart->size(), QSize(96, 38));
        QCOMPARE(m_window->bStart->Button_Default(), normal);
        QCOMPARE(m_window->bStart->Button_Selected(), focus);
        QCOMPARE(m_window->bStart->Button_Down().pixelColor(1, 1), QColor(Qt::blue));
    }

    // A damaged picture does not stop the skin: the button draws a plain rectangle instead.
    void damagedPictureDrawsAPlainRectangle()
    {
        // The file exists and begins like a JPEG, so it is the decoding that fails. That differs
        // from a missing file, which would keep the earlier picture.
        writeFile(QStringLiteral("broken.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
        writeSkin("[fMain]\nBig Buttons.Button_Default=broken.jpg\n");
        const QSize before = m_window->bStart->size();
        LoadButtonPictures(section(), m_window->bStart, QStringLiteral("Big Buttons"));
        QVERIFY(TButton3D::isDamaged(m_window->bStart->Button_Default()));
        QCOMPARE(m_window->bStart->size(), before);
        m_window->show();
        const QImage drawn = m_window->bStart->grab().toImage();
        // The rectangle has a black edge and a white inside: with a 75 pixel wide button at a
        // scale of 1, the second probe is at (37, 3), just within the edge.
        QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, 3), QColor(Qt::white));
    }

    // Descriptions separate folders with a backslash whatever the platform, so the loader has to
    // translate it. Letter case must not matter on either side, even on a file system that tells
    // cases apart.
    void pictureInASubfolderOfTheSkin_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("subfolder") << QByteArray("buttons\\big.bmp") << "buttons/big.bmp";
        QTest::newRow("other letter case on disk")
            << QByteArray("buttons\\big.bmp") << "Buttons/BIG.bmp";
        QTest::newRow("other letter case in the file")
            << QByteArray("BUTTONS\\Big.BMP") << "buttons/big.bmp";
    }
    void pictureInASubfolderOfTheSkin()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, onDisk);
        writeFile(onDisk, test::solidBmp(kBigSize, kBigColour));
        // The same name beside the program must not be the one found.
        m_folder->write(QStringLiteral("buttons/big.bmp"), test::solidBmp({10, 10}, Qt::green));
        writeSkin("[fMain]\nBig Buttons.Button_Default=" + value + "\n");
        LoadButtonPictures(section(), m_window->bStart, QStringLiteral("Big Buttons"));
        // The decoy beside the program is 10 x 10 and green, so both size and colour show that the
        // skin's own folder was searched.
        QCOMPARE(m_window->bStart->size(), kBigSize);
        QCOMPARE(m_window->bStart->Button_Default().pixelColor(1, 1), kBigColour);
    }

    // In the two rows that change nothing, the expected size and colour are those the panel has
    // before the load, 80 x 30 in red.
    void panelPicture_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("picture gives its size")
            << QByteArray("label.bmp") << QSize(120, 33) << QColor(Qt::magenta);
        QTest::newRow("missing file changes nothing")
            << QByteArray("gone.bmp") << QSize(80, 30) << QColor(Qt::red);
        QTest::newRow("empty name changes nothing")
            << QByteArray("") << QSize(80, 30) << QColor(Qt::red);
    }
    void panelPicture()
    {
        QFETCH(QByteArray, value);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        // The earlier picture is of the panel's own size, so a size change shows a new one.
        m_window->LabelScore->setPicture(test::solidImage({80, 30}, Qt::red));
        // This file is present in every row, so an unchanged panel is due to the name in the
        // description and not to an empty folder.
        writeFile(QStringLiteral("label.bmp"), test::solidBmp({120, 33}, Qt::magenta));
        writeSkin("[fMain]\nLabels.Bitmap=" + value + "\n");
        LoadPanelPicture(section(), m_window->LabelScore, QStringLiteral("Labels"));
        QCOMPARE(m_window->LabelScore->size(), size);
        // The picture sets the size only; the panel's position belongs to the layout.
        QCOMPARE(m_window->LabelScore->pos(), QPoint(10, 100));
        QCOMPARE(m_window->LabelScore->Picture().pixelColor(1, 1), colour);
    }

    void skinImageFromTheWindowsSection()
    {
        writeFile(QStringLiteral("mine.bmp"), test::solidBmp({40, 40}, Qt::green));
        writeFile(QStringLiteral("theirs.bmp"), test::solidBmp({40, 40}, Qt::red));
        // Both sections use the same key. The call passes no section name, so the right one has to
        // be found from the window that holds the control.
        writeSkin("[fOptions]\nSmiley 1=theirs.bmp\n[fMain]\nSmiley 1=mine.bmp\n");
        LoadSkinImage(m_window->FEJpeg1, skinFile(), QStringLiteral("Smiley 1"));
        QCOMPARE(m_window->FEJpeg1->picture().pixelColor(1, 1), QColor(Qt::green));
    }

    void skinImageThatCannotBeLoadedThrows_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("named");
        QTest::newRow("missing file") << QByteArray("[fMain]\nSmiley 1=gone.bmp\n") << "gone.bmp";
        // There is no picture name to report here, so the message is expected to contain the name
        // of the skin's folder, Skins/test.
        QTest::newRow("no key") << QByteArray("[fMain]\n") << "test";
    }
    void skinImageThatCannotBeLoadedThrows()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, named);
        const QImage earlier = test::solidImage({40, 40}, Qt::yellow);
        m_window->FEJpeg1->setPicture(earlier);
        writeSkin(file);
        const QString error = test::errorMessageOf(
            [this] { LoadSkinImage(m_window->FEJpeg1, skinFile(), QStringLiteral("Smiley 1")); });
        QVERIFY2(error.contains(named), qPrintable(error));
        // The failed load must leave the control's picture alone, so the caller can carry on after
        // handling the error.
        QCOMPARE(m_window->FEJpeg1->picture(), earlier);
    }

    void outlineAndBackgroundFromTheSkin()
    {
        m_folder->write(QStringLiteral("Skins/test/pics/back.bmp"),
                        test::solidBmp({250, 180}, Qt::darkGreen));
        writeFile(QStringLiteral("back.msk"), encodeMaskData(cornersCut({250, 180})));
        // The background lies in a subfolder and the mask beside the description, so both names
        // have to be resolved from the skin's folder.
        writeSkin("[fMain]\nBackground=pics\\back.bmp\nBackground Mask=back.msk\n");
        LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm);
        QCOMPARE(m_window->size(), QSize(250, 180));
        // Window and control are resized together. If only the window followed the picture, the
        // control would still cover its old area.
        QCOMPARE(m_window->PlasmaForm->geometry(), QRect(0, 0, 250, 180));
        QCOMPARE(m_window->PlasmaForm->picture().pixelColor(5, 5), QColor(Qt::darkGreen));
        QCOMPARE(m_window->mask(), regionFromMask(cornersCut({250, 180})));
    }

    // The skinning stops at the outline: the earlier background and outline stay.
    void unusableMaskKeepsBackgroundAndOutline_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("missing mask file")
            << QByteArray("[fMain]\nBackground=other.bmp\nBackground Mask=gone.msk\n");
        QTest::newRow("empty mask name")
            << QByteArray("[fMain]\nBackground=other.bmp\nBackground Mask=\n");
        // A missing key and an empty value count as unusable masks; neither means a plain
        // rectangular window.
        QTest::newRow("no mask key") << QByteArray("[fMain]\nBackground=other.bmp\n");
        QTest::newRow("mask name is a folder")
            << QByteArray("[fMain]\nBackground=other.bmp\nBackground Mask=pics\n");
    }
    void unusableMaskKeepsBackgroundAndOutline()
    {
        QFETCH(QByteArray, file);
        applyGoodSkin();
        // The new background is a good one in every row, so the mask alone is at fault. That it
        // still does not appear shows that the mask is settled before the window is touched.
        writeFile(QStringLiteral("other.bmp"), test::solidBmp({300, 200}, Qt::white));
        // Writing a file into it makes pics a folder, which the last row then names as its mask.
        m_folder->write(QStringLiteral("Skins/test/pics/x.bmp"), test::solidBmp({1, 1}, Qt::white));
        writeSkin(file);
        QVERIFY(test::errorMessageOf([this] {
                    LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm);
                }).startsWith(QStringLiteral("Error Loading Mask: ")));
        // The rejected background is 300 x 200 and white, so size and colour both tell whether any
        // of it was applied.
        QCOMPARE(m_window->size(), kBackSize);
        QCOMPARE(m_window->PlasmaForm->picture().pixelColor(5, 5), kBackColour);
        QCOMPARE(m_window->mask(), regionFromMask(cornersCut(kBackSize)));
    }

    // What a skin must hold before a window is given it; the first fault names its file.
    void skinFault_data()
    {
        QTest::addColumn<QByteArray>("description"); // null: no description file
        QTest::addColumn<int>("kind");               // -1: no fault
        QTest::addColumn<QString>("file");           // below Skins/test

        // The smallest description that passes. Other rows add to it or replace one of its parts,
        // which leaves a single reason for the expected fault.
        const QByteArray main = "[fMain]\r\nBackground=back.bmp\r\nBackground Mask=back.msk\r\n";
        const int damaged = int(SkinFault::Kind::MissingOrDamaged);
        const int noBackground = int(SkinFault::Kind::NoBackground);
        QTest::newRow("good") << main << -1 << QString();
        QTest::newRow("other windows drawn plain without their sections")
            << "[General]\r\nTitle=T\r\n" + main << -1 << QString();
        QTest::newRow("good window sections")
            << main + "[fOptions]\r\nBackground=back.bmp\r\nBackground Mask=back.msk\r\n"
            << -1 << QString();
        QTest::newRow("no description file") << QByteArray() << damaged << "skin.ini";
        QTest::newRow("binary description") << "\x01\x02" + main << damaged << "skin.ini";
        // A complete section for another window does not stand in for fMain, and the fault then
        // names the description itself, since no picture is involved.
        QTest::newRow("no fMain section")
            << QByteArray("[fOptions]\r\nBackground=back.bmp\r\nBackground Mask=back.msk\r\n")
            << noBackground << "skin.ini";
        QTest::newRow("empty background")
            << QByteArray("[fMain]\r\nBackground=\r\nBackground Mask=back.msk\r\n") << noBackground
            << "skin.ini";
        QTest::newRow("missing mask")
            << QByteArray("[fMain]\r\nBackground=back.bmp\r\nBackground Mask=gone.msk\r\n")
            << damaged << "gone.msk";
        // The mask's only rectangle covers the pixel at (5, 5), out of 200 x 150, and that counts
        // as a damaged mask.
        QTest::newRow("mask covering a pixel of the background")
            << QByteArray("[fMain]\r\nBackground=back.bmp\r\nBackground Mask=dot.msk\r\n")
            << damaged << "dot.msk";
        QTest::newRow("missing background")
            << QByteArray("[fMain]\r\nBackground=gone.bmp\r\nBackground Mask=back.msk\r\n")
            << damaged << "gone.bmp";
        QTest::newRow("damaged background")
            << QByteArray("[fMain]\r\nBackground=broken.bmp\r\nBackground Mask=back.msk\r\n")
            << damaged << "broken.bmp";
        // The JPEG itself can be decoded, which is why this fault has a kind of its own, apart
        // from missing or damaged files.
        QTest::newRow("JPEG background")
            << QByteArray("[fMain]\r\nBackground=back.jpg\r\nBackground Mask=back.msk\r\n")
            << int(SkinFault::Kind::NotABitmap) << "back.jpg";
        // The fMain section is good here, so the fault is found only if the check goes on to the
        // sections of the other windows.
        QTest::newRow("the dialog's mask missing")
            << main + "[fOptions]\r\nBackground=back.bmp\r\nBackground Mask=gone.msk\r\n"
            << damaged << "gone.msk";
        QTest::newRow("the message box's background missing")
            << main + "[fMsgBox]\r\nBackground=gone.bmp\r\nBackground Mask=back.msk\r\n"
            << damaged << "gone.bmp";
    }

    void skinFault()
    {
        QFETCH(QByteArray, description);
        QFETCH(int, kind);
        QFETCH(QString, file);
        // All files are written for every row, and the description decides which are used. Names
        // with "gone" are the ones never written.
        writeFile(QStringLiteral("back.bmp"), test::solidBmp(kBackSize, kBackColour));
        writeFile(QStringLiteral("back.msk"), encodeMaskData(cornersCut(kBackSize)));
        writeFile(QStringLiteral("back.jpg"), test::encodeJpeg(test::colourQuarters(200, 150)));
        writeFile(QStringLiteral("broken.bmp"), "BM not really a bitmap");
        writeFile(QStringLiteral("dot.msk"),
                  encodeMaskData(MaskData{{0, 0, 1, 1}, {{5, 5, 6, 6}}}));
        if (!description.isNull())
            writeSkin(description);
        // Collects the errors shown while the check runs. A fault has to come back as the return
        // value, so the list must stay empty even for a bad skin.
        test::RecordedErrors errors;
        const std::optional<SkinFault> fault = findSkinFault(skinFile());
        if (kind < 0) {
            // The message argument may be evaluated even when the check passes, so the condition
            // inside it keeps an empty optional from being read.
            QVERIFY2(!fault, fault ? qPrintable(fault->file) : "");
        } else {
            QVERIFY(fault.has_value());
            QCOMPARE(int(fault->kind), kind);
            // The fault carries the full path, not the name as written in the description.
            QCOMPARE(fault->file, m_folder->file(QStringLiteral("Skins/test/") + file));
        }
        QCOMPARE(errors.messages(), QStringList());
        // What the check finds, the window meets: a good skin shapes it without an error.
        if (kind < 0)
            LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm);
    }

    // A skin's pictures together are checked against the memory budget from their headers,
    // before any is decoded: the nine button pictures of 8192 x 8192 a hostile skin may name
    // are never decoded.
    void pictureBudget_data()
    {
        QTest::addColumn<QSize>("buttonSize"); // of each of the nine button pictures
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("companions"); // @2x pictures of the buttons at twice the size
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("small buttons") << QSize(64, 32) << 1.0 << false << false;
        // At four bytes a pixel, one such picture takes 268,435,456 bytes and nine take about 2.4
        // billion, which no row's scale makes acceptable.
        QTest::newRow("nine of 8192 x 8192") << QSize(8192, 8192) << 1.0 << false << true;
        QTest::newRow("nine of 8192 x 8192 at twice the scale")
            << QSize(8192, 8192) << 2.0 << false << true;
        // Nine of 1024 x 1820 with the background: just over the budget at 1x, a quarter of it
        // at 2x; their companions at 2x take it just over again.
        QTest::newRow("over the budget at 1x") << QSize(1024, 1820) << 1.0 << false << true;
        // Nine pictures of 1024 x 1820 take 67,092,480 bytes and the 200 x 150 background 120,000,
        // together 67,212,480. The same sum is refused at a ratio of 1 and accepted at 2, so the
        // budget has to grow with the ratio.
        QTest::newRow("within the budget at 2x") << QSize(1024, 1820) << 2.0 << false << false;
        // At 2x the companions count: four times the pixels of the designed ones.
        QTest::newRow("companions over the budget at 2x")
            << QSize(1024, 1820) << 2.0 << true << true;
        QTest::newRow("companions not counted at 1x") << QSize(64, 32) << 1.0 << true << false;
    }
    void pictureBudget()
    {
        QFETCH(QSize, buttonSize);
        QFETCH(qreal, ratio);
        QFETCH(bool, companions);
        QFETCH(bool, tooLarge);
        writeFile(QStringLiteral("back.bmp"), test::solidBmp(kBackSize, kBackColour));
        writeFile(QStringLiteral("back.msk"), encodeMaskData(cornersCut(kBackSize)));
        QByteArray description = "[fMain]\r\nBackground=back.bmp\r\nBackground Mask=back.msk\r\n";
        for (int i = 0; i < 9; ++i) {
            const QByteArray name = "button" + QByteArray::number(i);
            // Only a header is written, so a picture can claim 8192 x 8192 while its file stays
            // tiny. Rows without a fault also show that the check does not need the pixels.
            writeFile(QString::fromLatin1(name + ".bmp"), test::bitmapHeaderOnly(buttonSize));
            if (companions)
                writeFile(QString::fromLatin1(name + "@2x.bmp"),
                          test::bitmapHeaderOnly(buttonSize * 2));
            description +=
                "bButton" + QByteArray::number(i) + ".Button_Default=" + name + ".bmp\r\n";
        }
        // Named twice in one section, a picture is decoded once.
        description += "bExtra.Button_Default=button0.bmp\r\n";
        writeSkin(description);
        test::RecordedErrors errors;
        const std::optional<SkinFault> fault = findSkinFault(skinFile(), ratio);
        if (tooLarge) {
            QVERIFY(fault.has_value());
            QCOMPARE(fault->kind, SkinFault::Kind::TooLarge);
            // The total is what breaks the limit, so the fault names the description and not one
            // of the pictures.
            QCOMPARE(fault->file, skinFile());
        } else {
            QVERIFY2(!fault, fault ? qPrintable(fault->file) : "");
        }
        QCOMPARE(errors.messages(), QStringList());
    }

    // The budget counts what the windows hold: each window decodes its own pictures.
    void pictureBytesCountEachWindowsPictures()
    {
        writeFile(QStringLiteral("a.bmp"), test::bitmapHeaderOnly({100, 10}));
        writeFile(QStringLiteral("b.jpg"), test::encodeJpeg(test::colourQuarters(20, 10)));
        // In the first section a.bmp is named twice but counts once, and clBlack is no picture.
        // The second section counts a.bmp again because it belongs to another window, while
        // gone.bmp adds nothing.
        writeSkin("[fMain]\r\nBackground=a.bmp\r\nx=a.bmp\r\ny=b.jpg\r\nz=clBlack\r\n"
                  "[fOptions]\r\nBackground=a.bmp\r\nw=gone.bmp\r\n");
        const ProfileFile description(skinFile());
        // Four bytes a pixel: 100 x 10 and 20 x 10 for the first window and 100 x 10 for the
        // second make 2200 pixels, or 8800 bytes.
        QCOMPARE(skinPictureBytes(description, skinFile(), 1), qint64(4 * (1000 + 200 + 1000)));
    }

    void jpegBackgroundLeavesThePictureEmpty()
    {
        applyGoodSkin();
        writeFile(QStringLiteral("back.jpg"), test::encodeJpeg(test::colourQuarters(300, 220)));
        writeSkin("[fMain]\nBackground=back.jpg\nBackground Mask=back.msk\n");
        LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm);
        // Loading does not throw here, but the earlier background is gone. The window keeps 200 x
        // 150 because an empty picture has no size to give, though the JPEG is 300 x 220.
        QVERIFY(m_window->PlasmaForm->picture().isNull());
        QCOMPARE(m_window->size(), kBackSize);
    }

    void maskAnnouncingFourBillionRectanglesFormsNoRegion()
    {
        applyGoodSkin();
        MaskData one;
        one.bounds = {0, 0, 10, 10};
        one.rects = {{0, 0, 10, 10}};
        QByteArray bytes = encodeMaskData(one);
        // The four bytes at offset 8 hold the number of rectangles, which becomes 4,294,967,295
        // while the data still holds one. The replacement has the same length, so nothing after it
        // shifts.
        bytes.replace(8, 4, QByteArray(4, '\xff'));
        writeFile(QStringLiteral("huge.msk"), bytes);
        writeFile(QStringLiteral("other.bmp"), test::solidBmp({220, 160}, Qt::white));
        writeSkin("[fMain]\nBackground=other.bmp\nBackground Mask=huge.msk\n");
        LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm);
        // Unlike a missing mask, this one does not stop the skin: the window loses its outline,
        // and the new background still gives it 220 x 160.
        QVERIFY(m_window->mask().isEmpty());
        QVERIFY(!m_window->PlasmaForm->Mask().hasRegion());
        QCOMPARE(m_window->size(), QSize(220, 160));
    }

    void backgroundNamingTheDescriptionFileFails()
    {
        applyGoodSkin();
        // The named file exists but is text, so finding it is not enough. The mask is the good
        // one, which leaves the background as the only cause of the error.
        writeSkin("[fMain]\nBackground=skin.ini\nBackground Mask=back.msk\n");
        const QString error = test::errorMessageOf(
            [this] { LoadSkinOutlineAndBackground(section(), m_window->PlasmaForm); });
        QVERIFY2(error.contains(u"skin.ini"), qPrintable(error));
        // Here the earlier background stays, in contrast to the JPEG case, where the picture ends
        // up empty without an error.
        QCOMPARE(m_window->size(), kBackSize);
        QCOMPARE(m_window->PlasmaForm->picture().pixelColor(5, 5), kBackColour);
    }

    // Buttons of one group show one decoded copy of each picture; the next skin operation
    // reads the files afresh.
    void onePictureFileIsDecodedOncePerSkinOperation()
    {
        writeFile(QStringLiteral("big.bmp"), test::solidBmp(kBigSize, kBigColour));
        writeSkin("[fMain]\nBig Buttons.Button_Default=big.bmp\n"
                  "Big Buttons.Button_Down=big.bmp\n");
        {
            // One section object serves both buttons, and it is what holds the decoded pictures; a
            // second object would read the file again.
            const SkinSection skin = section();
            LoadButtonPictures(skin, m_window->bStart, QStringLiteral("Big Buttons"));
            LoadButtonPictures(skin, m_window->letter, QStringLiteral("Big Buttons"));
        }
        const TButton3D &a = *m_window->bStart;
        const TButton3D &b = *m_window->letter;
        // Equal cache keys mean that the images share the same pixel data, which is stricter than
        // equal contents: two separate decodings of one file would look alike but have different
        // keys.
        QCOMPARE(b.Button_Default().cacheKey(), a.Button_Default().cacheKey());
        QCOMPARE(a.Button_Down().cacheKey(), a.Button_Default().cacheKey());
        QCOMPARE(b.size(), kBigSize);

        writeFile(QStringLiteral("big.bmp"), test::solidBmp(kBigSize, Qt::green));
        // A new section object must not see the earlier decoding, so this button turns green. The
        // other button still holds its own reference to the old image and keeps the first colour.
        LoadButtonPictures(section(), m_window->letter, QStringLiteral("Big Buttons"));
        QCOMPARE(b.Button_Default().pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(a.Button_Default().pixelColor(1, 1), kBigColour);
    }

    void reapplyingTheSameSkinChangesNothing()
    {
        writeFile(QStringLiteral("back.bmp"), test::solidBmp(kBackSize, kBackColour));
        writeFile(QStringLiteral("back.msk"), encodeMaskData(cornersCut(kBackSize)));
        writeFile(QStringLiteral("big.bmp"), test::solidBmp(kBigSize, kBigColour));
        writeFile(QStringLiteral("label.bmp"), test::solidBmp({120, 33}, Qt::magenta));
        writeSkin("[fMain]\nBackground=back.bmp\nBackground Mask=back.msk\n"
                  "Big Buttons.Button_Default=big.bmp\nLabels.Bitmap=label.bmp\n"
                  "bStart.Left=30\nbStart.Top=90\npbCaption.Width=180\n");
        // One whole skin operation: the layout places the controls, then outline, button and panel
        // pictures are loaded through a single section object.
        const auto apply = [this] {
            ApplySkinLayout(m_window.get(), skinFile());
            const SkinSection skin = section();
            LoadSkinOutlineAndBackground(skin, m_window->PlasmaForm);
            LoadButtonPictures(skin, m_window->bStart, QStringLiteral("Big Buttons"));
            LoadPanelPicture(skin, m_window->LabelScore, QStringLiteral("Labels"));
        };
        // The state after the first pass is the reference for the second. The copies are compared
        // by content, so pictures decoded afresh still count as equal.
        apply();
        const QList<QRect> geometries = m_window->geometries();
        const QRegion mask = m_window->mask();
        const QImage background = m_window->PlasmaForm->picture();
        const QImage button = m_window->bStart->Button_Default();
        const QImage panel = m_window->LabelScore->Picture();
        // Position and size have different sources: (30, 90) comes from the layout keys and 141 x
        // 47 from the picture loaded after it.
        QCOMPARE(m_window->bStart->geometry(), QRect(QPoint(30, 90), kBigSize));

        // The second pass starts from a window that is already skinned. Coordinates and sizes are
        // absolute, so nothing may shift or grow when the same values are set again.
        apply();
        QCOMPARE(m_window->geometries(), geometries);
        QCOMPARE(m_window->size(), kBackSize);
        QCOMPARE(m_window->mask(), mask);
        QCOMPARE(m_window->PlasmaForm->picture(), background);
        QCOMPARE(m_window->bStart->Button_Default(), button);
        QCOMPARE(m_window->LabelScore->Picture(), panel);
    }
};

// Supplies main() with an application object, which must exist before the fixture creates its
// first widget.
QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
