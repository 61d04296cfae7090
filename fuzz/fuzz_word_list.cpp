// Word lists and their letters files: any pair of files loads without harm, or is refused as
// no text, and a second load (which finds the letters file the first one wrote, or kept, in
// either of its folders) agrees with the first. The input is the word list, optionally followed
// by a NUL byte and a letters file.
#include "fuzz_support.h"

#include "core/word_list.h"

#include <QDir>

using namespace vorpex;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString list = fuzz::scratchFile(QStringLiteral("fuzz.lst"));
    const QString letters = fuzz::scratchFile(QStringLiteral("fuzz.ini"));
    QFile::remove(letters);
    fuzz::writeFile(list, split < 0 ? input : input.first(split));
    if (split >= 0)
        fuzz::writeFile(letters, input.sliced(split + 1));

    const QString own = fuzz::scratchFile(QStringLiteral("own"));
    QDir(own).removeRecursively();
    const LettersFolders folders(fuzz::scratch().path(), own);
    const auto load = [&]() -> std::optional<WordListContents> {
        try {
            return loadWordList(list, folders, nullptr);
        } catch (const Error &) {
            return std::nullopt;
        }
    };
    const std::optional<WordListContents> first = load();
    const std::optional<WordListContents> second = load();
    fuzz::check(first.has_value() == second.has_value(), "both loads read or both refuse");
    if (!first)
        return 0;
    fuzz::check(first->words == second->words, "second load finds the same words");
    fuzz::check(first->extraLetters == second->extraLetters, "second load finds the same letters");
    fuzz::check(!first->extraLetters.isEmpty() &&
                    first->extraLetters.first() == QString::number(first->words.size()),
                "letters begin with the word count");
    return 0;
}
