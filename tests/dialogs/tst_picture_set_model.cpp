// The picture-set list's model, without a widget: its rows, its one tick and its tooltips.
#include "dialogs/picture_set_model.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

// The ticked value goes in unchecked, so a test can ask for none with -1 or for a row past the end
// with 3. Chalk has no mail address, which leaves one empty field among the sets.
picture_sets::Rows threeSets(int ticked)
{
    picture_sets::Rows rows;
    rows.sets = {{u"Gallows"_s, u"images\\hang*.jpg"_s, u"Ann"_s, u"ann@example.org"_s},
                 {u"Storm"_s, u"storm\\s*.jpg"_s, u"Bo"_s, u"bo@example.org"_s},
                 {u"Chalk"_s, u"chalk\\c*.jpg"_s, u"Cy"_s, QString()}};
    rows.ticked = ticked;
    return rows;
}

// Reads the tick through the model's data, as a view does, and not through ticked(), so the tests
// can hold the two answers against each other. Answers -1 when no row is ticked.
int tickedRow(const QAbstractItemModel &model)
{
    int found = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            if (found >= 0)
                return -2; // more than one
            found = row;
        }
    }
    return found;
}

// Arguments 0 and 1 of dataChanged are the first and last index of the changed range. A signal
// that spans several rows is entered as -99, which matches no expected row. Sorting makes the
// order of the signals irrelevant: moving the tick from row 0 to row 2 gives {0, 2} whichever row
// is reported first.
QList<int> changedRows(const QSignalSpy &spy)
{
    QList<int> rows;
    for (const QList<QVariant> &signal : spy) {
        const int first = signal.at(0).toModelIndex().row();
        // One row at a time, so a list can tell which tick changed.
        rows.append(first == signal.at(1).toModelIndex().row() ? first : -99);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

class TestPictureSetModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShowEachSetByItsRoles()
    {
        PictureSetModel model;
        // The spy has to exist before setRows, or the reset it counts would be missed.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setRows(threeSets(1));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 3);
        const QModelIndex storm = model.index(1, 0);
        QCOMPARE(storm.data(Qt::DisplayRole).toString(),
                 u"Storm|storm\\s*.jpg|Bo|bo@example.org|"_s);
        QCOMPARE(storm.data(Qt::AccessibleTextRole).toString(), u"Storm"_s);
        QCOMPARE(storm.data(PictureSetModel::PatternRole).toString(), u"storm\\s*.jpg"_s);
        QCOMPARE(storm.data(PictureSetModel::AuthorMailRole).toString(), u"bo@example.org"_s);
        QVERIFY(model.flags(storm) & Qt::ItemIsUserCheckable);
        QCOMPARE(tickedRow(model), 1);
        // Row 3 is one past the last of the three rows and must answer with no data at all, not
        // with an empty text.
        QVERIFY(!model.index(3, 0).data(Qt::DisplayRole).isValid());
        // A tick past the last row ticks none.
        model.setRows(threeSets(3));
        QCOMPARE(tickedRow(model), -1);
        QCOMPARE(model.ticked(), -1);
    }

    void tickingKeepsAtMostOne_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("tickedAfter");
        QTest::addColumn<QList<int>>("changed");
        QTest::newRow("first tick") << -1 << 1 << true << 1 << QList<int>{1};
        // Row 0 loses the tick and row 2 gains it, so two rows are reported, each by a signal of
        // its own.
        QTest::newRow("another row") << 0 << 2 << true << 2 << QList<int>{0, 2};
        // Nothing changes here, so no signal is expected, yet setData still has to answer true.
        QTest::newRow("the ticked row again") << 1 << 1 << true << 1 << QList<int>{};
        QTest::newRow("untick the ticked row") << 1 << 1 << false << -1 << QList<int>{1};
        // Row 1 keeps its tick, because unticking row 0 takes away only a tick that row 0 has.
        QTest::newRow("untick another row") << 1 << 0 << false << 1 << QList<int>{};
    }
    void tickingKeepsAtMostOne()
    {
        QFETCH(int, ticked);
        QFETCH(int, row);
        QFETCH(bool, tick);
        QFETCH(int, tickedAfter);
        QFETCH(QList<int>, changed);
        PictureSetModel model;
        model.setRows(threeSets(ticked));
        // Made after setRows, so that it records only what setData sends.
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(row, 0), tick ? Qt::Checked : Qt::Unchecked,
                              Qt::CheckStateRole));
        QCOMPARE(model.ticked(), tickedAfter);
        QCOMPARE(tickedRow(model), tickedAfter);
        QCOMPARE(changedRows(spy), changed);
        for (const QList<QVariant> &signal : spy)
            QCOMPARE(signal.at(2).value<QList<int>>(), QList<int>{Qt::CheckStateRole});
        // Nothing else is edited.
        QVERIFY(!model.setData(model.index(row, 0), u"x"_s, Qt::DisplayRole));
    }

    void removingASetMovesTheRowsBelowWithTheirTick_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("tickedAfter");
        QTest::addColumn<QList<int>>("changed");
        QTest::addColumn<QStringList>("names");
        // Chalk is ticked in row 2 and moves up to row 1 when row 0 goes. The tick moves with its
        // set, and the removal itself tells a view so, hence no dataChanged.
        QTest::newRow("above the tick")
            << 2 << 0 << 1 << QList<int>{} << QStringList{u"Storm"_s, u"Chalk"_s};
        QTest::newRow("below the tick")
            << 0 << 2 << 0 << QList<int>{} << QStringList{u"Gallows"_s, u"Storm"_s};
        // The first set left takes the tick of the set deleted.
        QTest::newRow("the ticked set")
            << 1 << 1 << 0 << QList<int>{0} << QStringList{u"Gallows"_s, u"Chalk"_s};
        QTest::newRow("none ticked")
            << -1 << 0 << -1 << QList<int>{} << QStringList{u"Storm"_s, u"Chalk"_s};
    }
    void removingASetMovesTheRowsBelowWithTheirTick()
    {
        QFETCH(int, ticked);
        QFETCH(int, removed);
        QFETCH(int, tickedAfter);
        QFETCH(QList<int>, changed);
        QFETCH(QStringList, names);
        PictureSetModel model;
        model.setRows(threeSets(ticked));
        QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        model.removeSet(removed);
        QCOMPARE(removedSpy.size(), 1);
        // Argument 1 of rowsRemoved is the first row removed, numbered as it was before the
        // removal.
        QCOMPARE(removedSpy.at(0).at(1).toInt(), removed);
        QCOMPARE(model.ticked(), tickedAfter);
        QCOMPARE(tickedRow(model), tickedAfter);
        QCOMPARE(changedRows(changedSpy), changed);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(model.index(row, 0).data(PictureSetModel::NameRole).toString());
        QCOMPARE(shown, names);
        // Two rows are left, so 5 lies past the end: the call must remove nothing, and the count
        // of signals stays at one.
        model.removeSet(5);
        QCOMPARE(removedSpy.size(), 1);
    }

    // A tooltip shows the texts that do not fit their column whole, measured on the text area
    // the model was told.
    void toolTipShowsWhatTheColumnsCut()
    {
        PictureSetModel model;
        picture_sets::Rows rows = threeSets(0);
        rows.sets[0].name = u"A name much too long for a third of a narrow list"_s;
        model.setRows(rows);
        QFont font(u"DejaVu Sans"_s);
        // A size in pixels keeps the text widths from depending on the screen's resolution.
        font.setPixelSize(11);
        // At 3000 pixels each column gets 1000, enough for even the long name, so the tooltip is
        // empty.
        model.setTextArea(QRect(15, 0, 3000, 13), font);
        QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QString());
        // At 290 pixels a column gets 290 / 3 = 96. The long name no longer fits and is shown
        // whole in the tooltip, while the short author still fits and stays out of it. The next
        // row has only short texts and so no tooltip.
        model.setTextArea(QRect(15, 0, 290, 13), font);
        const QString tip = model.index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(rows.sets[0].name), qPrintable(tip));
        QVERIFY(!tip.contains(u"Ann"_s));
        QCOMPARE(model.index(1, 0).data(Qt::ToolTipRole).toString(), QString());
        // The texts drawn are the ones measured: three columns, a third of the area each.
        const QList<FittedText> texts = model.rowTexts(0, QRect(15, 13, 290, 13), font, true);
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[1].text, u"images\\hang*.jpg"_s);
        // The integer division comes first: 15 + 2 * 96 + 1 = 208, which is one pixel inside the
        // left edge of the third column.
        QCOMPARE(texts[2].box.left(), 15 + 2 * (290 / 3) + 1);
        // The area handed to rowTexts starts at 13, not at the 0 given to setTextArea, so the
        // boxes must follow the rectangle of the row being drawn.
        QCOMPARE(texts[0].box.top(), 13);
        QVERIFY(texts[0].font.bold() && texts[0].font.italic());
        QVERIFY(texts[2].font.underline());
    }
};

int main(int argc, char *argv[])
{
    // Texts are measured in fonts, which need the GUI; no widget is made.
    QGuiApplication app(argc, argv);
    TestPictureSetModel test;
    // The application object has to outlive this call, as the fonts are used inside it. The result
    // is not zero when a test fails and becomes the exit code of the program.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picture_set_model.moc"
