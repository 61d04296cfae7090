/*
 * Gives the benchmarks a disposable program folder, a baseline window, a wait for the first paint,
 * memory readings and summary figures. A folder copy lives as long as its ProgramCopy object, so
 * that object must outlast whatever uses the path. Resident figures are parsed from the kernel's
 * status text, while heap use comes from the C library's allocator. The summary functions give 0
 * for an empty series.
 */
#include "bench_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>

namespace vorpex::bench {

namespace {
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir dir(from);
    for (const QString &f : dir.entryList(QDir::Files))
        QFile::copy(dir.filePath(f), to + u'/' + f);
    for (const QString &d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(dir.filePath(d), to + u'/' + d);
}

// Sees the first paint event of a window; the paint and the flush that follows it are done
// by the time the event loop pass that delivered it returns.
class PaintWatch : public QObject
{
public:
    // The window must outlive this object, because the destructor uses the pointer again.
    explicit PaintWatch(QWidget *window) : m_window(window) { window->installEventFilter(this); }
    ~PaintWatch() override { m_window->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            painted = true;
        // False passes the event on, so the window still paints itself.
        return false;
    }

private:
    QWidget *m_window;
};

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmRSS:   20480 kB", cutting the field name and trimming leaves "20480 kB", whose
        // first piece gives 20480.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
} // namespace

ProgramCopy::ProgramCopy(const QString &source)
{
    QTemporaryDir dir;
    // The folder must survive this local object; the destructor of ProgramCopy removes it instead.
    dir.setAutoRemove(false);
    m_path = dir.path();
    for (const QString &entry : QDir(source).entryList(QDir::Files)) {
        // The copy starts as a first start does: with no settings of an earlier run.
        if (entry != u"vorpex20.ini")
            QFile::copy(source + u'/' + entry, m_path + u'/' + entry);
    }
    // Only the top level leaves the settings file out; copyTree copies every file it lists.
    for (const QString &sub : QDir(source).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(source + u'/' + sub, m_path + u'/' + sub);
}

ProgramCopy::~ProgramCopy()
{
    QDir(m_path).removeRecursively();
}

std::unique_ptr<QWidget> makeBareWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(520, 420);
    auto *label = new QLabel(QStringLiteral("Vorpex (Version 2.0)"), window.get());
    label->move(8, 32);
    return window;
}

bool showAndWaitForPaint(QWidget *window)
{
    PaintWatch watch(window);
    window->show();
    const QDeadlineTimer deadline(10000);
    while (!watch.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return watch.painted;
}

long residentKb()
{
    return statusKb("VmRSS:");
}

long peakResidentKb()
{
    return statusKb("VmHWM:");
}

long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both fields are needed.
    return (long long)(info.uordblks + info.hblkhd);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // Sorted 1, 2, 3, 10 has n = 4 and gives (2 + 3) / 2 = 2.5; an odd count takes the middle
    // value.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

} // namespace vorpex::bench
