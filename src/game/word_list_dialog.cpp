#include "game/word_list_dialog.h"

#include "core/word_list.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace vorpex {

namespace {
const QString kDefaultSuffix = QStringLiteral("lst");
}

WordListDialog::WordListDialog(QWidget *parent) : QFileDialog(parent)
{
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilters({QStringLiteral("Wordlist (*.lst)"), QStringLiteral("Text Document (*.txt)"),
                    QStringLiteral("All files (*)")});
    // No default suffix of the dialog's own: it would add ".lst" to every name typed without
    // one, an existing file's included.
    setOption(QFileDialog::DontUseNativeDialog);
    if (auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        connect(field, &QLineEdit::textEdited, this,
                [this](const QString &text) { m_typed = text; });
        // Queued: the dialog's own update of the button runs first, on the same change.
        connect(field, &QLineEdit::textChanged, this, &WordListDialog::enableOpenForTypedList,
                Qt::QueuedConnection);
    }
}

QString WordListDialog::typedPath() const
{
    const auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString text = field ? field->text().trimmed() : QString();
    if (text.isEmpty() || text.contains(u'"'))
        return QString();
    // Qt's dialog cuts a path typed or pasted whole down to its file name, and selects the
    // file in a view that still shows the folder it started in.
    const QString typed = m_typed.trimmed();
    if (QFileInfo(typed).isAbsolute() && QFileInfo(typed).fileName() == text)
        return typed;
    return QFileInfo(text).isAbsolute() ? text : directory().filePath(text);
}

void WordListDialog::startIn(const QString &folder)
{
    m_typed.clear();
    setDirectory(folder);
    if (auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        field->clear();
}

void WordListDialog::enableOpenForTypedList()
{
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    const QString typed = typedPath();
    if (!open || open->isEnabled() || typed.isEmpty())
        return;
    if (QFileInfo(typedWordListPath(typed, kDefaultSuffix)).isFile())
        open->setEnabled(true);
}

QString WordListDialog::chosenFile() const
{
    return m_chosen.isEmpty() ? selectedFiles().value(0) : m_chosen;
}

void WordListDialog::accept()
{
    m_chosen.clear();
    // The name typed first: Qt's view may have selected more than it names.
    const QString typed = typedPath();
    if (!typed.isEmpty()) {
        const QString path = typedWordListPath(typed, kDefaultSuffix);
        if (QFileInfo(path).isFile()) {
            m_chosen = QFileInfo(path).absoluteFilePath();
            QDialog::accept();
            return;
        }
    }
    const QStringList selected = selectedFiles();
    if (selected.size() == 1) {
        const QString path = typedWordListPath(selected.front(), kDefaultSuffix);
        if (path != selected.front()) {
            m_chosen = path;
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace vorpex
