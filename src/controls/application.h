#pragma once

#include <QApplication>

namespace vorpex {

// The application object: a handler that throws past its own guard ends at the error report,
// which shows its message in a plain modal error box.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace vorpex
