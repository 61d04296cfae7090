#include "dialogs/splash.h"

#include "controls/builtin_masks.h"
#include "controls/button3d.h"
#include "controls/fitted_text.h"
#include "controls/label.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/picture_loader.h"
#include "platform/profile_file.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>

// The pictures live in a static library, where the linker drops a resource nothing refers to;
// registering it by name must happen outside any namespace.
static void registerAboutPictures()
{
    Q_INIT_RESOURCE(about);
}

namespace vorpex {

namespace {
const QString kMakerMail = QStringLiteral("team@vorpex.example");
const QString kHomepage = QStringLiteral("https://vorpex.example");
const QString kTitle = QStringLiteral("Vorpex v2.0");

constexpr int kOkTop = 232;
constexpr QSize kOkSize{141, 47};

void openWithSystem(const QUrl &link)
{
    QDesktopServices::openUrl(link);
}

void placeLabel(QLabel *label, const QRect &geometry, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setFont(designFont(13, true));
    label->setGeometry(geometry);
    label->setMinimumWidth(geometry.width());
    label->setText(text);
    // The panel's picture shows through.
    label->setAutoFillBackground(false);
}

void makeLink(QLabel *label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    // Reachable with Tab after the OK button, which keeps Enter.
    label->setFocusPolicy(Qt::TabFocus);
}
} // namespace

QIcon programIcon()
{
    registerAboutPictures();
    // Square, premultiplied ARGB pixels as little-endian words: nothing to decode at start.
    QFile file(QStringLiteral(":/about/icon.argb"));
    if (!file.open(QIODevice::ReadOnly))
        return QIcon();
    const QByteArray pixels = file.readAll();
    const int side = int(std::lround(std::sqrt(double(pixels.size() / 4))));
    if (side == 0 || qsizetype(side) * side * 4 != pixels.size())
        return QIcon();
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    const auto *words = reinterpret_cast<const uchar *>(pixels.constData());
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qFromLittleEndian<quint32>(words + 4 * (qsizetype(y) * side + x));
    }
    return QIcon(QPixmap::fromImage(icon));
}

TfSplash::TfSplash(QWidget *parent)
    : ShownDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), m_openLink(openWithSystem)
{
    registerAboutPictures();
    setObjectName(QStringLiteral("fSplash"));
    // The caption strip shows the version; the title names the game once.
    setWindowTitle(m_texts.Caption);
    setFont(designFont(11));
    setFixedSize(kSize);

    PlasmaForm = addComponent(new TPlasmaForm(this), QStringLiteral("PlasmaForm"));
    PlasmaForm->setMoveable(false);
    lCaption = addComponent(new QLabel(this), QStringLiteral("lCaption"));
    placeLabel(lCaption, QRect(15, 1, 179, 16), kTitle);
    pInfo = addComponent(new TPanel3D(this), QStringLiteral("pInfo"));
    pInfo->setGeometry(16, 120, 353, 113);
    Label4 = addComponent(new QLabel(pInfo), QStringLiteral("Label4"));
    placeLabel(Label4, QRect(16, 17, 88, 16), m_texts.MadeBy);
    Label6 = addComponent(new TLabel(pInfo), QStringLiteral("Label6"));
    placeLabel(Label6, QRect(114, 17, 115, 16), m_texts.Maker);
    makeLink(Label6);
    Label5 = addComponent(new QLabel(pInfo), QStringLiteral("Label5"));
    placeLabel(Label5, QRect(16, 33, 73, 16), m_texts.Homepage);
    lURL = addComponent(new TLabel(pInfo), QStringLiteral("lURL"));
    placeLabel(lURL, QRect(24, 49, 319, 16), kHomepage);
    makeLink(lURL);
    bOK = addComponent(new TButton3D(this), QStringLiteral("bOK"));
    bOK->setGeometry(QRect(QPoint((kSize.width() - kOkSize.width()) / 2, kOkTop), kOkSize));
    bOK->setDefault(true);

    setTabOrder(bOK, Label6);
    setTabOrder(Label6, lURL);

    connect(bOK, &QPushButton::clicked, this, [this] { guarded([this] { bOKClick(); }); });
    connect(lURL, &TLabel::clicked, this, [this] { guarded([this] { lURLClick(); }); });
    connect(Label6, &TLabel::clicked, this, [this] { guarded([this] { Label6Click(); }); });

    // The outline is read in the stored form a window definition keeps it in, then applied
    // as at the end of loading.
    QBuffer stored;
    stored.setData(storedMaskData(splashMask()));
    stored.open(QIODevice::ReadOnly);
    PlasmaForm->Mask().ReadMaskData(stored);
    PlasmaForm->Loaded();
}

TfSplash::~TfSplash() = default;

void TfSplash::setLinkOpener(LinkOpener opener)
{
    m_openLink = opener ? std::move(opener) : LinkOpener(openWithSystem);
}

void TfSplash::setLanguageFile(const QString &languageFile)
{
    m_texts = AboutTexts::read(ProfileFile::readOnce(languageFile));
    setWindowTitle(m_texts.Caption);
    Label4->setText(m_texts.MadeBy);
    Label6->setText(m_texts.Maker);
    Label5->setText(m_texts.Homepage);
    // A label grows with a longer text, as the labels of the other windows do.
    for (QLabel *l : {Label4, static_cast<QLabel *>(Label6), Label5})
        fitLabelWidth(l);
    bOK->setText(m_texts.OK);
}

void TfSplash::FormShow()
{
    bOK->move((width() - bOK->width()) / 2, bOK->y());
    bOK->setText(m_texts.OK);
    pInfo->show();
    bOK->setFocus();
}

void TfSplash::bOKClick()
{
    accept();
}

void TfSplash::lURLClick()
{
    openLink(QUrl(lURL->text()));
}

void TfSplash::Label6Click()
{
    openLink(QUrl(u"mailto:" + kMakerMail));
}

void TfSplash::openLink(const QUrl &link)
{
    m_openLink(link);
}

void TfSplash::loadPictures()
{
    // A damaged build leaves the window plain but usable; the report says what is missing.
    guarded([this] {
        const auto picture = [this](const QString &file) {
            return loadPicture(file, {}, devicePixelRatioF());
        };
        PlasmaForm->LoadPictureFromFile(QStringLiteral(":/about/background.bmp"));
        pInfo->setPicture(picture(QStringLiteral(":/about/info.jpg")));
        bOK->setButton_Default(picture(QStringLiteral(":/about/ok_default.jpg")));
        bOK->setButton_Selected(picture(QStringLiteral(":/about/ok_selected.jpg")));
        bOK->setButton_Down(picture(QStringLiteral(":/about/ok_down.jpg")));
    });
}

void TfSplash::readyForShowing()
{
    if (!std::exchange(m_picturesLoaded, true))
        loadPictures();
}

void TfSplash::keyPressEvent(QKeyEvent *event)
{
    // Only the OK button closes the window; Escape is not a way out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vorpex
