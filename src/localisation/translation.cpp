/*
 * Replaces the visible text of a window and its components with entries from a language file.
 * TranslateForm opens the file, sets the window title and, when the window is a TForm, passes its
 * components to translateComponent, which picks the property to set by the Qt class. Keys are
 * built from object names, so renaming a control in code parts it from its entries.
 */
#include "localisation/translation.h"

#include "controls/form.h"
#include "platform/profile_file.h"
#include "platform/tag.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace vorpex {

namespace {

// An empty text gives no lines at all, where split alone would give one empty line.
QStringList linesOf(const QString &plainText)
{
    return plainText.isEmpty() ? QStringList() : plainText.split(u'\n');
}

void translateComponent(const ProfileFile &file, QObject *c)
{
    // With the owner name options and the object name okButton, the caption is looked up as
    // options.okButton.Caption.
    const QString prefix = OwnerFormName(c) + u'.' + c->objectName() + u'.';
    const QString caption = prefix + QStringLiteral("Caption");
    auto read = [&](const QString &key, const QString &def) {
        return file.readString(QString::fromUtf16(lng::Translations), key, def);
    };

    if (auto *b = qobject_cast<QPushButton *>(c))
        b->setText(read(caption, b->text()));
    if (auto *b = qobject_cast<QToolButton *>(c))
        b->setText(read(caption, b->text()));
    if (auto *l = qobject_cast<QLabel *>(c))
        l->setText(read(caption, l->text()));
    if (auto *r = qobject_cast<QRadioButton *>(c))
        r->setText(read(caption, QString()));
    if (auto *x = qobject_cast<QCheckBox *>(c))
        x->setText(read(caption, QString()));
    // A tag of -1 exempts a combo box, and its items stay as they are.
    if (auto *cb = qobject_cast<QComboBox *>(c); cb && tagOf(cb) != -1) {
        const QStringList items = TextToLines(read(prefix + QStringLiteral("Items"), QString()));
        cb->clear();
        cb->addItems(items);
        // Qt selects the first item when an empty box is filled, so the choice is cleared again; a
        // caller that needs a selection sets it after translating.
        cb->setCurrentIndex(-1);
    }
    if (auto *g = qobject_cast<QGroupBox *>(c))
        g->setTitle(read(caption, g->title()));
    if (auto *a = qobject_cast<QAction *>(c))
        a->setText(read(caption, a->text()));
    if (auto *m = qobject_cast<QPlainTextEdit *>(c)) {
        // The fallback is folded with LinesToText because TextToLines unfolds the result, wherever
        // it came from.
        const QString text =
            read(prefix + QStringLiteral("Text"), LinesToText(linesOf(m->toPlainText())));
        m->setPlainText(TextToLines(text).join(u'\n'));
    }
    if (auto *m = qobject_cast<QTextEdit *>(c)) {
        const QString text =
            read(prefix + QStringLiteral("Text"), LinesToText(linesOf(m->toPlainText())));
        m->setPlainText(TextToLines(text).join(u'\n'));
    }
    if (auto *v = qobject_cast<QTreeWidget *>(c)) {
        QTreeWidgetItem *header = v->headerItem();
        for (int col = 0; col < v->columnCount(); ++col) {
            const QString current = header->text(col);
            // The column's present text is part of the key as well as the fallback: Score is
            // looked up as Score.Caption behind the prefix.
            header->setText(col, read(prefix + current + QStringLiteral(".Caption"), current));
        }
    }
}

} // namespace

void TranslateForm(QWidget *window, const QString &languageFile)
{
    const ProfileFile file = ProfileFile::readOnce(languageFile);
    window->setWindowTitle(file.readString(QString::fromUtf16(lng::Translations),
                                           window->objectName() + QStringLiteral(".Caption"),
                                           window->windowTitle()));
    TForm *form = dynamic_cast<TForm *>(window);
    // A window that is no TForm has no component list to walk, so just its title is translated.
    if (!form)
        return;
    for (QObject *component : form->components())
        translateComponent(file, component);
}

} // namespace vorpex
