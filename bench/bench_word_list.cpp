// Loading a word list of a million lines: the memory it takes beyond the program's own, and
// that it gives back when a small list replaces it; the longest the window would go without
// handling its events during a load; and the time of a load against the least any loader must
// do: read the file, decode it and split it into lines. Each with and without a letters file.
// Exits non-zero when a figure misses its target.

#include "bench_support.h"
#include "core/word_list.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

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
// A loaded list takes at most twice its file's size beyond the program's own memory.
constexpr double kMemoryBound = 2.0;
// The window answers within this at every moment of a load.
constexpr qint64 kLongestGapBoundMs = 100;
// A small list in its place leaves at most this beyond the program's own memory.
constexpr long kGivenBackSlackKb = 1024;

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

// Handles events as the program's progress display does.
class AnsweringProgress : public vorpex::WordListProgress
{
public:
    void begin(qint64) override {}
    bool step(qint64) override
    {
        QCoreApplication::processEvents();
        return true;
    }
    void finish(qint64) override {}
    bool keepAnswering() override
    {
        QCoreApplication::processEvents();
        return true;
    }
};

// The longest time between two events handled: a timer that wants to run every millisecond
// notes each time it gets to.
class GapWatch
{
public:
    GapWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { note(); });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    qint64 stopMs()
    {
        note();
        m_timer.stop();
        return m_longest / 1'000'000;
    }

private:
    void note()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

struct LoadFigures
{
    long ownKb = 0;      // before the load
    long loadedKb = 0;   // with the list held
    long peakKb = 0;     // the most during the load
    long replacedKb = 0; // with a small list held in its place
    qint64 longestGapMs = 0;
};

// Loads the list into held, which holds nothing before, then a small list in its place.
LoadFigures measureLoad(const QString &list, const QString &smallList, const QString &folder,
                        vorpex::WordListContents &held)
{
    LoadFigures f;
    AnsweringProgress progress;
    GapWatch watch;
    QCoreApplication::processEvents();
    f.ownKb = vorpex::bench::residentKb();
    resetPeakMemory();
    watch.start();
    held = vorpex::loadWordList(list, folder, &progress);
    f.longestGapMs = watch.stopMs();
    f.loadedKb = vorpex::bench::residentKb();
    f.peakKb = vorpex::bench::peakResidentKb();
    held = vorpex::loadWordList(smallList, folder, &progress);
    f.replacedKb = vorpex::bench::residentKb();
    held = {};
    return f;
}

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
    QTemporaryDir dir;
    if (!dir.isValid())
        stop("no temporary folder");
    const QString listPath = dir.filePath(QStringLiteral("bench.lst"));
    const QString lettersPath = dir.filePath(QStringLiteral("bench.ini"));
    const QString smallPath = dir.filePath(QStringLiteral("small.lst"));
    qsizetype words = 0;
    qint64 fileBytes = 0;
    {
        QFile file(listPath);
        const QByteArray list = makeList(&words);
        fileBytes = list.size();
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
            stop("cannot write the word list");
        QFile small(smallPath);
        const QByteArray smallList = list.first(20'000);
        if (!small.open(QIODevice::WriteOnly) || small.write(smallList) != smallList.size())
            stop("cannot write the small word list");
    }

    // Memory and answering first, while the process holds only what the program would.
    vorpex::WordListContents held;
    QFile::remove(lettersPath);
    const LoadFigures scanning = measureLoad(listPath, smallPath, dir.path(), held);
    if (!QFile::exists(lettersPath))
        stop("the letters file was not written");
    const LoadFigures stored = measureLoad(listPath, smallPath, dir.path(), held);
    const double fileKb = double(fileBytes) / 1024.0;
    bool ok = true;
    std::printf("%d lines, %.1f MB\n", kLines, fileKb / 1024.0);
    for (const auto &[name, f] : {std::pair{"load without letters file", scanning},
                                  std::pair{"load with letters file", stored}}) {
        const double beyond = double(f.loadedKb - f.ownKb);
        const long left = f.replacedKb - f.ownKb;
        std::printf("%-32s memory beyond the program's own %6.1f MB = %.2f x the file (bound "
                    "%.1f), at its peak %.1f MB; with a small list in its place %ld kB; longest "
                    "gap between events %lld ms (bound %lld)\n",
                    name, beyond / 1024.0, beyond / fileKb, kMemoryBound,
                    double(f.peakKb - f.ownKb) / 1024.0, left, (long long)f.longestGapMs,
                    (long long)kLongestGapBoundMs);
        ok = ok && beyond <= kMemoryBound * fileKb && left <= kGivenBackSlackKb &&
             f.longestGapMs < kLongestGapBoundMs;
    }

    // Freed memory stays with the process from here: otherwise each timed run spends much of
    // its time on the kernel mapping the same pages in again, more so for the run that holds
    // the most memory.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    QuietProgress progress;
    const auto load = [&] {
        return vorpex::loadWordList(listPath, dir.path(), &progress).words.size();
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
    std::printf("time, best of %d runs\n", kRounds);
    std::printf("%-32s %8.1f ms\n", measured[0].name, double(baseline) / 1e6);
    std::printf("%-32s %8.1f ms  ratio %.2f (bound %.1f)\n", measured[1].name,
                double(measured[1].best) / 1e6, scanRatio, kScanBound);
    std::printf("%-32s %8.1f ms  ratio %.2f (bound %.1f)\n", measured[2].name,
                double(measured[2].best) / 1e6, lettersRatio, kLettersFileBound);
    ok = ok && scanRatio <= kScanBound && lettersRatio <= kLettersFileBound;
    if (!ok)
        std::printf("FAILED: a figure misses its target\n");
    return ok ? 0 : 1;
}
