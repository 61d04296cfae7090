// Times a guess as a player makes it: from the press of a letter button to the end of the
// repaint of every control the guess changes (the button, the word, the score, the gallows).
// Guesses that would end a word are not made, because they open the won or lost notice, which
// waits for the player; the word is given up instead and the next one started.
//
// Usage: bench_guess [--guesses N] [PROGRAM_FOLDER]   (default: the build's program folder)

#include "bench_support.h"

#include "controls/application.h"
#include "controls/button3d.h"
#include "controls/panel3d.h"
#include "core/gallows.h"
#include "game/main_window.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

#include <cstdio>

using namespace vorpex;
using namespace vorpex::bench;

namespace {

class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *w) : m_widget(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget *m_widget;
};

void click(QWidget *button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

// Qt's warnings (the offscreen platform has no window masks) would drown the figures.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    setErrorReporter([](const QString &m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
    int guesses = 400;
    QString source = QStringLiteral(VORPEX_BENCH_APP_DIR);
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--guesses" && i + 1 < args.size())
            guesses = std::max(1, args[++i].toInt());
        else
            source = args[i];
    }
    ProgramCopy copy(source);
    setProgramFolder(copy.path());
    QDir::setCurrent(copy.path());

    ProgramWindows windows;
    TfMain &fMain = *windows.fMain;
    if (!showAndWaitForPaint(&fMain)) {
        std::fprintf(stderr, "the main window was never painted\n");
        return 1;
    }
    fMain.game().seedRandom(20261215);
    QRandomGenerator pick(7);
    // Tells whether a wrong letter would complete the drawing, as the window itself does.
    GallowsPictures stages([](const QString &) { return QImage(); }, [](const QString &) {});
    stages.setPattern(fMain.game().GraphicPattern());
    PaintCount scorePaints(fMain.LabelScore);

    std::vector<double> all, right, wrong;
    int words = 0;
    while (int(all.size()) < guesses) {
        if (!fMain.game().isWordOpen()) {
            fMain.bStartClick();
            QCoreApplication::processEvents();
            ++words;
            if (!fMain.game().isWordOpen())
                return 1;
        }
        QList<TButton3D *> open;
        for (TButton3D *b : fMain.LetterButtons + fMain.ExtraButtons) {
            if (b->isEnabled() && b->isVisible())
                open.append(b);
        }
        TButton3D *button = open.value(int(pick.bounded(quint32(open.size()))));
        WordRound probe = fMain.game().round();
        const bool isRight =
            button && probe.reveal(toCodePoints(button->text().mid(1)).front()) > 0;
        const bool endsWord =
            !button || (isRight ? probe.isSolved() : !stages.exists(fMain.game().stage() + 2));
        if (endsWord) {
            fMain.bStartClick(); // gives the word up
            QCoreApplication::processEvents();
            continue;
        }
        const int paintsBefore = scorePaints.count;
        QElapsedTimer timer;
        timer.start();
        click(button);
        const QDeadlineTimer deadline(2000);
        while (scorePaints.count == paintsBefore && !deadline.hasExpired())
            QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        all.push_back(ms);
        (isRight ? right : wrong).push_back(ms);
    }

    std::printf("platform %s, %d guesses in %d words, load average: ",
                qPrintable(QGuiApplication::platformName()), int(all.size()), words);
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("%s", loadavg.readAll().constData());
    std::printf("                median     worst\n");
    std::printf("every guess   %7.2f ms %7.2f ms\n", median(all), worst(all));
    std::printf("right letter  %7.2f ms %7.2f ms  (%d)\n", median(right), worst(right),
                int(right.size()));
    std::printf("wrong letter  %7.2f ms %7.2f ms  (%d)\n", median(wrong), worst(wrong),
                int(wrong.size()));
    return 0;
}
