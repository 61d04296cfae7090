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
    // Shows a folder with nothing in the name field, so that a typed name is the whole path.
    void startIn(const QString &folder);

public Q_SLOTS:
    void accept() override;

private:
    // A name typed without the extension of an existing list opens it too.
    void enableOpenForTypedList();
    // The path the name field stands for, as the player typed it; empty when none.
    QString typedPath() const;

    QString m_chosen;
    QString m_typed;
};

} // namespace vorpex
