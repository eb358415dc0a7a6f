/*
 * Turns exceptions that escape event handlers into an error box: notify catches them before they
 * unwind into Qt's event loop, and ZyExceptionMessage rethrows the current one locally to tell its
 * type.
 */
#include "ui/dialogs/zy_application.h"

#include "model/clue_fault.h"
#include "ui/dialogs/message_box.h"

TZyApplication::TZyApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TZyApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ZyReportException();
        return false;
    }
}

QString ZyExceptionMessage(std::exception_ptr Error) {
    try {
        // Rethrowing a null pointer is undefined, so null skips to the text also used for
        // exceptions not derived from std::exception.
        if (Error)
            std::rethrow_exception(Error);
    } catch (const std::exception& E) {
        // A refused clue text says plainly what is wrong first, the model's message below.
        const std::string Plain = PlainWords(E);
        if (!Plain.empty())
            return QString::fromStdString(Plain) + QLatin1Char('\n') +
                   QString::fromStdString(E.what());
        return QString::fromStdString(E.what());
    } catch (...) {
    }
    return TZyApplication::tr("Unknown error");
}

void ZyReportException() {
    const QString Message = ZyExceptionMessage(std::current_exception());
    ZyShowError(QApplication::activeWindow(), Message);
}
