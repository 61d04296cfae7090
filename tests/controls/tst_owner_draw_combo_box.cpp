#include "controls/owner_draw_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QtTest>

using vorpex::OwnerDrawComboBox;

namespace {
struct Call
{
    int index;
    QRect rect;
    bool focused;
};
} // namespace

class TestOwnerDrawComboBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OwnerDrawComboBox> m_box;
    QList<Call> m_calls;

private Q_SLOTS:
    void init()
    {
        m_calls.clear();
        m_box = std::make_unique<OwnerDrawComboBox>();
        m_box->resize(200, 22);
        m_box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        m_box->setDrawItem([this](QPainter &painter, int index, const QRect &rect, bool focused) {
            m_calls.append({index, rect, focused});
            painter.fillRect(rect, Qt::red);
        });
    }
    void cleanup() { m_box.reset(); }

    void closedBoxDrawsItsCurrentLineThroughTheOwner()
    {
        m_box->setCurrentIndex(2);
        const QImage image = m_box->grab().toImage();
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].index, 2);
        QCOMPARE(m_calls[0].rect, m_box->currentLineRect());
        QVERIFY(!m_calls[0].focused);
        QCOMPARE(image.pixelColor(m_box->currentLineRect().center()), QColor(Qt::red));
    }

    void closedBoxWithoutSelectionDrawsNoLine()
    {
        m_box->setCurrentIndex(-1);
        m_box->grab();
        QVERIFY(m_calls.isEmpty());
    }

    void openListLinesHaveTheItemHeightAndTheOwnersDrawing()
    {
        m_box->setItemHeight(16);
        QCOMPARE(m_box->listView()->sizeHintForRow(0), 16);
        m_box->setItemHeight(20);
        QCOMPARE(m_box->listView()->sizeHintForRow(1), 20);

        QImage image(200, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 20);
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        m_box->listView()->itemDelegate()->paint(&painter, option, m_box->model()->index(1, 0));
        option.state = QStyle::State_Enabled;
        m_box->listView()->itemDelegate()->paint(&painter, option, m_box->model()->index(0, 0));
        QCOMPARE(m_calls.size(), 2);
        QCOMPARE(m_calls[0].index, 1);
        QVERIFY(m_calls[0].focused);
        QCOMPARE(m_calls[1].index, 0);
        QVERIFY(!m_calls[1].focused);
    }
};

QTEST_MAIN(TestOwnerDrawComboBox)
#include "tst_owner_draw_combo_box.moc"
