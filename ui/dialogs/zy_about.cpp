#include "ui/dialogs/zy_about.h"

#include "ui/dialogs/dialog_font.h"
#include "ui/dialogs/zy_logo.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Caption, QPoint Where) {
    auto* Label = new QLabel(Caption, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    Label->move(Where);
    Label->adjustSize();
    return Label;
}

} // namespace

TfrmZyAbout::TfrmZyAbout(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmZyAbout"));
    setWindowTitle(QStringLiteral("ZY About"));
    setWindowIcon(ZyProgramIcon());
    setFont(ZyDialogFont());
    setFixedSize(266, 112);

    auto* pnlAbout = new QFrame(this);
    pnlAbout->setObjectName(QStringLiteral("pnlAbout"));
    pnlAbout->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlAbout->setLineWidth(1);
    pnlAbout->setGeometry(8, 8, 249, 65);
    auto* imgLogo = new QLabel(pnlAbout);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap::fromImage(ZyLogo()));
    imgLogo->setGeometry(8, 8, ZyLogoWidth, ZyLogoHeight);
    NewLabel(pnlAbout, "lblName", QStringLiteral("DU Rovaza"), QPoint(60, 10));
    NewLabel(pnlAbout, "lblVersion", QStringLiteral("Version 1.1"), QPoint(60, 25));
    NewLabel(pnlAbout, "lblCopyright", QStringLiteral("\u00A9 2026 the DU Rovaza developers"),
             QPoint(60, 40));

    // The licence, left of the Close button under the panel.
    auto* lblLicence = NewLabel(this, "lblLicence",
                                QStringLiteral("Released under the MIT License"), QPoint(8, 86));
    lblLicence->setMaximumWidth(170);

    auto* butClose = new QPushButton(QStringLiteral("&Close"), this);
    butClose->setObjectName(QStringLiteral("butClose"));
    butClose->setGeometry(182, 80, 75, 25);
    butClose->setDefault(true);
    connect(butClose, &QPushButton::clicked, this, [this] { butCloseClick(); });

    move(36, 299);
}

void TfrmZyAbout::butCloseClick() {
    reject();
}

void ShowZyAbout(QWidget* Parent) {
    TfrmZyAbout About(Parent);
    About.exec();
}
