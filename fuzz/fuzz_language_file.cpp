// Language files: any file reads without harm, and the three ways the program reads one (the
// language list from bytes it checked, a window from one reading, a notice from the file
// afresh) find the same texts; every key reads as the first value of its name in sections of
// its name; item lists split and join again as they were.
#include "fuzz_support.h"

#include "core/language_file.h"
#include "core/message_texts.h"
#include "platform/profile_file.h"

#include <QHash>

using namespace vorpex;

namespace {
// Reading afresh parses the whole file for each key: a few keys show that it agrees.
constexpr int kKeysReadAfresh = 12;

bool sameSections(const QList<ProfileSection> &a, const QList<ProfileSection> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].entries != b[i].entries)
            return false;
    }
    return true;
}

void checkItemList(const QString &value)
{
    const QStringList lines = TextToLines(value);
    fuzz::check(!lines.isEmpty(), "an item list has an item");
    const qsizetype lastBar = value.lastIndexOf(u'|');
    if (lastBar < 0)
        fuzz::check(lines == QStringList{QString()}, "a value without a bar is one empty line");
    else
        fuzz::check(LinesToText(lines) == value.left(lastBar + 1),
                    "items join to the value up to its last bar");
    fuzz::check(TextToLines(LinesToText(lines)) == lines, "items join and split as they were");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString path = fuzz::scratchFile(QStringLiteral("fuzz.lng"));
    fuzz::writeFile(path, bytes);

    const ProfileFile listed = ProfileFile::fromBytes(path, bytes);
    const ProfileFile once = ProfileFile::readOnce(path);
    const ProfileFile afresh(path);
    const QList<ProfileSection> sections = listed.readAllSections();
    fuzz::check(sameSections(sections, once.readAllSections()) &&
                    sameSections(sections, afresh.readAllSections()),
                "every reading finds the same sections");

    // The first value of each key in the sections of each name, as reads see them.
    QHash<QString, QHash<QString, QString>> first;
    int looked = 0;
    for (const ProfileSection &section : sections) {
        QHash<QString, QString> &keys = first[section.name.toCaseFolded()];
        for (const auto &[key, value] : section.entries) {
            checkItemList(value);
            if (keys.contains(key.toCaseFolded()))
                continue;
            keys.insert(key.toCaseFolded(), value);
            const QString def = QStringLiteral("\x01missing");
            fuzz::check(once.readString(section.name, key, def) == value,
                        "a key reads as its first value");
            if (++looked > kKeysReadAfresh)
                continue;
            fuzz::check(afresh.readString(section.name, key, def) == value,
                        "a key read afresh reads as its first value");
            fuzz::check(languageText(path, section.name, key) == value,
                        "a language text reads as its value");
        }
    }

    const MessageTexts texts = MessageTexts::read(once);
    const MessageTexts english;
    fuzz::check(texts.MsgNewGame == once.readString(QString::fromUtf16(lng::Messages),
                                                    english.MsgNewGame, english.MsgNewGame),
                "a message reads under its English key");
    fuzz::check(texts.TextGiveUp == once.readString(QString::fromUtf16(lng::Buttons),
                                                    english.TextGiveUp, english.TextGiveUp),
                "a caption reads under its English key");
    for (const int left : {0, 1, 2, 12}) {
        const QString line = texts.missesLeft(left);
        if (left != 1 && texts.MsgMissesLeft.contains(QStringLiteral("%1")))
            fuzz::check(line.contains(QString::number(left)), "the misses left are shown");
    }
    fuzz::check(texts.wordListFilters().size() == 3, "three file types");
    return 0;
}
