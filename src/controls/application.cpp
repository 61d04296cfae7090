/*
 * Runs event delivery inside a guard, and for the lifetime of the application object sends default
 * error reports to a modal box.
 */
#include "controls/application.h"

#include "platform/error.h"

#include <QMessageBox>

namespace vorpex {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setDefaultErrorReporter([](const QString &message) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                        QMessageBox::Ok);
        box.exec();
    });
}

Application::~Application()
{
    setDefaultErrorReporter(nullptr);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Stays false when an exception ends the delivery before it returns.
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace vorpex
