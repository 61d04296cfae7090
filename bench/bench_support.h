#pragma once

// Helpers the benchmarks share: a private copy of the program folder, the program's windows
// made as the program makes them, waiting for a window's first paint, medians and memory.

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace vorpex {
class TfHighScore;
class TfMain;
class TfMsgBox;
class TfOptions;
class TfSplash;
} // namespace vorpex

namespace vorpex::bench {

// A copy of the program folder in a temporary folder, so that the settings, letters and score
// files a start writes stay out of the build. Removed with the object.
class ProgramCopy
{
public:
    explicit ProgramCopy(const QString &source);
    ~ProgramCopy();
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

// Every window of the program, made in the program's order and wired as the program wires
// them. Destroying it writes the score files, as quitting the program does.
struct ProgramWindows
{
    ProgramWindows();
    ~ProgramWindows();

    std::unique_ptr<TfMain> fMain;
    std::unique_ptr<TfSplash> fSplash;
    std::unique_ptr<TfMsgBox> fMsgBox;
    std::unique_ptr<TfOptions> fOptions;
    std::unique_ptr<TfHighScore> fHighScore;
};

// The bare window the start is compared with: 520 x 420, one label.
std::unique_ptr<QWidget> makeBareWindow();

// Shows the window and returns once its first paint is done (false after ten seconds without
// one).
bool showAndWaitForPaint(QWidget *window);

// Resident and peak memory of this process, from the kernel, in kilobytes.
long residentKb();
long peakResidentKb();
// Heap bytes in use by this process, as the C library counts them.
long long heapInUse();

double median(std::vector<double> values);
double worst(const std::vector<double> &values);

} // namespace vorpex::bench
