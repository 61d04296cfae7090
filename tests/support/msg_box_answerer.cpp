/*
 * Plays the user of a message box from a repeating timer. The timer also fires inside a nested
 * event loop, so a showing that blocks its caller can still be answered. A poll records the
 * showing first, then lets onShown look, and only then acts.
 */
#include "support/msg_box_answerer.h"

#include "controls/button3d.h"
#include "dialogs/msg_box.h"

#include <QLabel>
#include <QLineEdit>

namespace vorpex::test {

MsgBoxAnswerer::MsgBoxAnswerer(TfMsgBox *box) : m_box(box)
{
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, &MsgBoxAnswerer::poll);
    m_timer.start();
}

void MsgBoxAnswerer::queue(Answer answer, const QString &typed)
{
    m_answers.append({answer, typed});
}

QStringList MsgBoxAnswerer::texts() const
{
    QStringList t;
    for (const Shown &s : m_shown)
        t.append(s.text);
    return t;
}

void MsgBoxAnswerer::poll()
{
    // A progress showing is neither recorded nor does it use up a queued answer.
    if (!m_box->isVisible() || !m_box->isModal() || m_box->mode == MsgProgress)
        return;
    m_shown.append({m_box->lCaption->text(), m_box->message(), m_box->mode});
    if (onShown)
        onShown(*m_box);
    const auto [answer, typed] = m_answers.isEmpty()
                                     ? std::pair<Answer, QString>{FirstButton, QString()}
                                     : m_answers.takeFirst();
    // The text must be in before the click; without a queued answer the field is emptied.
    if (m_box->mode == MsgInput)
        m_box->eText->setText(typed);
    switch (answer) {
    case FirstButton:
        m_box->Button1->click();
        break;
    case SecondButton:
        m_box->Button2->click();
        break;
    case CloseBox:
        m_box->close();
        break;
    }
}

} // namespace vorpex::test
