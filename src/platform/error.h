#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <stdexcept>

namespace vorpex {

// Every failure the program raises: the message is what the player is shown.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

[[noreturn]] void fail(const QString &message);

// The application's error report: shows a message in a plain modal error box, or hands it to
// the reporter a test installs.
using ErrorReporter = std::function<void(const QString &message)>;
void setErrorReporter(ErrorReporter reporter);
void resetErrorReporter();
void reportError(const QString &message);

// Runs a handler; if it throws, the message is reported and the handler ends there.
// Answers whether the handler ran to its end.
template <class F> bool guarded(F &&handler)
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const Error &e) {
        reportError(e.message());
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

// The application object: a handler that throws past its own guard ends at the report.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace vorpex
