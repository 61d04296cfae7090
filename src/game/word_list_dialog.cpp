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
        // Queued: the dialog's own update of the button runs first, on the same change.
        connect(field, &QLineEdit::textChanged, this, &WordListDialog::enableOpenForTypedList,
                Qt::QueuedConnection);
    }
}

void WordListDialog::startIn(const QString &folder)
{
    setDirectory(folder);
    if (auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        field->clear();
}

void WordListDialog::enableOpenForTypedList()
{
    const QStringList typed = selectedFiles();
    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QPushButton *open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!open || open->isEnabled() || typed.size() != 1)
        return;
    const QString path = typedWordListPath(typed.front(), kDefaultSuffix);
    if (QFileInfo(path).isFile())
        open->setEnabled(true);
}

QString WordListDialog::chosenFile() const
{
    return m_chosen.isEmpty() ? selectedFiles().value(0) : m_chosen;
}

void WordListDialog::accept()
{
    m_chosen.clear();
    const QStringList typed = selectedFiles();
    if (typed.size() == 1) {
        const QString path = typedWordListPath(typed.front(), kDefaultSuffix);
        if (path != typed.front()) {
            m_chosen = path;
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
}

} // namespace vorpex
