#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace vorpex::test {

// The message of the error an action throws, or the given text when it throws none.
QString errorMessageOf(const std::function<void()> &action, const QString &none = QString());

// Records what the application's error report would show, instead of showing a box.
class RecordedErrors
{
public:
    RecordedErrors();
    ~RecordedErrors();
    RecordedErrors(const RecordedErrors &) = delete;
    RecordedErrors &operator=(const RecordedErrors &) = delete;

    const QStringList &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    QStringList m_messages;
};

// A fresh, empty program folder that the program sees as its own for the test's lifetime.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const;
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_oldWorkingDir;
};

// Copies the shipped program folder (without the program itself) into a test's folder.
void copyShippedProgramFolder(const ProgramFolder &folder);

// The shipped skins' description files in a program folder: the listed ones and the one
// shipped unlisted.
QStringList shippedSkinFiles(const QString &programFolder);

// A settings file section of one picture set.
QByteArray setSection(int number, const char *name, const char *pattern = "p*.jpg");
// Settings files with the two shipped sets, and with four sets and an option.
extern const QByteArray kTwoSets;
extern const QByteArray kFourSets;

} // namespace vorpex::test
