#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace vorpex {
class TfMsgBox;
}

namespace vorpex::test {

// Answers the modal showings of the message box as a player would, and records what was
// shown. Answers are taken in order; without one left, the first button is pressed.
class MsgBoxAnswerer : public QObject
{
    Q_OBJECT
public:
    enum Answer { FirstButton, SecondButton, CloseBox };
    struct Shown
    {
        QString caption;
        QString text;
        int mode;
    };

    explicit MsgBoxAnswerer(TfMsgBox *box);

    void queue(Answer answer, const QString &typed = QString());
    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

    // Looks at each modal showing before it is answered.
    std::function<void(TfMsgBox &box)> onShown;

private:
    void poll();

    TfMsgBox *m_box;
    QTimer m_timer;
    QList<std::pair<Answer, QString>> m_answers;
    QList<Shown> m_shown;
};

} // namespace vorpex::test
