// The skin list's model, without a widget: its rows, the one skin in force, and what imports
// and deletes do to the rows.
#include "dialogs/skin_list_model.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kThreeSkins = "[General]\r\nCurrent Skin=Blue\r\n\r\n"
                               "[Green]\r\nAuthor=Ann\r\nFilename=green\\green.sfn\r\n\r\n"
                               "[Blue]\r\nAuthor=Bo\r\nAuthor E-Mail=bo@example.org\r\n"
                               "Filename=blue\\blue.sfn\r\n\r\n"
                               "[Red]\r\nAuthor=Cy\r\nFilename=red\\red.sfn\r\n";

QStringList titles(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(SkinListModel::TitleRole).toString());
    return result;
}

int tickedRow(const QAbstractItemModel &model)
{
    int found = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            found = found < 0 ? row : -2;
    }
    return found;
}

} // namespace

class TestSkinListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::ProgramFolder> m_folder;

private Q_SLOTS:
    void init() { m_folder = std::make_unique<test::ProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void rowsShowTheListFileWithTheSkinInForceTicked()
    {
        m_folder->write(u"Skins/skins.ini"_s, kThreeSkins);
        SkinListModel model;
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.load(m_folder->path());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(titles(model), (QStringList{u"Green"_s, u"Blue"_s, u"Red"_s}));
        QCOMPARE(tickedRow(model), 1);
        const QModelIndex blue = model.index(1, 0);
        QCOMPARE(blue.data(Qt::DisplayRole).toString(),
                 u"Blue|Bo|bo@example.org||blue\\blue.sfn|"_s);
        QCOMPARE(blue.data(Qt::AccessibleTextRole).toString(), u"Blue"_s);
        QCOMPARE(blue.data(SkinListModel::AuthorRole).toString(), u"Bo"_s);
        QCOMPARE(blue.data(SkinListModel::FileNameRole).toString(), u"blue\\blue.sfn"_s);
        QVERIFY(model.flags(blue) & Qt::ItemIsUserCheckable);
    }

    void aMissingListFileIsMadeWithTheDefaultSkin()
    {
        SkinListModel model;
        // Without a Skins folder the file cannot be made: that is reported, after the list has
        // shown what there is.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QVERIFY_THROWS_EXCEPTION(Error, model.load(m_folder->path()));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 0);

        QVERIFY(QDir().mkpath(m_folder->file(u"Skins"_s)));
        model.load(m_folder->path());
        QVERIFY(QFile::exists(m_folder->file(u"Skins/skins.ini"_s)));
        QCOMPARE(titles(model), QStringList{u"Default"_s});
        QCOMPARE(tickedRow(model), 0);
    }

    // Whether a skin can be drawn is found out before it is ticked, so a toggle asked of the
    // model changes nothing; tick() moves the tick and tells both rows.
    void onlyTickMovesTheTick()
    {
        m_folder->write(u"Skins/skins.ini"_s, kThreeSkins);
        SkinListModel model;
        model.load(m_folder->path());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(tickedRow(model), 1);
        QCOMPARE(changed.size(), 0);

        model.tick(2);
        QCOMPARE(tickedRow(model), 2);
        QCOMPARE(model.list().ticked(), 2);
        QCOMPARE(changed.size(), 2);
        QList<int> rows{changed.at(0).at(0).toModelIndex().row(),
                        changed.at(1).at(0).toModelIndex().row()};
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{1, 2}));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::CheckStateRole});
        // The skin in force ticked again stays ticked and tells nothing.
        model.tick(2);
        QCOMPARE(tickedRow(model), 2);
        QCOMPARE(changed.size(), 2);
    }

    void deletingTheTickedSkinMovesTheTick()
    {
        m_folder->write(u"Skins/skins.ini"_s, kThreeSkins);
        SkinListModel model;
        model.load(m_folder->path());
        model.select(1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QVERIFY(model.removeSelected());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(titles(model), (QStringList{u"Green"_s, u"Red"_s}));
        QCOMPARE(tickedRow(model), model.list().ticked());
        QVERIFY(model.list().ticked() >= 0);
    }

    // An import that adds nothing leaves the rows as they are: a list showing them keeps its
    // current row.
    void anImportThatAddsNothingLeavesTheRows()
    {
        m_folder->write(u"Skins/skins.ini"_s, kThreeSkins);
        SkinListModel model;
        model.load(m_folder->path());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const SkinImport result = model.importSkin(m_folder->file(u"nowhere.sfn"_s));
        QVERIFY(!result.added());
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.rowCount(), 3);
    }

    // A tooltip shows a title or author cut by its column whole, measured in the font and
    // right of the check mark the model was told.
    void toolTipShowsWhatTheColumnsCut()
    {
        m_folder->write(u"Skins/skins.ini"_s,
                        kThreeSkins + "\r\n[A title far too long for its column of a hundred "
                                      "pixels]\r\nAuthor=Di\r\nFilename=x\\x.sfn\r\n");
        SkinListModel model;
        model.load(m_folder->path());
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(11);
        font.setBold(true);
        model.setLook(font, 13);
        QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QString());
        const QString tip = model.index(3, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(u"A title far too long"_s), qPrintable(tip));
        const QList<FittedText> texts = model.rowTexts(3, QRect(15, 26, 280, 13), font, 13, false);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].box, QRect(13 + 2, 26, 100, 13));
        QCOMPARE(texts[1].box, QRect(13 + 104, 26, 98, 13));
        QCOMPARE(texts[1].text, u"Di"_s);
    }
};

int main(int argc, char *argv[])
{
    // Texts are measured in fonts, which need the GUI; no widget is made.
    QGuiApplication app(argc, argv);
    TestSkinListModel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_skin_list_model.moc"
