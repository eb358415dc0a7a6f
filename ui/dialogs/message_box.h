// The program's message boxes: modal, centred, with the button conventions every window uses.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A question: title "Confirm", question icon. The default button is OK when present, else Yes;
// Escape presses Cancel when present, else No, else OK; closing the box answers Cancel.
QMessageBox::StandardButton ZyConfirm(QWidget* Parent, const QString& Text,
                                      QMessageBox::StandardButtons Buttons);

// An error a command reports itself: title "Warning", exclamation icon, same conventions.
QMessageBox::StandardButton ZyWarning(QWidget* Parent, const QString& Text,
                                      QMessageBox::StandardButtons Buttons = QMessageBox::Ok);

// The simple message box: the text and an OK button, titled with the program's name.
void ZyShowMessage(QWidget* Parent, const QString& Text);

// An error that no handler caught: the error's message in an error box.
void ZyShowError(QWidget* Parent, const QString& Text);
