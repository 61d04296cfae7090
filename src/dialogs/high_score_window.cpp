#include "dialogs/high_score_window.h"

#include "controls/button3d.h"
#include "controls/fitted_text.h"
#include "controls/highscore3d.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/plasma_form.h"
#include "controls/spoken_text.h"
#include "controls/window_move.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/difficulty_line.h"
#include "dialogs/message_boxes.h"
#include "localisation/skin.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/profile_file.h"
#include "platform/tag.h"

#include <QLabel>
#include <QPainter>

#include <utility>

namespace vorpex {

namespace {

constexpr int kClosed = 1;
constexpr int kGradeItemHeight = 16;

} // namespace

TfHighScore::TfHighScore(const QString &skinFile, QWidget *parent)
    : SkinnedDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setSkinInForce(skinFile);
    setObjectName(QStringLiteral("fHighScore"));
    setFont(designFont(11));
    setFixedSize(kSize);

    // Back to front.
    pfHighscore = addComponent(new TPlasmaForm(this), QStringLiteral("pfHighscore"));
    pfHighscore->setMoveable(false);
    lCaption = addComponent(new QLabel(this), QStringLiteral("lCaption"));
    lCaption->setFont(designFont(11, true));
    lCaption->setTextFormat(Qt::PlainText);
    lCaption->setText(QStringLiteral("Highscore - FREE Vorpex"));
    lCaption->adjustSize();
    lCaption->move(16, 2);
    setWindowTitle(lCaption->text());
    PaintBox1 = addComponent(new TPaintBox(this), QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(2, 0, 447, 17);
    bClose = addComponent(new TButton3D(this), QStringLiteral("bClose"));
    setTag(bClose, 1);
    bClose->setFont(designFont(11, true));
    bClose->setText(QStringLiteral("Close"));
    bClose->setGeometry(155, 392, 141, 47);
    bClose->setDefault(true);
    HighScore3D = addComponent(new THighScore3D(this), QStringLiteral("HighScore3D"));
    HighScore3D->setFont(designFont(11, true));
    HighScore3D->setGeometry(16, 32, 417, 300);
    HighScore3D->setCols_Width(QStringLiteral("29|240|63|90|"));
    HighScore3D->setItems_Top(30);
    HighScore3D->setTable_Caption(QStringLiteral("HighScore"));
    HighScore3D->setTable_Caption_Height(23);
    cbDifficulty = addComponent(new OwnerDrawComboBox(this), QStringLiteral("cbDifficulty"));
    cbDifficulty->setGeometry(16, 352, 417, 22);
    cbDifficulty->setItemHeight(kGradeItemHeight);
    cbDifficulty->setDrawItem(
        [this](QPainter &painter, int index, const QRect &rect, bool focused) {
            cbDifficultyDrawItem(painter, index, rect, focused);
        });
    cbDifficulty->setItemToolTip([this](int index, const QRect &rect) {
        return elidedTextsToolTip(difficultyLineTexts(index, rect, false));
    });

    connect(bClose, &QPushButton::clicked, this, [this] { guarded([this] { bCloseClick(); }); });
    connect(PaintBox1, &TPaintBox::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                guarded([&] { PaintBox1MouseDown(b, m, p); });
            });
    // Only the player's choice counts as a change, not the selection the showing makes.
    connect(cbDifficulty, &QComboBox::activated, this,
            [this] { guarded([this] { cbDifficultyChange(); }); });

    FormCreate();
}

TfHighScore::~TfHighScore()
{
    guarded([this] { FormDestroy(); });
}

void TfHighScore::FormCreate()
{
    // The pictures are decoded when the window first shows: a player who never opens the
    // lists never pays for them, and the start stays quick.
    m_table.load();
}

void TfHighScore::FormDestroy()
{
    m_table.saveAll();
}

QString TfHighScore::buttonGroup(const TButton3D &button) const
{
    return dialogButtonGroup(tagOf(&button));
}

void TfHighScore::skinLoaded(const SkinSection *)
{
    cbDifficulty->setListColours(listColoursOver(pfHighscore->picture(), cbDifficulty->geometry()));
}

void TfHighScore::FormShow()
{
    const HighScoreTexts texts =
        HighScoreTexts::read(ProfileFile::readOnce(m_languageFile), lCaption->text());
    lCaption->setText(texts.Caption);
    lCaption->adjustSize();
    setWindowTitle(lCaption->text());
    bClose->setText(texts.Close);
    cbDifficulty->clear();
    cbDifficulty->addItems(texts.Grades);
    m_table.setCaptions(texts.ListFor, texts.Grades);

    // A reader hears each line of the grade list as it is drawn: the grade and its best entry.
    cbDifficulty->setAccessibleName(texts.ListFor);
    for (int g = 0; g < cbDifficulty->count(); ++g) {
        const QStringList entries = g < kGradeCount ? m_table.entries(g) : QStringList();
        QString line = cbDifficulty->itemText(g);
        if (!entries.isEmpty())
            line += QStringLiteral(", ") + spokenHighScoreRow(1, entries.first(), spokenWords());
        cbDifficulty->setItemData(g, line, Qt::AccessibleTextRole);
    }

    const int grade = m_grade;
    cbDifficulty->setCurrentIndex(grade);
    showGrade(grade);
}

void TfHighScore::showGrade(int grade)
{
    HighScore3D->setItems(m_table.entries(grade));
    HighScore3D->setTable_Caption(m_table.caption(grade));
}

void TfHighScore::cbDifficultyChange()
{
    const int grade = cbDifficulty->currentIndex();
    if (grade >= 0)
        showGrade(grade);
}

void TfHighScore::cbDifficultyDrawItem(QPainter &painter, int index, const QRect &rect,
                                       bool focused)
{
    const ListColours &colours = cbDifficulty->listColours();
    painter.fillRect(rect, colours.base);
    painter.setPen(index == m_grade ? colours.text : colours.dimmed);
    for (const FittedText &t : difficultyLineTexts(index, rect, focused))
        drawFittedText(painter, t);
    if (focused) {
        painter.setPen(QPen(colours.text, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

QList<FittedText> TfHighScore::difficultyLineTexts(int index, const QRect &rect, bool focused) const
{
    QFont font = cbDifficulty->font();
    font.setUnderline(focused);
    const QStringList entries =
        index >= 0 && index < kGradeCount ? m_table.entries(index) : QStringList();
    return difficultyLineFittedTexts(rect, cbDifficulty->itemText(index), entries, font);
}

void TfHighScore::bCloseClick()
{
    done(kClosed);
}

void TfHighScore::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    beginWindowMove(PaintBox1, this, pos);
}

bool TfHighScore::CheckHighScore(int grade, const GameResult &result, const QString &capTop10,
                                 const QString &msgEnterName)
{
    bool named = false;
    const auto askName = [&] {
        const QString name = givenBoxes(m_boxes).ShowInputBox(capTop10, msgEnterName, QString());
        named = !isBlankName(name);
        return name;
    };
    try {
        return checkHighScore(m_table, grade, result, askName);
    } catch (const Error &e) {
        // Once a name was given only the grade's file can fail: the entry is in the list
        // already and is written with the others at exit.
        reportError(e.message());
        return named;
    }
}

} // namespace vorpex
