#pragma once

#include <QFileDialog>

namespace vorpex {

// The dialog that opens a word list: lists, text documents or any file at all (the
// dictionaries a system installs have no extension). A name typed without the extension
// "lst" gets it only when no file has the name as typed and the name with it is a file.
class WordListDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit WordListDialog(QWidget *parent = nullptr);

    // The list chosen when the dialog was last accepted.
    QString chosenFile() const;

public Q_SLOTS:
    void accept() override;

private:
    QString m_chosen;
};

} // namespace vorpex
