/*
 * Raises failures as exceptions and routes their messages to whoever shows them. Code throws
 * through fail or failOnce, the catching side calls reportError, and the message goes to the
 * installed reporter, else to the default one, else to Qt's log. The reporters and the record of
 * messages already shown are static, shared by the whole program and used without a lock.
 */
#include "platform/error.h"

#include <QLoggingCategory>
#include <QSet>

namespace vorpex {

namespace {
// Silent unless asked for (QT_LOGGING_RULES="vorpex.errors.info=true"): tests of the real
// program read what its error boxes said.
Q_LOGGING_CATEGORY(lcErrors, "vorpex.errors", QtWarningMsg)

ErrorReporter &currentReporter()
{
    // An empty function means that no reporter is installed, the state resetErrorReporter returns
    // to.
    static ErrorReporter reporter;
    return reporter;
}

QSet<QString> &reportedOnce()
{
    static QSet<QString> reported;
    return reported;
}

ErrorReporter &defaultReporter()
{
    static ErrorReporter reporter;
    return reporter;
}
} // namespace

Error::Error(const QString &message, bool reportOnce)
    : std::runtime_error(message.toStdString()), m_message(message), m_reportOnce(reportOnce)
{
}

void fail(const QString &message)
{
    throw Error(message);
}

void failOnce(const QString &message)
{
    throw Error(message, true);
}

void setErrorReporter(ErrorReporter reporter)
{
    currentReporter() = std::move(reporter);
    reportedOnce().clear();
}

void setDefaultErrorReporter(ErrorReporter reporter)
{
    defaultReporter() = std::move(reporter);
}

void resetErrorReporter()
{
    currentReporter() = nullptr;
    reportedOnce().clear();
}

void reportErrorOnce(const QString &message)
{
    if (reportedOnce().contains(message))
        return;
    // Recorded before it is shown, so the same message raised while a reporter is still running is
    // dropped.
    reportedOnce().insert(message);
    reportError(message);
}

void reportError(const Error &error)
{
    if (error.reportOnce())
        reportErrorOnce(error.message());
    else
        reportError(error.message());
}

void reportError(const QString &message)
{
    // Logged ahead of the choice below, so the category sees the message whichever reporter takes
    // it.
    qCInfo(lcErrors).noquote() << message;
    if (currentReporter())
        currentReporter()(message);
    else if (defaultReporter())
        defaultReporter()(message);
    else
        qWarning("%s", qPrintable(message));
}

} // namespace vorpex
