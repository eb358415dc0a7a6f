#include "ui/dialogs/message_box.h"

namespace {

QMessageBox::StandardButton RunBox(QWidget* Parent, QMessageBox::Icon Icon, const QString& Title,
                                   const QString& Text, QMessageBox::StandardButtons Buttons) {
    QMessageBox Box(Icon, Title, Text, Buttons, Parent);
    Box.setObjectName("zyMessageBox");
    if (Buttons & QMessageBox::Ok)
        Box.setDefaultButton(QMessageBox::Ok);
    else if (Buttons & QMessageBox::Yes)
        Box.setDefaultButton(QMessageBox::Yes);
    if (Buttons & QMessageBox::Cancel)
        Box.setEscapeButton(QMessageBox::Cancel);
    else if (Buttons & QMessageBox::No)
        Box.setEscapeButton(QMessageBox::No);
    else if (Buttons & QMessageBox::Ok)
        Box.setEscapeButton(QMessageBox::Ok);
    Box.exec();
    // A box closed through its title bar reports no button of its own: that answers Cancel.
    QAbstractButton* Clicked = Box.clickedButton();
    if (!Clicked)
        return QMessageBox::Cancel;
    return Box.standardButton(Clicked);
}

} // namespace

QMessageBox::StandardButton ZyConfirm(QWidget* Parent, const QString& Text,
                                      QMessageBox::StandardButtons Buttons) {
    return RunBox(Parent, QMessageBox::Question, QStringLiteral("Confirm"), Text, Buttons);
}

QMessageBox::StandardButton ZyWarning(QWidget* Parent, const QString& Text,
                                      QMessageBox::StandardButtons Buttons) {
    return RunBox(Parent, QMessageBox::Warning, QStringLiteral("Warning"), Text, Buttons);
}

void ZyShowMessage(QWidget* Parent, const QString& Text) {
    RunBox(Parent, QMessageBox::NoIcon, QStringLiteral("DU Rovaza"), Text, QMessageBox::Ok);
}

void ZyShowError(QWidget* Parent, const QString& Text) {
    RunBox(Parent, QMessageBox::Critical, QStringLiteral("Error"), Text, QMessageBox::Ok);
}
