// Score files: any file reads without harm into at most ten entries, and the entries written
// and read back are the same.
#include "fuzz_support.h"

#include "core/high_score_file.h"
#include "core/high_score_list.h"

using namespace vorpex;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("score.nf0"));
    fuzz::writeFile(path, QByteArrayView(data, qsizetype(size)));
    const QStringList lines = readScoreFile(path);
    fuzz::check(lines.size() <= kMaxHighScoreEntries, "at most ten entries");
    for (const QString &line : lines) {
        parseHighScoreEntry(line);
        RanksAbove(line, GameResult{10, 1, 2});
    }
    writeScoreFile(path, lines);
    fuzz::check(readScoreFile(path) == lines, "written entries read back");
    return 0;
}
