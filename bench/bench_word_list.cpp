// Loading a word list against the least any loader must do: read the file, decode it and split
// it into lines. Exits non-zero when a load path is slower than its bound allows.

#include "game/word_list.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

constexpr int kLines = 1'000'000;
constexpr int kRounds = 11;
constexpr double kScanBound = 2.0;
constexpr double kLettersFileBound = 1.2;

// About ten bytes a line: mostly plain words, some with letters outside A to Z and a few empty
// lines, as in a real list.
QByteArray makeList(qsizetype *words)
{
    const QList<QByteArray> extras = {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F",
                                      "\xC3\xA9", "\xC3\xA8", "\xC3\xA7", "\xC3\xB1",
                                      "\xC3\xA5", "\xC3\xB8", "\xC5\x82", "\xC5\xBE"};
    QRandomGenerator random(20260101);
    QByteArray list;
    list.reserve(kLines * 11);
    *words = 0;
    for (int i = 0; i < kLines; ++i) {
        if (random.bounded(200) == 0) {
            list += '\n';
            continue;
        }
        ++*words;
        const int length = 5 + random.bounded(7);
        for (int k = 0; k < length; ++k) {
            if (random.bounded(40) == 0)
                list += extras[random.bounded(int(extras.size()))];
            else
                list += char('a' + random.bounded(26));
        }
        list += '\n';
    }
    return list;
}

class QuietProgress : public vorpex::WordListProgress
{
public:
    void begin(qint64) override { ++begun; }
    bool step(qint64) override { return true; }
    void finish(qint64) override {}

    int begun = 0;
};

struct Measured
{
    const char *name;
    qsizetype expectedLines;
    std::function<void()> prepare;
    std::function<qsizetype()> run;
    qint64 best = std::numeric_limits<qint64>::max();
};

[[noreturn]] void stop(const char *message)
{
    std::fprintf(stderr, "%s\n", message);
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Freed memory stays with the process: otherwise each run spends much of its time on the
    // kernel mapping the same pages in again, more so for the run that holds the most memory.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QTemporaryDir dir;
    if (!dir.isValid())
        stop("no temporary folder");
    const QString listPath = dir.filePath(QStringLiteral("bench.lst"));
    const QString lettersPath = dir.filePath(QStringLiteral("bench.ini"));
    qsizetype words = 0;
    {
        QFile file(listPath);
        const QByteArray list = makeList(&words);
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
            stop("cannot write the word list");
    }

    QuietProgress progress;
    const auto load = [&] {
        return vorpex::loadWordList(listPath, dir.path(), &progress).value().words.size();
    };
    int scansBefore = 0;
    std::array<Measured, 3> measured = {
        Measured{"baseline (read, decode, split)",
                 kLines + 1,
                 {},
                 [&] {
                     QFile file(listPath);
                     if (!file.open(QIODevice::ReadOnly))
                         stop("cannot read the word list");
                     // The split leaves one empty piece after the last line end.
                     return vorpex::decodeText(file.readAll()).split(u'\n').size();
                 }},
        Measured{"load without letters file", words, [&] { QFile::remove(lettersPath); }, load},
        Measured{"load with letters file", words,
                 [&] {
                     if (!QFile::exists(lettersPath))
                         stop("the letters file was not written");
                     scansBefore = progress.begun;
                 },
                 load},
    };
    // The rounds take turns, so that other work on the machine slows each kind alike.
    for (int round = 0; round < kRounds; ++round) {
        for (Measured &m : measured) {
            if (m.prepare)
                m.prepare();
            QElapsedTimer timer;
            timer.start();
            const qsizetype lines = m.run();
            m.best = std::min(m.best, timer.nsecsElapsed());
            if (lines != m.expectedLines)
                stop("wrong number of lines read");
        }
        if (progress.begun != scansBefore)
            stop("the letters file was not used");
    }

    const qint64 baseline = measured[0].best;
    const double scanRatio = double(measured[1].best) / double(baseline);
    const double lettersRatio = double(measured[2].best) / double(baseline);
    std::printf("%d lines, best of %d runs\n", kLines, kRounds);
    std::printf("%-32s %8.1f ms\n", measured[0].name, double(baseline) / 1e6);
    std::printf("%-32s %8.1f ms  ratio %.2f (bound %.1f)\n", measured[1].name,
                double(measured[1].best) / 1e6, scanRatio, kScanBound);
    std::printf("%-32s %8.1f ms  ratio %.2f (bound %.1f)\n", measured[2].name,
                double(measured[2].best) / 1e6, lettersRatio, kLettersFileBound);
    const bool ok = scanRatio <= kScanBound && lettersRatio <= kLettersFileBound;
    if (!ok)
        std::printf("FAILED: a load path exceeds its bound\n");
    return ok ? 0 : 1;
}
