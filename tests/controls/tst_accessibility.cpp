/*
 * Checks what a screen reader learns about the game's controls: role, name, value, state, actions
 * and children, all read through Qt's accessibility nodes. The support is installed once before
 * the first test, and the spoken words go back to their defaults before each test, since one test
 * swaps them for German. A test builds a control, fetches its node with iface() and compares the
 * answers. Tests about announcements also record events, and start recording only when the control
 * has its starting state, so that setting up is not counted.
 */
#include "controls/accessibility.h"
#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/gauge3d.h"
#include "controls/highscore3d.h"
#include "controls/label.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/spoken_text.h"
#include "controls/word_label.h"
#include "support/accessible_tree.h"

#include <QAbstractItemView>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::AccessibleEvents;

namespace {
// Shown when the event recorder hears nothing. Without this check the event counts further down
// would fail and seem to blame the control.
const char kNoBus[] = "Qt hands no accessibility events on: run in screen_reader_session.sh";

// Qt caches one node for an object and owns it, so the tests never delete it and get the same node
// when they ask again. It must not be used once the object is gone.
QAccessibleInterface *iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}
} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to run before the first node is asked for: Qt keeps the node it first made for an
    // object, so one made earlier would stay the plain Qt one.
    void initTestCase() { installAccessibility(); }
    // The spoken words are shared by the whole program. Without this reset the German word set in
    // wordLabelSpellsTheWord would leak into tests that run after it.
    void init() { setSpokenWords(SpokenWords()); }

    // The access key is split from the caption: "&A" gives the name "A" and the accelerator Alt+A,
    // in the platform's own spelling. A caption without an ampersand has an empty accelerator.
    void pictureButtonReadsLikeAPushButton()
    {
        QWidget window;
        auto *letter = new TButton3D(u"&A"_s, &window);
        auto *command = new TButton3D(u"Next Word"_s, &window);
        command->setDefault(true);
        QSignalSpy clicked(letter, &QPushButton::clicked);
        window.show();
        QAccessibleInterface *a = iface(letter);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), u"A"_s);
        QCOMPARE(a->text(QAccessible::Accelerator),
                 QKeySequence(u"Alt+A"_s).toString(QKeySequence::NativeText));
        QCOMPARE(a->actionInterface()
                     ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                     .value(0),
                 QKeySequence(u"Alt+A"_s).toString(QKeySequence::NativeText));
        // The count is read with no waiting, so the press must have clicked by the time doAction
        // returns.
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        QVERIFY(iface(command)->state().defaultButton);
        QVERIFY(iface(command)->text(QAccessible::Accelerator).isEmpty());
        QCOMPARE(iface(command)->text(QAccessible::Name), u"Next Word"_s);

        // A reader may still hold the press action from before, so it is not enough that the
        // action leaves the list: carrying it out on the disabled button must do nothing, and the
        // count stays at 1.
        letter->setEnabled(false);
        QVERIFY(a->state().disabled);
        QVERIFY(!a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
    }

    // The heading is the panel's accessible name and the caption its shown text; the node's name
    // joins them with a blank. A counter such as "1/2" is spoken as "1 of 2". With no heading the
    // name is the caption alone, without a leading blank.
    void panelReadsItsHeadingAndCaption_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("score") << u"Your Score:"_s << u"30"_s << u"Your Score: 30"_s;
        QTest::newRow("counters spoken") << u"Words won:"_s << u"1/2"_s << u"Words won: 1 of 2"_s;
        QTest::newRow("no heading") << QString() << u"0"_s << u"0"_s;
    }
    void panelReadsItsHeadingAndCaption()
    {
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QWidget window;
        auto *panel = new TPanel3D(&window);
        panel->setAccessibleName(heading);
        panel->setCaption(caption);
        QCOMPARE(iface(panel)->role(), QAccessible::StaticText);
        QCOMPARE(iface(panel)->text(QAccessible::Name), name);
    }

    // One child widget is enough to turn the role from StaticText, which a childless panel has,
    // into Pane.
    void panelWithControlsIsAPane()
    {
        TPanel3D panel;
        new QWidget(&panel);
        QCOMPARE(iface(&panel)->role(), QAccessible::Pane);
    }

    // Setting "10" twice must announce once: a caption that stays the same is no news to the
    // listener.
    void newCaptionIsAnnounced()
    {
        TPanel3D panel;
        panel.setCaption(u"0"_s);
        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        panel.setCaption(u"10"_s);
        panel.setCaption(u"10"_s);
        const auto changes = events.of(&panel, QAccessible::NameChanged);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().name, u"10"_s);
    }

    // The number and the text differ on purpose: 50 of 200 reads as "25%", while the value
    // interface and the change event carry the plain 50.
    void gaugeIsAProgressBar()
    {
        TGauge3D gauge;
        gauge.setMaxValue(200);
        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        gauge.setValue(50);
        QAccessibleInterface *bar = iface(&gauge);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QAccessibleValueInterface *value = bar->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 50);
        QCOMPARE(value->maximumValue().toInt(), 200);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(bar->text(QAccessible::Value), u"25%"_s);
        const auto changes = events.of(&gauge, QAccessible::ValueChanged);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().value, u"50"_s);
    }

    // A row "Ann|1/5|20|" is spoken with its place in front. Children count from 0 and places from
    // 1, so child(1) reads "2: Ann, 1 of 5, 20 points".
    void highScoreTableIsReadRowByRow()
    {
        THighScore3D table;
        table.resize(417, 300);
        table.setItems_Top(30);
        table.setTable_Caption(u"Highscore-List for \"Normal\""_s);
        table.setItems({u"Player|3/4|50|"_s, u"Ann|1/5|20|"_s});
        QAccessibleInterface *list = iface(&table);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), u"Highscore-List for \"Normal\""_s);
        QCOMPARE(list->childCount(), 2);
        QAccessibleInterface *second = list->child(1);
        QVERIFY(second);
        QCOMPARE(second->role(), QAccessible::ListItem);
        QCOMPARE(second->text(QAccessible::Name), u"2: Ann, 1 of 5, 20 points"_s);
        QCOMPARE(second->parent(), list);
        QCOMPARE(list->indexOfChild(second), 1);
        // Asking again gives the same node, so a reader can compare the pointers it holds. An
        // index past the last row gives null.
        QCOMPARE(list->child(1), second);
        QVERIFY(!list->child(2));

        // Fewer rows: the rows that went are gone for the reader too.
        table.setItems({u"Zoe|9/9|90|"_s});
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), u"1: Zoe, 9 of 9, 90 points"_s);
        // The node of the removed row is still asked here, so it must outlive its row, answer that
        // it is not valid, and no longer be found in the list.
        QVERIFY(!second->isValid());
        QCOMPARE(list->indexOfChild(second), -1);
    }

    // Node rectangles are in screen coordinates, so the table sits away from the window's corner
    // to catch local ones. The first row starts at the table's own y 30, the value given to
    // setItems_Top.
    void rowsAreWhereTheTableDrawsThem()
    {
        QWidget window;
        auto *table = new THighScore3D(&window);
        table->setGeometry(16, 32, 417, 300);
        table->setItems_Top(30);
        table->setItems({u"A|1/1|10|"_s, u"B|1/1|5|"_s});
        QAccessibleInterface *list = iface(table);
        const QRect first = list->child(0)->rect();
        const QRect second = list->child(1)->rect();
        QCOMPARE(first.top(), table->mapToGlobal(QPoint(0, 30)).y());
        // QRect::bottom() is the last line inside the rectangle, so one more is where the next row
        // starts, with neither gap nor overlap.
        QCOMPARE(second.top(), first.bottom() + 1);
        QCOMPARE(list->childAt(second.center().x(), second.center().y()), list->child(1));
    }

    // The accessible name is what makes this spot a button; unnamedStripIsLeftOut checks the same
    // control without one. Once disabled, a press is ignored and the count stays at 1.
    void namedSpotIsAButtonThatPresses()
    {
        QWidget window;
        TPaintBox &spot = *new TPaintBox(&window);
        spot.setAccessibleName(u"Close"_s);
        window.show();
        QSignalSpy clicked(&spot, &TPaintBox::clicked);
        QAccessibleInterface *button = iface(&spot);
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(!button->state().invisible);
        QVERIFY(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        spot.setEnabled(false);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
    }

    // The strip is visible on the screen, yet its node calls itself invisible and offers no press,
    // so a reader passes over it.
    void unnamedStripIsLeftOut()
    {
        QWidget window;
        TPaintBox &strip = *new TPaintBox(&window);
        window.show();
        QVERIFY(strip.isVisible());
        QVERIFY(iface(&strip)->state().invisible);
        QVERIFY(!iface(&strip)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // With the role Client and an empty name, the background gives a reader nothing to speak.
    void windowBackgroundSaysNothing()
    {
        QWidget window;
        auto *background = new TPlasmaForm(&window);
        QCOMPARE(iface(background)->role(), QAccessible::Client);
        QVERIFY(iface(background)->text(QAccessible::Name).isEmpty());
    }

    // Three presses count: one by the reader's action, one by Return and one by Space. A letter
    // key must add none.
    void linkIsPressedByReaderAndKeyboard()
    {
        QWidget window;
        auto *link = new TLabel(u"https://vorpex.example"_s, &window);
        link->setFocusPolicy(Qt::TabFocus);
        QSignalSpy clicked(link, &TLabel::clicked);
        QAccessibleInterface *node = iface(link);
        QCOMPARE(node->role(), QAccessible::Link);
        QCOMPARE(node->text(QAccessible::Name), u"https://vorpex.example"_s);
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 1);
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(clicked.size(), 3);
        QTest::keyClick(link, Qt::Key_A);
        QCOMPARE(clicked.size(), 3);
    }

    // The focused link shows a dotted frame; without the focus it draws only its text.
    void focusedLinkShowsAFrame()
    {
        QWidget window;
        window.resize(200, 40);
        auto *link = new TLabel(u"Vorpex Team"_s, &window);
        link->setGeometry(10, 10, 150, 16);
        link->setFocusPolicy(Qt::TabFocus);
        // Gives the focus somewhere else to go. Declared after the window, it is destroyed first
        // and leaves the window's children in time; the other way round the window would delete an
        // object on the stack.
        QWidget other(&window);
        other.setFocusPolicy(Qt::TabFocus);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus();
        const QImage plain = link->grab().toImage();
        link->setFocus();
        QTRY_VERIFY(link->hasFocus());
        const QImage framed = link->grab().toImage();
        QVERIFY(plain != framed);
        // Losing the focus must bring back exactly the first picture, with no dots of the frame
        // left behind.
        other.setFocus();
        QTRY_VERIFY(!link->hasFocus());
        QCOMPARE(link->grab().toImage(), plain);
    }

    // An underscore stands for a letter not yet found and is spoken as the word for a blank;
    // letters are read in upper case, with commas between them.
    void wordLabelSpellsTheWord()
    {
        TWordLabel word(u"_ a _ "_s);
        QCOMPARE(iface(&word)->role(), QAccessible::StaticText);
        QCOMPARE(iface(&word)->text(QAccessible::Name), u"blank, A, blank"_s);
        SpokenWords german;
        german.blank = u"leer"_s;
        // The label itself is not touched, yet its name changes, so the name has to be put
        // together when it is asked for and not stored earlier.
        setSpokenWords(german);
        QCOMPARE(iface(&word)->text(QAccessible::Name), u"leer, A, leer"_s);

        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        word.setText(u"_ a b "_s);
        const auto changes = events.of(&word, QAccessible::NameChanged);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().name, u"leer, A, B"_s);
    }

    void checkListReadsItsRowsAndTicks()
    {
        QWidget window;
        auto *list = new TCheckListBox3D(&window);
        list->setGeometry(0, 0, 200, 60);
        list->setAccessibleName(u"Choose a picture set"_s);
        QStandardItemModel rows;
        for (const auto &[text, ticked] :
             {std::pair{u"Gallows|images\\hang*.jpg|"_s, true}, std::pair{u"Storm"_s, false}}) {
            // The part of the text before the first bar is what is read: "Gallows", without the
            // file pattern after it.
            auto *row = new QStandardItem(text);
            row->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
            rows.appendRow(row);
        }
        list->setModel(&rows);
        QSignalSpy ticked(list, &TCheckListBox3D::itemChecked);
        window.show();
        QAccessibleInterface *node = iface(list);
        QCOMPARE(node->role(), QAccessible::List);
        QCOMPARE(node->text(QAccessible::Name), u"Choose a picture set"_s);
        QCOMPARE(node->childCount(), 2);
        QAccessibleInterface *first = node->child(0);
        QAccessibleInterface *second = node->child(1);
        QCOMPARE(first->role(), QAccessible::ListItem);
        QCOMPARE(first->text(QAccessible::Name), u"Gallows"_s);
        QCOMPARE(second->text(QAccessible::Name), u"Storm"_s);
        QVERIFY(first->state().checkable);
        QVERIFY(first->state().checked);
        QVERIFY(!second->state().checked);
        QCOMPARE(first->parent(), node);
        QCOMPARE(node->indexOfChild(second), 1);

        // A reader's toggle ticks the row as Space does, and the owner hears of it.
        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(second->state().checked);
        // The toggle also selects the row, and the signal's argument is the row's index, 1.
        QVERIFY(second->state().selected);
        QCOMPARE(ticked.size(), 1);
        QCOMPARE(ticked.first().first().toInt(), 1);
        const auto changes = events.of(list, QAccessible::StateChanged);
        QVERIFY(!changes.isEmpty());

        // "Storm" is the row that remains, now at index 0, but the node held for it at index 1 is
        // no longer valid: after a removal a reader has to fetch its nodes again.
        rows.removeRow(0);
        QCOMPARE(node->childCount(), 1);
        QVERIFY(!second->isValid());
    }

    // An item's accessible text is read in place of its shown text. Item 0 has none, so its shown
    // text "Beginner" is the value.
    void ownerDrawnListReadsTheWholeLine()
    {
        OwnerDrawComboBox box;
        box.addItems({u"Beginner"_s, u"Normal"_s});
        box.setItemData(1, u"Normal, 1: Ann, 1 of 1, 10 points"_s, Qt::AccessibleTextRole);
        box.setAccessibleName(u"Highscore-List for"_s);
        box.setCurrentIndex(1);
        QAccessibleInterface *node = iface(&box);
        QCOMPARE(node->role(), QAccessible::ComboBox);
        QCOMPARE(node->text(QAccessible::Name), u"Highscore-List for"_s);
        QCOMPARE(node->text(QAccessible::Value), u"Normal, 1: Ann, 1 of 1, 10 points"_s);
        box.setCurrentIndex(0);
        QCOMPARE(node->text(QAccessible::Value), u"Beginner"_s);
        // The one child is the list that drops down, present even while the box is closed.
        QCOMPARE(node->childCount(), 1);
        QCOMPARE(node->child(0)->object(), box.view());
        QVERIFY(node->state().collapsed);
    }
};

// The test class is declared in this source file, so the moc output has to be included below it
// for its slots to be found.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
