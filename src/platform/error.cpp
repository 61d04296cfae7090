#include "platform/error.h"

#include <QMessageBox>

namespace vorpex {

namespace {
ErrorReporter &currentReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.exec();
}
} // namespace

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

void fail(const QString &message)
{
    throw Error(message);
}

void setErrorReporter(ErrorReporter reporter)
{
    currentReporter() = std::move(reporter);
}

void resetErrorReporter()
{
    currentReporter() = nullptr;
}

void reportError(const QString &message)
{
    if (currentReporter())
        currentReporter()(message);
    else if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        showErrorBox(message);
    else
        qWarning("%s", qPrintable(message));
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace vorpex
