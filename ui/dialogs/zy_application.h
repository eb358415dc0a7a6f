// The application object: errors that no handler catches end up in an error box and the
// program goes on.
#pragma once

#include <QApplication>

#include <exception>
#include <utility>

class TZyApplication : public QApplication {
    Q_OBJECT
public:
    TZyApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;
};

// The message of the exception being handled ("Unknown error" for one that carries none).
QString ZyExceptionMessage(std::exception_ptr Error);
// Shows the exception being handled in the error box. Call it only from a catch block.
void ZyReportException();

// Runs Handler; an exception it raises is shown in the error box instead of travelling on.
template <typename F> void ZyGuarded(F&& Handler) {
    try {
        std::forward<F>(Handler)();
    } catch (...) {
        ZyReportException();
    }
}
