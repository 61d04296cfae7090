#pragma once

#include "controls/fitted_text.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QWidget;

namespace vorpex {
class OwnerDrawComboBox;
class TPanel3D;
} // namespace vorpex

namespace vorpex::test {

// Looks at every text of a window as the window lays it out, in the fonts its controls use,
// and names each one that is wider than the room it has and is not elided: the window, the
// control, the language and skin it was laid out in, the width it needs and the width it has.
// A text has the room of its box, up to the edge of the control that holds it and up to a few
// pixels before the nearest visible neighbour beside it.
class TextFitCheck
{
public:
    TextFitCheck(QString language, QString skin) : m_language(language), m_skin(skin) {}

    // Texts a window lays out itself.
    void label(const QString &window, const QLabel *label);
    // The label with another of the texts it can show.
    void label(const QString &window, const QLabel *label, const QString &text);
    void button(const QString &window, const QAbstractButton *button);
    void button(const QString &window, const QAbstractButton *button, const QString &text);
    void panel(const QString &window, const TPanel3D *panel);
    // Every entry of a plain drop-down list, in the closed box and in its open list.
    void comboBox(const QString &window, QComboBox *box);
    // The open list of a drop-down list lies inside the screen and across no more than the
    // window's width.
    void openList(const QString &window, QComboBox *box);
    // A text an owner draws into a box it gives.
    void fitted(const QString &window, const QString &control, const FittedText &text);
    // A message that needs more lines than its box has, or a word wider than the box.
    void wrapped(const QString &window, const QString &control, const QString &text, bool whole);

    const QStringList &misfits() const { return m_misfits; }
    int looked() const { return m_looked; }

private:
    void report(const QString &window, const QString &control, const QString &text, int needed,
                int room);

    QString m_language;
    QString m_skin;
    QStringList m_misfits;
    int m_looked = 0;
};

// The room of a text drawn in a widget's parent between two x positions, over a band of rows:
// limited by the parent's edges and, a few pixels before them, by the visible siblings beside
// it, except the window's background and strips that lie under the whole widget. Answers
// [left, right).
std::pair<int, int> roomBeside(const QWidget *widget, int top, int bottom);

} // namespace vorpex::test
