// Compares the program's start with the start of a bare Qt window of the same size (520 x 420
// with one label, shown and painted once), in time and in memory.
//
// Usage: bench_startup [--runs N] [--scale F] [--size P] [PROGRAM_FOLDER]
//        (default: 15 runs, scale 1, the window size the settings give, the build's program
//        folder)
//
// With --size the program's settings choose the window size P (percent) and the bare window is
// shown at the scale that size gives on the desktop's scale F, so that both draw as many pixels.
//
// With --scale every window is shown at that device pixel ratio (QT_SCALE_FACTOR), as on a
// screen of high pixel density, and the program at scale F is compared both with the bare
// window at scale F and with the program's own start at scale 1.
//
// Two measures, both alternating the baseline and the program so that a change in the
// machine's load falls on both alike:
//
// 1. Separate processes: this executable is launched again for each start, alternately as the
//    bare window and as the program, and times the launch to the end of the first paint (the
//    program's main window painted and its default word list loaded). Each process reports its
//    resident memory at that moment. Both kinds of process are the same executable with the
//    same libraries, so they pay alike for loading Qt, the platform plugin and the fonts: the
//    difference is what the program adds. This is the start a player sees.
// 2. One process: after one bare window has paid for what Qt sets up once, the bare window and
//    the program are made, shown and painted in turn and destroyed again. The memory each adds
//    is the heap in use while it lives (the C library's count), because resident memory is not
//    given back when a window is destroyed and so cannot be compared within one process.
//
// Without a display the offscreen platform is used; under X (xvfb-run) each window is a real
// X window.

#include "bench_support.h"

#include "controls/accessibility.h"
#include "controls/application.h"
#include "game/main_window.h"
#include "game/window_scale.h"
#include "platform/error.h"
#include "platform/paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace vorpex;
using namespace vorpex::bench;

namespace {

// Qt's warnings (the offscreen platform has no window masks) would drown the figures.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Processor time this process has used, user and system.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One start in this process; prints when its first paint ended and the memory at that moment.
int runChild(const QString &kind, int argc, char *argv[])
{
    Application app(argc, argv);
    const long appKb = residentKb();
    setErrorReporter([](const QString &m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
    bool painted = false;
    std::unique_ptr<QWidget> bare;
    std::unique_ptr<ProgramWindows> program;
    if (kind == u"bare") {
        bare = makeBareWindow();
        painted = showAndWaitForPaint(bare.get());
    } else {
        // As the program starts: its accessibility first, then its windows.
        installAccessibility();
        QDir::setCurrent(programFolder());
        program = std::make_unique<ProgramWindows>();
        painted = showAndWaitForPaint(program->fMain.get());
    }
    const qint64 paintedNs = nowNs();
    if (!painted)
        return 2;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("painted %lld rss %ld peak %ld app %ld cpu %.3f faults %ld\n", (long long)paintedNs,
                residentKb(), peakResidentKb(), appKb, cpuMs(), usage.ru_minflt);
    std::fflush(stdout);
    // Quit without the teardown, which a start does not include; the score files are not
    // written by a start either.
    std::_Exit(0);
}

struct ChildResult
{
    double ms = 0;
    double rssMb = 0;
    double peakMb = 0;
    double addedMb = 0;
    double cpuMs = 0;
    double faults = 0;
};

bool launch(const QString &kind, const QString &folder, const QString &scale, ChildResult *result)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORPEX_HOME"), folder);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = nowNs();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() != 12 || f[0] != "painted")
        return false;
    result->ms = double(f[1].toLongLong() - started) / 1e6;
    result->rssMb = f[3].toDouble() / 1024;
    result->peakMb = f[5].toDouble() / 1024;
    result->addedMb = (f[3].toDouble() - f[7].toDouble()) / 1024;
    result->cpuMs = f[9].toDouble();
    result->faults = f[11].toDouble();
    return true;
}

struct Series
{
    std::vector<double> ms, cpu, rss, peak, added, faults;
    void add(const ChildResult &r)
    {
        ms.push_back(r.ms);
        cpu.push_back(r.cpuMs);
        rss.push_back(r.rssMb);
        peak.push_back(r.peakMb);
        added.push_back(r.addedMb);
        faults.push_back(r.faults);
    }
};

double ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

// The scale the windows are shown at, from the command line; it must be set before the
// application object exists.
QString scaleArgument(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QStringLiteral("1");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), argc, argv);

    const QString scale = scaleArgument(argc, argv);
    bool scaleValid = false;
    const bool scaled = scale.toDouble(&scaleValid) != 1;
    if (!scaleValid || scale.toDouble() <= 0) {
        std::fprintf(stderr, "bench_startup: --scale takes a number above 0\n");
        return 2;
    }
    const QString unscaled = QStringLiteral("1");
    qputenv("QT_SCALE_FACTOR", scale.toLocal8Bit());
    Application app(argc, argv);
    setErrorReporter([](const QString &m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
    int runs = 15;
    int windowSize = 0;
    QString source = QStringLiteral(VORPEX_BENCH_APP_DIR);
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--runs" && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == u"--scale" && i + 1 < args.size())
            ++i;
        else if (args[i] == u"--size" && i + 1 < args.size())
            windowSize = args[++i].toInt();
        else
            source = args[i];
    }
    ProgramCopy copy(source);
    // The bare window draws at the scale the program's window size gives.
    QString bareScale = scale;
    if (windowSize > 0) {
        QFile settings(copy.path() + QStringLiteral("/vorpex20.ini"));
        if (!settings.open(QIODevice::WriteOnly) ||
            settings.write("[Options]\r\nWindowSize=" + QByteArray::number(windowSize) +
                           "\r\n") < 0) {
            std::fprintf(stderr, "bench_startup: cannot write the settings file\n");
            return 1;
        }
        bareScale = QString::number(scale.toDouble() * windowSize / 100);
        std::printf("window size %d %%, bare window at scale %s\n", windowSize,
                    qPrintable(bareScale));
    }
    std::printf("platform %s, scale %s, %d runs of each, load average at start: ",
                qPrintable(QGuiApplication::platformName()), qPrintable(scale), runs);
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("%s", loadavg.readAll().constData());

    // A first start writes the settings and the letters file; it is timed apart, and the runs
    // after it are the start a player has every day.
    ChildResult first;
    if (!launch(QStringLiteral("program"), copy.path(), scale, &first)) {
        std::fprintf(stderr, "the program's start failed\n");
        return 1;
    }
    Series bare, program, programUnscaled;
    for (int run = 0; run < runs; ++run) {
        // The order turns from run to run, so that none always follows another.
        enum Kind { Bare, Program, ProgramUnscaled };
        std::vector<Kind> order = {Bare, Program};
        if (scaled)
            order.push_back(ProgramUnscaled);
        std::rotate(order.begin(), order.begin() + run % int(order.size()), order.end());
        for (const Kind kind : order) {
            ChildResult r;
            const bool ok = kind == Bare ? launch(QStringLiteral("bare"), copy.path(), bareScale, &r)
                            : kind == Program
                                ? launch(QStringLiteral("program"), copy.path(), scale, &r)
                                : launch(QStringLiteral("program"), copy.path(), unscaled, &r);
            if (!ok)
                return 1;
            (kind == Bare ? bare : kind == Program ? program : programUnscaled).add(r);
        }
    }
    std::printf("\nseparate processes, launch to the end of the first paint (medians)\n");
    if (scaled)
        std::printf("                     bare window    program    ratio program at 1   ratio\n");
    else
        std::printf("                     bare window    program    ratio\n");
    const auto row = [&](const char *name, const char *unit, int decimals,
                         const std::vector<double> Series::*values) {
        const double b = median(bare.*values);
        const double p = median(program.*values);
        std::printf("%-20s %9.*f %s %7.*f %s %8.2f", name, decimals, b, unit, decimals, p, unit,
                    ratio(p, b));
        if (scaled) {
            const double u = median(programUnscaled.*values);
            std::printf(" %9.*f %s %6.2f", decimals, u, unit, ratio(p, u));
        }
        std::printf("\n");
    };
    row("start-up time", "ms", 1, &Series::ms);
    row("processor time", "ms", 1, &Series::cpu);
    row("resident memory", "MB", 1, &Series::rss);
    row("peak resident memory", "MB", 1, &Series::peak);
    row("added after QApp", "MB", 1, &Series::added);
    // Each page of memory touched for the first time costs a fault; on some virtual machines
    // a fault costs more than 10 microseconds, and then faults weigh on the time as much as
    // the work does.
    row("page faults", "  ", 0, &Series::faults);
    std::printf("the program's first start (writes its settings): %.1f ms\n", first.ms);

    // One process.
    setProgramFolder(copy.path());
    QDir::setCurrent(copy.path());
    // The program sets the window size as it starts; the bare windows take it from here on.
    if (windowSize > 0)
        setWindowScale(windowSize);
    {
        // Qt's own first-time set-up (platform, fonts, style) is paid here, by neither side.
        const auto warmUp = makeBareWindow();
        showAndWaitForPaint(warmUp.get());
    }
    std::vector<double> bareMs, programMs, bareHeap, programHeap;
    double firstProgramMs = 0;
    for (int run = 0; run < runs + 1; ++run) {
        const auto timeBare = [&] {
            const long long heapBefore = heapInUse();
            QElapsedTimer timer;
            timer.start();
            const auto window = makeBareWindow();
            showAndWaitForPaint(window.get());
            bareMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            bareHeap.push_back(double(heapInUse() - heapBefore) / (1024 * 1024));
        };
        const auto timeProgram = [&] {
            const long long heapBefore = heapInUse();
            QElapsedTimer timer;
            timer.start();
            ProgramWindows windows;
            showAndWaitForPaint(windows.fMain.get());
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            const double heap = double(heapInUse() - heapBefore) / (1024 * 1024);
            // The program's own first-time costs (its fonts, the picture decoders) show in
            // its first run, which the medians leave out.
            if (run == 0) {
                firstProgramMs = ms;
                return;
            }
            programMs.push_back(ms);
            programHeap.push_back(heap);
        };
        if (run % 2 == 0) {
            timeBare();
            timeProgram();
        } else {
            timeProgram();
            timeBare();
        }
    }
    std::printf("\none process, made, shown and painted in turn (medians)\n");
    std::printf("                      bare window    program    ratio\n");
    std::printf("start-up time        %9.2f ms %7.2f ms %8.2f\n", median(bareMs), median(programMs),
                ratio(median(programMs), median(bareMs)));
    std::printf("heap added           %9.2f MB %7.2f MB %8.2f\n", median(bareHeap),
                median(programHeap), ratio(median(programHeap), median(bareHeap)));
    std::printf("the program's first run in this process: %.1f ms\n", firstProgramMs);
    return 0;
}
