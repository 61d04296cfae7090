#include "dialogs/msg_box.h"

#include "controls/accessibility.h"
#include "controls/button3d.h"
#include "controls/fitted_text.h"
#include "controls/gauge3d.h"
#include "controls/image.h"
#include "controls/paint_box.h"
#include "controls/plasma_form.h"
#include "controls/window_behaviour.h"
#include "controls/window_move.h"
#include "localisation/skin.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/profile_file.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace vorpex {

namespace {
// The box's closing codes: 1 accepted, 2 cancelled or closed, 3 confirmed.
constexpr int kAccepted = 1;
constexpr int kCancelled = 2;
constexpr int kConfirmed = 3;

constexpr int kButton1Left = 32;
constexpr int kButton2Left = 168;
constexpr int kTextTop = 39;
constexpr int kPromptTop = 31;
} // namespace

TfMsgBox::TfMsgBox(const QString &skinFile, QWidget *parent)
    : SkinnedDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setSkinInForce(skinFile);
    setObjectName(QStringLiteral("fMsgBox"));
    setWindowTitle(QStringLiteral("fMsgBox"));
    setFont(designFont(11));
    setFixedSize(kSize);

    // Back to front: the gauge lies under the message, so the text is drawn over it.
    PlasmaForm1 = addComponent(new TPlasmaForm(this), QStringLiteral("PlasmaForm1"));
    PlasmaForm1->setMoveable(false);
    Gauge3D = addComponent(new TGauge3D(this), QStringLiteral("Gauge3D"));
    Gauge3D->setGeometry(9, 37, 270, 35);
    Gauge3D->hide();
    PaintBox1 = addComponent(new TPaintBox(this), QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, 294, 21);
    lCaption = addComponent(new QLabel(this), QStringLiteral("lCaption"));
    lCaption->setFont(designFont(11, true));
    lCaption->setTextFormat(Qt::PlainText);
    lCaption->move(16, 4);
    lText = addComponent(new QLabel(this), QStringLiteral("lText"));
    lText->setTextFormat(Qt::PlainText);
    lText->setGeometry(12, kTextTop, 265, 34);
    lText->setAlignment(Qt::AlignCenter);
    lText->setWordWrap(false);
    Image = addComponent(new TImage(this), QStringLiteral("Image"));
    Image->setGeometry(16, 32, 40, 40);
    Image->hide();
    Button1 = addComponent(new TButton3D(this), QStringLiteral("Button1"));
    Button1->setFont(designFont(11, true));
    Button1->setGeometry(kButton1Left, 80, 96, 38);
    Button1->setDefault(true);
    Button2 = addComponent(new TButton3D(this), QStringLiteral("Button2"));
    Button2->setFont(designFont(11, true));
    Button2->setGeometry(kButton2Left, 79, 96, 38);
    Button2->setCancel(true);
    eText = addComponent(new QLineEdit(this), QStringLiteral("eText"));
    eText->setGeometry(16, 48, 257, 21);
    eText->hide();

    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    connect(PaintBox1, &TPaintBox::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                guarded([&] { PaintBox1MouseDown(b, m, p); });
            });

    FormCreate();
}

TfMsgBox::~TfMsgBox() = default;

void TfMsgBox::FormCreate()
{
    // The pictures are decoded when the box first shows, which keeps the start quick.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TfMsgBox::buttonGroup(const TButton3D &) const
{
    return QStringLiteral("System Button");
}

void TfMsgBox::setLanguageFile(const QString &languageFile)
{
    m_buttons = MsgBoxButtonTexts::read(ProfileFile::readOnce(languageFile));
}

void TfMsgBox::setTexts(const QString &caption, const QString &text, int textTop,
                        Qt::Alignment align)
{
    // The platform adds the game's name to a title that does not end with it; a caption that
    // names the game elsewhere ("Vorpex v2.0") would name it twice, so the text titles the box.
    // One that ends with it ("Quit Vorpex") stands as it is.
    const QString game = QGuiApplication::applicationDisplayName();
    const bool namesGameInside =
        !game.isEmpty() && caption.contains(game) && !caption.endsWith(game);
    setWindowTitle(namesGameInside ? text : caption);
    lCaption->setText(caption);
    lCaption->adjustSize();
    m_message = text;
    lText->move(lText->x(), textTop);
    lText->setAlignment(align);
    const WrappedText lines = messageLines(text);
    lText->setText(lines.text());
    lText->setToolTip(lines.whole ? QString() : text);
    // A reader names the box by its title and reads the message with it; the prompt of the
    // input box names its field.
    setAccessibleDescription(text);
    eText->setAccessibleName(text);
}

WrappedText TfMsgBox::messageLines(const QString &text) const
{
    // The prompt of the input box ends where the edit field begins.
    QSize room = lText->size();
    if (!eText->isHidden())
        room.setHeight(std::min(room.height(), eText->y() - lText->y()));
    return wrapToBox(text, lText->font(), room);
}

void TfMsgBox::centreButton1()
{
    Button1->move(width() / 2 - Button1->width() / 2, Button1->y());
}

void TfMsgBox::FormShow()
{
    // A skin that failed was reported, and the box still lays out its buttons: a question
    // must never lose its "No".
    Image->hide();
    switch (mode) {
    case MsgYesNo:
        Button1->move(kButton1Left, Button1->y());
        Button1->setText(m_buttons.Yes);
        Button1->show();
        Button1->setFocus();
        Button2->move(kButton2Left, Button2->y());
        Button2->setText(m_buttons.No);
        Button2->show();
        break;
    case MsgInput:
        Button1->move(kButton1Left, Button1->y());
        Button1->setText(m_buttons.OK);
        Button1->show();
        if (eText->isVisibleTo(this))
            eText->setFocus();
        else
            Button1->setFocus();
        Button2->move(kButton2Left, Button2->y());
        Button2->setText(m_buttons.Cancel);
        Button2->show();
        break;
    case MsgWonNotice:
    case MsgLostNotice:
        // A skin without a loadable smiley shows the notice without one.
        try {
            LoadSkinImage(Image, skinFile(),
                          mode == MsgWonNotice ? QStringLiteral("Smiley 1")
                                               : QStringLiteral("Smiley 2"));
            Image->show();
        } catch (const Error &) {
            Image->setPicture(QImage());
        }
        [[fallthrough]];
    case MsgNotice:
        centreButton1();
        Button1->setText(m_buttons.OK);
        Button1->show();
        Button1->setFocus();
        Button2->hide();
        break;
    case MsgProgress:
        Button1->hide();
        Button2->setText(m_buttons.Cancel);
        Button2->show();
        Button2->setFocus();
        break;
    default:
        break;
    }
    if (mode == MsgNotice || mode == MsgWonNotice || mode == MsgLostNotice)
        announceAlert(this);
}

void TfMsgBox::FormHide()
{
    Gauge3D->hide();
}

void TfMsgBox::Button1Click()
{
    Gauge3D->hide();
    switch (mode) {
    case MsgYesNo:
    case MsgWonNotice:
    case MsgLostNotice:
        done(kAccepted);
        break;
    case MsgInput:
    case MsgNotice:
        done(kConfirmed);
        break;
    default:
        break;
    }
}

void TfMsgBox::Button2Click()
{
    Gauge3D->hide();
    closeBox();
}

void TfMsgBox::closeBox()
{
    // A modal showing ends with the code of every other way of closing; the progress display
    // is simply hidden, which its caller sees as a cancel.
    if (mode == MsgProgress)
        hide();
    else
        done(kCancelled);
}

void TfMsgBox::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    beginWindowMove(PaintBox1, this, pos);
}

void TfMsgBox::hideEvent(QHideEvent *event)
{
    FormHide();
    QDialog::hideEvent(event);
}

void TfMsgBox::keyPressEvent(QKeyEvent *event)
{
    // Escape works only through the visible second button, never by itself.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfMsgBox::closeEvent(QCloseEvent *event)
{
    Gauge3D->hide();
    if (mode == MsgProgress || !isModal()) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    done(kCancelled);
}

void TfMsgBox::keepNoticeClearOf(const QRect &window, const QRect &area)
{
    m_noticeClearOf = std::make_pair(window, area);
}

MessageBoxes &givenBoxes(MessageBoxes *boxes)
{
    if (!boxes)
        fail(QStringLiteral("The message box is not there yet."));
    return *boxes;
}

void TfMsgBox::prepareShowing()
{
    takePendingSkin();
}

int TfMsgBox::showModally()
{
    // A progress display still open would be cancelled by the question; it is closed first.
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

int TfMsgBox::ShowMsgBox(const QString &caption, const QString &text, int boxMode, bool movable)
{
    prepareShowing();
    eText->hide();
    mode = boxMode;
    setTexts(caption, text, kTextTop, Qt::AlignCenter);
    PaintBox1->setEnabled(movable);
    // A won or lost notice stands aside for a moment; the other boxes keep their place.
    const auto clearOf = std::exchange(m_noticeClearOf, std::nullopt);
    const bool aside = clearOf && (boxMode == MsgWonNotice || boxMode == MsgLostNotice);
    const bool wasPlaced = placement().placed();
    const QPoint before = pos();
    if (aside) {
        const QScreen *screen = QGuiApplication::screenAt(clearOf->first.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            move(clearPlace(size(), screen->availableGeometry(), clearOf->first,
                            clearOf->second));
            placement().setPlaced(true);
        }
    }
    const int shown = showModally();
    if (aside) {
        if (wasPlaced)
            move(before);
        placement().setPlaced(wasPlaced);
    }
    switch (shown) {
    case kAccepted:
        return ChoiceYesOk;
    case kConfirmed:
        return ChoiceOkInput;
    default:
        return ChoiceNoCancel;
    }
}

QString TfMsgBox::ShowInputBox(const QString &caption, const QString &prompt,
                               const QString &defaultText, const QString &offeredText)
{
    prepareShowing();
    QString result = defaultText;
    eText->show();
    eText->setText(offeredText.isEmpty() ? defaultText : offeredText);
    // Typing replaces an offered name at once.
    if (!offeredText.isEmpty())
        eText->selectAll();
    mode = MsgInput;
    // The prompt sits on the top line of its label, above the edit field.
    setTexts(caption, prompt, kPromptTop, Qt::AlignLeft | Qt::AlignTop);
    PaintBox1->setEnabled(true);
    if (showModally() == kConfirmed)
        result = eText->text();
    eText->hide();
    return result;
}

void TfMsgBox::ShowProgressBox(const QString &caption, const QString &text, int maximum,
                               bool movable)
{
    prepareShowing();
    eText->hide();
    // A maximum the gauge refuses must leave the gauge out of the next showing.
    Gauge3D->setMaxValue(maximum);
    Gauge3D->setValue(0);
    Gauge3D->show();
    Gauge3D->move((width() - Gauge3D->width()) / 2, Gauge3D->y());
    mode = MsgProgress;
    setTexts(caption, text, kTextTop, Qt::AlignCenter);
    PaintBox1->setEnabled(movable);
    // The rest of the program waits for the load; only the box's own Cancel takes input.
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    show();
    QCoreApplication::processEvents();
}

void TfMsgBox::SetProgress(int value)
{
    prepareShowing();
    Gauge3D->setValue(value);
    if (Gauge3D->Percentage() == 100) {
        Gauge3D->hide();
        hide();
    }
}

bool TfMsgBox::isProgressBoxShown() const
{
    return isVisible() && mode == MsgProgress;
}

void TfMsgBox::hideProgressBox()
{
    if (isProgressBoxShown())
        hide();
}

} // namespace vorpex
