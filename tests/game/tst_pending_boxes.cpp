#include "game/pending_boxes.h"

#include <QStringList>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

class TestPendingBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesWaitForTheEventLoopAndOpenInOrder()
    {
        PendingBoxes boxes;
        QStringList opened;
        boxes.add([&] { opened << u"won"_s; });
        boxes.add([&] { opened << u"name"_s; });
        QVERIFY(opened.isEmpty());
        QVERIFY(boxes.isBusy());
        QTRY_VERIFY(!boxes.isBusy());
        QCOMPARE(opened, (QStringList{u"won"_s, u"name"_s}));
    }

    // A box that asks for another (a modal box runs the event loop) is not opened over by it:
    // the second follows the first.
    void boxAddedWhileOneShowsFollowsIt()
    {
        PendingBoxes boxes;
        QStringList opened;
        boxes.add([&] {
            opened << u"first begins"_s;
            boxes.add([&] { opened << u"second"_s; });
            QVERIFY(boxes.isBusy());
            QTest::qWait(5);
            opened << u"first ends"_s;
        });
        QTRY_VERIFY(!boxes.isBusy());
        QCOMPARE(opened, (QStringList{u"first begins"_s, u"first ends"_s, u"second"_s}));
    }

    // The quit opens what waits at once, before the program ends.
    void openAllOpensWhatWaitsNow()
    {
        PendingBoxes boxes;
        int opened = 0;
        boxes.add([&] { ++opened; });
        boxes.openAll();
        QCOMPARE(opened, 1);
        QVERIFY(!boxes.isBusy());
        QTest::qWait(5);
        QCOMPARE(opened, 1);
    }
};

QTEST_MAIN(TestPendingBoxes)
#include "tst_pending_boxes.moc"
