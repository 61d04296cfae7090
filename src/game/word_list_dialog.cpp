#include "game/word_list_dialog.h"

#include "core/word_list.h"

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
