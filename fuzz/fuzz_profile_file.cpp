// The profile (INI) reader and writer: any file reads without harm, and a key written reads
// back as written, whatever the file held before.
#include "fuzz_support.h"

#include "platform/error.h"
#include "platform/profile_file.h"

using vorpex::ProfileFile;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("fuzz.ini"));
    fuzz::writeFile(path, QByteArrayView(data, qsizetype(size)));
    ProfileFile file(path);

    const QStringList sections = file.readSections();
    QString section = QStringLiteral("Fuzz");
    QString key = QStringLiteral("Key");
    // A NUL in a written name becomes a blank (as line breaks do), so such a name cannot be
    // written back as it was read.
    const auto writable = [](const QString &name) { return !name.contains(QChar(u'\0')); };
    for (const QString &s : sections) {
        for (const QString &k : file.readKeys(s)) {
            file.readString(s, k, QString());
            file.readInteger(s, k, 7);
            if (writable(s) && writable(k)) {
                section = s;
                key = k;
            }
        }
    }

    // A key of the file itself, and a new key in a new section.
    const QString value = QStringLiteral("written value");
    try {
        file.writeString(section, key, value);
    } catch (const vorpex::Error &) {
        // A file that is no text (NUL bytes, broken UTF-16) is refused, never overwritten.
        fuzz::check(fuzz::readFile(path) == QByteArrayView(data, qsizetype(size)),
                    "refused file is left as it was");
        return 0;
    }
    fuzz::check(file.readString(section, key, QString()) == value, "written key reads back");
    file.writeInteger(QStringLiteral("New Section"), QStringLiteral("iNumber"), -12345);
    fuzz::check(file.readInteger(QStringLiteral("New Section"), QStringLiteral("iNumber"), 0) ==
                    -12345,
                "written number reads back");
    fuzz::check(file.readString(section, key, QString()) == value, "earlier key survives");
    file.eraseSection(QStringLiteral("New Section"));
    fuzz::check(!file.sectionExists(QStringLiteral("New Section")), "erased section is gone");
    return 0;
}
