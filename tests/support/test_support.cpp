/*
 * Gives tests a program folder of their own, a record of reported errors and ready settings texts.
 * ProgramFolder and RecordedErrors change state of the whole process in their constructors and put
 * it back in their destructors, so two objects of one kind should not overlap. A fixture file that
 * cannot be read or written ends the program through qFatal().
 */
#include "support/test_support.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vorpex::test {

QString errorMessageOf(const std::function<void()> &action, const QString &none)
{
    // Only Error is caught; another exception type passes through to the test.
    try {
        action();
    } catch (const Error &e) {
        return e.message();
    }
    return none;
}

RecordedErrors::RecordedErrors()
{
    // The reporter holds this object's address, so the object must stay where it is until the
    // destructor resets the reporter.
    setErrorReporter([this](const QString &message) { m_messages.append(message); });
}

RecordedErrors::~RecordedErrors()
{
    resetErrorReporter();
}

ProgramFolder::ProgramFolder() : m_oldWorkingDir(QDir::currentPath())
{
    setProgramFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    // The working directory is moved back before m_dir's destructor removes the folder, since some
    // platforms refuse to delete a current directory.
    QDir::setCurrent(m_oldWorkingDir);
    setProgramFolder(QString());
}

QString ProgramFolder::file(const QString &relative) const
{
    return m_dir.filePath(relative);
}

void ProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = file(relative);
    // Missing parent directories are made first; an existing file is truncated by the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write test fixture %s", qPrintable(path));
}

QByteArray ProgramFolder::read(const QString &relative) const
{
    QFile f(file(relative));
    // A missing file and an empty one both read as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void copyShippedProgramFolder(const ProgramFolder &folder)
{
    const QString from = QStringLiteral(VORPEX_APP_DIR);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName() == u"vorpex")
            continue;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file));
        // Cutting the source path and its separator leaves the relative path: with a source of
        // "/app", "/app/Skins/skins.ini" becomes "Skins/skins.ini".
        folder.write(file.mid(from.size() + 1), in.readAll());
    }
}

// Ends with a blank line, so that sections can be strung together as below.
QByteArray setSection(int number, const char *name, const char *pattern)
{
    return "[Graphic " + QByteArray::number(number) + "]\r\nName=" + name +
           "\r\nFilename=" + pattern +
           "\r\nAuthor Name=Ann\r\nAuthor E-Mail=ann@example.org\r\n\r\n";
}

// The second pattern picks a part of the first one's files: of hang0.jpg to hang10.jpg it matches
// hang1.jpg and hang10.jpg.
const QByteArray kTwoSets = "[General]\r\nDefault Graphic=Graphic 1\r\n\r\n" +
                            setSection(1, "Hangman 1", "images\\hang*.jpg") +
                            setSection(2, "Hangman 2", "images\\hang1*.jpg");

const QByteArray kFourSets = "[General]\r\nDefault Graphic=Graphic 2\r\n\r\n" +
                             setSection(1, "A") + setSection(2, "B") + setSection(3, "C") +
                             setSection(4, "D") + "[Options]\r\niMinWordLen=3\r\n";

QStringList shippedSkinFiles(const QString &programFolder)
{
    const QString skins = programFolder + QStringLiteral("/Skins");
    QStringList files;
    const ProfileFile list(skins + QStringLiteral("/skins.ini"));
    // Sections other than "General" stand for a skin, whose file name is relative to the Skins
    // directory.
    for (const QString &skin : list.readSections()) {
        if (skin != u"General")
            files << resolvePath(
                joinPath(skins, list.readString(skin, QStringLiteral("Filename"), {})));
    }
    files << resolvePath(skins + QStringLiteral("/Seaside/seaside.sfn"));
    return files;
}

} // namespace vorpex::test
