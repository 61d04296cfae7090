#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace vorpex {

// Every failure the program raises: the message is what the player is shown.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, bool reportOnce = false);
    const QString &message() const { return m_message; }
    // The same failure met again in this run is not shown again (a file that keeps failing).
    bool reportOnce() const { return m_reportOnce; }

private:
    QString m_message;
    bool m_reportOnce = false;
};

[[noreturn]] void fail(const QString &message);
[[noreturn]] void failOnce(const QString &message);

// The application's error report: shows a message in a plain modal error box, or hands it to
// the reporter a test installs.
using ErrorReporter = std::function<void(const QString &message)>;
void setErrorReporter(ErrorReporter reporter);
// What reports when no reporter is installed: the windows' error box, once the application
// has one; without it, the message goes to the log.
void setDefaultErrorReporter(ErrorReporter reporter);
void resetErrorReporter();
void reportError(const QString &message);
// Reports a message only the first time it comes up in this run; installing a reporter starts
// the record afresh.
void reportErrorOnce(const QString &message);
void reportError(const Error &error);

// Runs a handler; if it throws, the message is reported and the handler ends there.
// Answers whether the handler ran to its end.
template <class F> bool guarded(F &&handler)
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const Error &e) {
        reportError(e);
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace vorpex
