#include "ui/dialogs/message_box.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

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
    // Qt centres a box over its parent's window, also over one that is not shown yet and has
    // no place on the screen: such a box goes to the middle of the screen instead.
    const QWidget* Owner = Parent ? Parent->window() : nullptr;
    if (!Owner || !Owner->isVisible()) {
        QScreen* Screen =
            Owner && Owner->screen() ? Owner->screen() : QGuiApplication::primaryScreen();
        if (Screen) {
            Box.setScreen(Screen);
            Box.adjustSize();
            const QRect Area = Screen->availableGeometry();
            Box.move(Area.center() - QPoint(Box.width() / 2, Box.height() / 2));
        }
    }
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
    return RunBox(Parent, QMessageBox::Question,
                  QCoreApplication::translate("ZyMessageBox", "Confirm"), Text, Buttons);
}

QMessageBox::StandardButton ZyWarning(QWidget* Parent, const QString& Text,
                                      QMessageBox::StandardButtons Buttons) {
    return RunBox(Parent, QMessageBox::Warning,
                  QCoreApplication::translate("ZyMessageBox", "Warning"), Text, Buttons);
}

void ZyShowMessage(QWidget* Parent, const QString& Text) {
    RunBox(Parent, QMessageBox::NoIcon, QStringLiteral("DU Rovaza"), Text, QMessageBox::Ok);
}

void ZyShowError(QWidget* Parent, const QString& Text) {
    RunBox(Parent, QMessageBox::Critical, QCoreApplication::translate("ZyMessageBox", "Error"),
           Text, QMessageBox::Ok);
}
