/*
 * Checks how six writers of the program's files behave when the name they write to is a regular
 * file, a link, a folder, a named pipe, a device or a read-only file. For each pair of writer and
 * target, a fixture gives the name and the bytes to expect, the test puts the target on disk,
 * runWriter does the write and hands back the error text, and the test then looks at what is on
 * disk and at that text. The order matters, since the target must stand before the writer runs.
 * Three further tests call writeFileAtomically directly, for chains and loops of links and for
 * permissions.
 */
#include "core/draw_history.h"
#include "core/high_score_file.h"
#include "core/settings.h"
#include "core/word_list.h"
#include "dialogs/picture_set_list.h"
#include "dialogs/skin_list.h"
#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {

// fixtureOf and runWriter each switch over these values, so a new writer needs a case in both and
// an entry in the table of writersStayInTheirLane_data.
enum class Writer { Settings, SkinList, LettersFile, DrawHistory, ScoreFile, Export };
// The test switches over these twice, once to set the target up and once to check it afterwards,
// so a new value needs both cases and an entry in the data table.
enum class Target { Regular, LinkToRegular, LinkToDevice, DanglingLink, Folder, Fifo, ReadOnly };

// The marker must not occur in the bytes held before; otherwise a write that did nothing would
// pass. For the settings, iMinWordLen=3 stands before and iMinWordLen=4 is looked for.
struct Fixture
{
    QString target;    // the name the writer writes
    QByteArray before; // what a regular file of that name holds before the write
    QByteArray marker; // what the written file holds afterwards
};

// A file that cannot be opened gives empty bytes, which then fail the comparison in the test. Not
// for a named pipe: opening one with no writer at the other end would wait forever.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves only this function when it fails, so the caller runs on; the main test therefore
// asks currentTestFailed after the writer has run.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// lstat looks at the link itself, where stat would follow it and report the file behind it. A
// missing name gives 0, for which every S_IS check is false.
mode_t modeOf(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Only names and bytes are chosen here; nothing is made on disk, because the same fixture serves
// every kind of target.
Fixture fixtureOf(Writer writer, const QString &dir)
{
    switch (writer) {
    case Writer::Settings:
        return {dir + u"/settings.ini"_s, "[Options]\r\niMinWordLen=3\r\n", "iMinWordLen=4"};
    case Writer::SkinList:
        return {dir + u"/Skins/skins.ini"_s,
                "[General]\r\nCurrent Skin=Default\r\n[Default]\r\nFilename=default\\skin.ini\r\n",
                "[Blue]"};
    case Writer::LettersFile:
        // A letters file of a list of another length, so the load writes it anew.
        return {dir + u"/words.ini"_s, "7\r\n", "\r\n\xc3\x9f\r\n"};
    case Writer::DrawHistory:
        return {dir + u"/drawnwords.json"_s, "{}", "\"lists\""};
    case Writer::ScoreFile:
        return {dir + u"/scores.txt"_s, "Bea|5\r\n", "Ann|10"};
    // The old file already holds one set, so the exported one has to arrive as the second, beside
    // it and not in its place.
    case Writer::Export:
        return {dir + u"/sets.hgf"_s, "[Graphic 1]\r\nName=Old\r\n", "[Graphic 2]\r\nName=Gallows"};
    }
    return {};
}

// Runs the writer against its target; answers the error it threw, if any.
QString runWriter(Writer writer, const QString &dir, const Fixture &fixture)
{
    return test::errorMessageOf([&] {
        switch (writer) {
        case Writer::Settings: {
            Settings values;
            values.iMinWordLen = 4;
            SettingsFile(fixture.target).write(values, &Settings::iMinWordLen);
            break;
        }
        // This writer is given a folder, not the target's name: the target is the Skins/skins.ini
        // below that folder. The title Blue in the description becomes the section that the marker
        // looks for.
        case Writer::SkinList: {
            const QString description = dir + u"/blue.ini"_s;
            writeAll(description, "[General]\r\nTitle=Blue\r\n[fMain]\r\nBackground=b.bmp\r\n");
            SkinList(dir).importSkin(description);
            break;
        }
        case Writer::LettersFile: {
            const QString list = dir + u"/words.lst"_s;
            writeAll(list, "Straße\r\nHaus\r\n");
            // The target is again not passed but follows from the list: words.lst in this folder
            // has its letters in words.ini.
            const auto contents = loadWordList(list, LettersFolders(dir), nullptr);
            // The letters are found whether or not they could be kept: play goes on.
            QCOMPARE(contents.extraLetters, QStringList({u"2"_s, u"ß"_s}));
            break;
        }
        case Writer::DrawHistory: {
            DrawHistory history(fixture.target);
            WordListIdentity list;
            list.path = dir + u"/words.lst"_s;
            list.words = 3;
            // The list is opened before a word is added and the history is saved last. An error
            // from any of these steps ends up in the message.
            history.open(list);
            history.drawn().add(1);
            history.save();
            break;
        }
        case Writer::ScoreFile:
            writeScoreFile(fixture.target, {u"Ann|10"_s});
            break;
        case Writer::Export: {
            const QString settings = dir + u"/settings.ini"_s;
            writeAll(settings, "[Graphic 1]\r\nName=Gallows\r\nFilename=images\\hang*.jpg\r\n");
            // The set is picked by its index from 0, so 0 means the section [Graphic 1] of the
            // settings written just above.
            picture_sets::exportSet(SettingsFile(settings), 0, fixture.target);
            break;
        }
        }
    });
}

} // namespace

class TestSafeWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writersStayInTheirLane_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("reason"); // empty: the write goes through
        const std::pair<Writer, const char *> writers[] = {
            {Writer::Settings, "settings"},        {Writer::SkinList, "skin list"},
            {Writer::LettersFile, "letters file"}, {Writer::DrawHistory, "draw history"},
            {Writer::ScoreFile, "score file"},     {Writer::Export, "export"}};
        const std::tuple<Target, const char *, QString> targets[] = {
            {Target::Regular, "regular file", QString()},
            {Target::LinkToRegular, "link to a regular file", QString()},
            {Target::LinkToDevice, "link to a device", u"which is a device"_s},
            {Target::DanglingLink, "dangling link", u"which does not exist"_s},
            {Target::Folder, "folder", u"it is a folder"_s},
            {Target::Fifo, "named pipe", u"it is a named pipe"_s},
            {Target::ReadOnly, "read-only file", u"read-only"_s}};
        // Six writers times seven targets make 42 rows, named like "settings, folder".
        for (const auto &[writer, writerName] : writers) {
            for (const auto &[target, targetName, reason] : targets)
                QTest::addRow("%s, %s", writerName, targetName) << writer << target << reason;
        }
    }

    // Nothing that is not a regular file is ever replaced and no file is made through a
    // dangling link; a link to a regular file is written through and stays a link.
    void writersStayInTheirLane()
    {
        QFETCH(Writer, writer);
        QFETCH(Target, target);
        QFETCH(QString, reason);
        test::ProgramFolder folder;
        test::RecordedErrors reports;
        const QString dir = folder.path();
        const Fixture fixture = fixtureOf(writer, dir);
        // The real file lies in a folder of its own, so that a temporary file left there by the
        // writer would show up in the listing checked below.
        const QString real = dir + u"/elsewhere/real"_s;
        const QString device = dir + u"/elsewhere/null"_s;
        const QString missing = dir + u"/missing"_s;
        QDir().mkpath(dir + u"/elsewhere"_s);
        // Neither a link nor a pipe can be made in a folder that does not exist, and the skin
        // list's target lies in a Skins folder.
        QDir().mkpath(QFileInfo(fixture.target).absolutePath());
        const QByteArray targetName = QFile::encodeName(fixture.target);

        switch (target) {
        case Target::Regular:
            writeAll(fixture.target, fixture.before);
            break;
        case Target::LinkToRegular:
            writeAll(real, fixture.before);
            QVERIFY(QFile::link(real, fixture.target));
            break;
        // Making a device node usually takes root rights, so without them the row is skipped
        // before the writer runs.
        case Target::LinkToDevice:
            // A null device of our own, so a fault here never costs the system its /dev/null.
            if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("this system lets no test make a device node");
            QVERIFY(QFile::link(device, fixture.target));
            break;
        case Target::DanglingLink:
            QVERIFY(QFile::link(missing, fixture.target));
            break;
        case Target::Folder:
            QVERIFY(QDir().mkpath(fixture.target));
            break;
        case Target::Fifo:
            // No process holds the other end of this pipe. A plain open for writing would hang the
            // test, so a writer has to find out the kind of file before it opens it.
            QCOMPARE(::mkfifo(targetName.constData(), 0644), 0);
            break;
        case Target::ReadOnly:
            writeAll(fixture.target, fixture.before);
            // Renaming a new file over this one needs write permission on the folder only, so the
            // rename alone would not be stopped. The refusal has to come from looking at the
            // file's own permissions.
            QVERIFY(QFile::setPermissions(fixture.target, QFile::ReadOwner | QFile::ReadGroup));
            break;
        }

        // Empty when the writer threw nothing.
        const QString message = runWriter(writer, dir, fixture);
        if (QTest::currentTestFailed())
            return;

        switch (target) {
        case Target::Regular:
            QVERIFY(S_ISREG(modeOf(fixture.target)));
            QVERIFY(readAll(fixture.target).contains(fixture.marker));
            break;
        case Target::LinkToRegular:
            QVERIFY(S_ISLNK(modeOf(fixture.target)));
            QCOMPARE(QFileInfo(fixture.target).symLinkTarget(), real);
            QVERIFY(readAll(real).contains(fixture.marker));
            // Replaced in its own folder, leaving no stray file beside the link.
            QCOMPARE(QDir(dir + u"/elsewhere"_s).entryList(QDir::Files | QDir::Hidden),
                     QStringList{u"real"_s});
            break;
        case Target::LinkToDevice:
            // Both ends are checked: a rename over the link would turn the name into a regular
            // file, and a rename over the link's end would do so to the device.
            QVERIFY(S_ISLNK(modeOf(fixture.target)));
            QVERIFY(S_ISCHR(modeOf(device)));
            break;
        case Target::DanglingLink:
            QVERIFY(S_ISLNK(modeOf(fixture.target)));
            QVERIFY(!QFileInfo::exists(missing));
            break;
        case Target::Folder:
            QVERIFY(S_ISDIR(modeOf(fixture.target)));
            // Hidden entries count too, so a temporary file with a leading dot inside the folder
            // would fail this.
            QVERIFY(QDir(fixture.target)
                        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            break;
        case Target::Fifo:
            // Only the kind is checked, since reading the pipe would block.
            QVERIFY(S_ISFIFO(modeOf(fixture.target)));
            break;
        case Target::ReadOnly:
            QVERIFY(S_ISREG(modeOf(fixture.target)));
            QCOMPARE(readAll(fixture.target), fixture.before);
            break;
        }

        // A letters file that cannot be kept costs only the next load a scan: no message.
        if (reason.isEmpty() || writer == Writer::LettersFile) {
            QCOMPARE(message, QString());
        } else {
            // The message must name the path the writer was given, in quotes, even where the
            // trouble lies at the far end of a link.
            QVERIFY2(message.contains(u'"' + fixture.target + u'"'), qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message));
        }
    }

    // A link that leads to another link is followed to the regular file at its end.
    void chainOfLinksIsWrittenAtItsEnd()
    {
        test::ProgramFolder folder;
        const QString real = folder.file(u"real.ini"_s);
        writeAll(real, "old");
        // The links hold bare names, which count from the folder of the link and not from the
        // working directory. The path is first.ini, middle.ini, real.ini.
        QVERIFY(QFile::link(u"real.ini"_s, folder.file(u"middle.ini"_s)));
        QVERIFY(QFile::link(u"middle.ini"_s, folder.file(u"first.ini"_s)));
        writeFileAtomically(folder.file(u"first.ini"_s), "new");
        QCOMPARE(readAll(real), "new");
        QVERIFY(S_ISLNK(modeOf(folder.file(u"first.ini"_s))));
        QVERIFY(S_ISLNK(modeOf(folder.file(u"middle.ini"_s))));
    }

    void loopOfLinksIsRefused()
    {
        test::ProgramFolder folder;
        const QString a = folder.file(u"a.ini"_s);
        // a.ini leads to b.ini and b.ini back to a.ini, so there is no file at the end; following
        // them has to stop with an error.
        QVERIFY(QFile::link(u"b.ini"_s, a));
        QVERIFY(QFile::link(u"a.ini"_s, folder.file(u"b.ini"_s)));
        const QString message = test::errorMessageOf([&] { writeFileAtomically(a, "x"); });
        QVERIFY2(message.contains(u"loop"_s), qPrintable(message));
        QVERIFY(S_ISLNK(modeOf(a)));
    }

    // The file written through a link keeps the permissions the player gave it.
    void writeThroughLinkKeepsPermissions()
    {
        test::ProgramFolder folder;
        const QString real = folder.file(u"real.ini"_s);
        writeAll(real, "old");
        // This is mode 0640, unlike the 0600 common for temporary files and the 0644 common for
        // new ones, so it survives only if the writer carries it over.
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(real, permissions));
        QVERIFY(QFile::link(real, folder.file(u"link.ini"_s)));
        writeFileAtomically(folder.file(u"link.ini"_s), "new");
        // Qt also reports the rights of the current user as ReadUser and WriteUser. They were not
        // part of the value set above and are masked out before comparing.
        QCOMPARE(QFileInfo(real).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 permissions);
    }
};

// These tests need no fonts or windows, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSafeWrites)
#include "tst_safe_writes.moc"
