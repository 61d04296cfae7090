// Times the start of the program on the shipped program folder: each window's creation and
// the first showing of the main window (which loads the word list), best of several runs.
// Usage: bench_startup [PROGRAM_FOLDER]   (default: the build's program folder)

#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "platform/error.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
struct Times
{
    double main = 1e9, splash = 1e9, box = 1e9, highScore = 1e9, show = 1e9;
};

double msSince(QElapsedTimer &timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString source =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VORPEX_BENCH_APP_DIR);
    // A copy, so the settings and letters files the start writes stay out of the build.
    QTemporaryDir copy;
    for (const QString &entry : QDir(source).entryList(QDir::Files))
        QFile::copy(source + u'/' + entry, copy.filePath(entry));
    const auto copyTree = [&](const QString &sub, const auto &self) -> void {
        QDir().mkpath(copy.filePath(sub));
        const QDir dir(source + u'/' + sub);
        for (const QString &f : dir.entryList(QDir::Files))
            QFile::copy(dir.filePath(f), copy.filePath(sub + u'/' + f));
        for (const QString &d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            self(sub + u'/' + d, self);
    };
    copyTree(QStringLiteral("Skins"), copyTree);
    copyTree(QStringLiteral("images"), copyTree);
    vorpex::setProgramFolder(copy.path());
    QDir::setCurrent(copy.path());
    vorpex::setErrorReporter(
        [](const QString &m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });

    Times best;
    double firstRun = 0;
    constexpr int kRuns = 7;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer whole;
        whole.start();
        QElapsedTimer timer;
        timer.start();
        auto fMain = std::make_unique<vorpex::TfMain>();
        best.main = std::min(best.main, msSince(timer));
        auto fSplash = std::make_unique<vorpex::TfSplash>();
        best.splash = std::min(best.splash, msSince(timer));
        auto fMsgBox = std::make_unique<vorpex::TfMsgBox>(*fMain);
        vorpex::setMsgBox(fMsgBox.get());
        best.box = std::min(best.box, msSince(timer));
        auto fHighScore = std::make_unique<vorpex::TfHighScore>(*fMain);
        best.highScore = std::min(best.highScore, msSince(timer));
        fMain->show();
        QCoreApplication::processEvents();
        best.show = std::min(best.show, msSince(timer));
        if (run == 0)
            firstRun = double(whole.nsecsElapsed()) / 1e6;
        fMain->hide();
        vorpex::setMsgBox(nullptr);
    }
    std::printf("start of the program, best of %d runs\n", kRuns);
    std::printf("main window created          %7.1f ms\n", best.main);
    std::printf("about window created         %7.1f ms\n", best.splash);
    std::printf("message box created          %7.1f ms\n", best.box);
    std::printf("high-score window created    %7.1f ms\n", best.highScore);
    std::printf("main window shown, list read %7.1f ms\n", best.show);
    std::printf("total                        %7.1f ms\n",
                best.main + best.splash + best.box + best.highScore + best.show);
    std::printf("first run (fonts, first scan of the list) %.1f ms\n", firstRun);
    return 0;
}
