/*
 * Checks that changes gathered in a ProfileEdit reach the disk together at commit() or not at all,
 * and that readAllSections() lists a whole profile file. Where a test needs a file, it writes
 * test.ini into the folder init() has just made. It then works through a ProfileFile, with a
 * ProfileEdit on top for changes, and compares the bytes on disk or the sections read.
 */
#include "platform/error.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using vorpex::ProfileEdit;
using vorpex::ProfileFile;

class TestProfileEdit : public QObject
{
    Q_OBJECT

private:
    vorpex::test::ProgramFolder *m_folder = nullptr;
    QString ini() const { return m_folder->file(u"test.ini"_s); }

private Q_SLOTS:
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void changesReachTheFileOnlyAtCommit()
    {
        const QByteArray before = "; kept\r\n[A]\r\nk=1\r\n\r\n[B]\r\nx=2\r\n";
        m_folder->write(u"test.ini"_s, before);
        ProfileFile file(ini());
        ProfileEdit edit(file);
        // Names match without regard to case, so "a" and "K" find [A] k=1, and the file keeps its
        // own spelling of both.
        edit.writeString(u"a"_s, u"K"_s, u"one"_s);
        edit.eraseSection(u"B"_s);
        edit.writeString(u"C"_s, u"y"_s, u"3"_s);
        QCOMPARE(m_folder->read(u"test.ini"_s), before);
        edit.commit();
        QCOMPARE(m_folder->read(u"test.ini"_s), "; kept\r\n[A]\r\nk=one\r\n\r\n[C]\r\ny=3\r\n"_ba);
    }

    void renameKeepsKeysCommentsAndPlace()
    {
        m_folder->write(u"test.ini"_s, "[Graphic 3]\nName=x\n;note\nOwn=1\n[Z]\nz=1\n");
        ProfileFile file(ini());
        ProfileEdit edit(file);
        edit.renameSection(u"graphic 3"_s, u"Graphic 2"_s);
        edit.commit();
        QCOMPARE(m_folder->read(u"test.ini"_s), "[Graphic 2]\nName=x\n;note\nOwn=1\n[Z]\nz=1\n"_ba);
    }

    void nothingChangedWritesNothing()
    {
        ProfileFile file(ini());
        ProfileEdit edit(file);
        // Erasing or renaming a section that is not there counts as no change, so commit() must
        // not even create the file.
        edit.eraseSection(u"Missing"_s);
        edit.renameSection(u"Missing"_s, u"Other"_s);
        edit.commit();
        QVERIFY(!QFile::exists(ini()));
    }

    void failedCommitLeavesTheFileAsItWas()
    {
        const QByteArray before = "[A]\r\nk=1\r\n";
        m_folder->write(u"test.ini"_s, before);
        ProfileFile file(ini());
        ProfileEdit edit(file);
        for (int i = 0; i < 20; ++i)
            edit.writeString(u"S"_s + QString::number(i), u"k"_s, u"a long enough value"_s);
        QString message;
        {
            // The limit lives only inside this block. The 20 new "k=" lines alone take 420 bytes,
            // far over 32, so commit() has to fail and leave the 10 bytes it found.
            const vorpex::test::FileSizeLimit limit(32);
            message = vorpex::test::errorMessageOf([&] { edit.commit(); });
        }
        QVERIFY2(message.contains(u"test.ini"_s), qPrintable(message));
        QCOMPARE(m_folder->read(u"test.ini"_s), before);
    }

    void readAllSectionsReadsValuesAsReadStringDoes()
    {
        m_folder->write(u"test.ini"_s, "[A]\nk = \"quoted\" \n;c=no\nK=second\n[A]\nk=again\n"_ba +
                                           "[B]\nlong=" + QByteArray(1100, 'v') + "\n");
        const QList<vorpex::ProfileSection> sections = ProfileFile(ini()).readAllSections();
        QCOMPARE(sections.size(), 3);
        QCOMPARE(sections[0].name, u"A"_s);
        // The repeated [A] stays a section of its own. The first one holds k and K as two entries,
        // the comment line gives none, and value() takes the first match.
        QCOMPARE(sections[0].entries.size(), 2);
        QCOMPARE(sections[0].value(u"K"_s, {}), u"quoted"_s);
        QCOMPARE(sections[1].value(u"k"_s, {}), u"again"_s);
        QCOMPARE(sections[2].value(u"long"_s, {}).size(), ProfileFile::kMaxValueLength);
        QCOMPARE(sections[2].value(u"none"_s, u"dflt"_s), u"dflt"_s);
    }

    // The section list of the original API stops at 8192 bytes of names; this one does not.
    void readAllSectionsListsEverySection()
    {
        QByteArray text;
        // A name takes 27 characters, one to three digits and a NUL, which makes 30890 bytes for
        // all 1000, so readSections() has to fall short.
        for (int i = 0; i < 1000; ++i)
            text += "[A section with a long name " + QByteArray::number(i) + "]\nk=v\n";
        m_folder->write(u"test.ini"_s, text);
        const ProfileFile file(ini());
        QVERIFY(file.readSections().size() < 1000);
        QCOMPARE(file.readAllSections().size(), 1000);
    }
};

QTEST_GUILESS_MAIN(TestProfileEdit)
#include "tst_profile_edit.moc"
