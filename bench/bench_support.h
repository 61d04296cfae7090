#pragma once

// Helpers the benchmarks share: a private copy of the program folder, waiting for a window's
// first paint, medians and memory. The program's windows come from game/program_windows.h.

#include "game/program_windows.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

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
