/*
 * Builds the about box in its constructor and shows it modally. A raised panel holds the logo with
 * the text lines beside it, and a row below holds the licence and the Close button; nested layouts
 * place them and settle the window's size. The widgets belong to their Qt parents, so they go when
 * the dialog in ShowZyAbout goes out of scope.
 */
#include "ui/dialogs/zy_about.h"

#include "ui/dialogs/anchor_layout.h"
#include "ui/dialogs/dialog_font.h"
#include "ui/dialogs/zy_logo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so callers may drop the pointer. Caption is shown as given; callers
// translate it first where needed.
QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Label = new QLabel(Caption, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    return Label;
}

} // namespace

TfrmZyAbout::TfrmZyAbout(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmZyAbout"));
    setWindowTitle(tr("ZY About"));
    setWindowIcon(ZyProgramIcon());
    setFont(ZyDialogFont());
    // Spacings of the design, grown with the font.
    const double Scale = ZyDialogScale(*this);
    const int Margin = ZyScaled(8, Scale);

    // The panel: the logo, and name, version and copyright beside it.
    auto* pnlAbout = new QFrame(this);
    pnlAbout->setObjectName(QStringLiteral("pnlAbout"));
    pnlAbout->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlAbout->setLineWidth(1);
    auto* imgLogo = new QLabel(pnlAbout);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(ZyLogoPixmap(TZyLogoKind::Plain, *this));
    auto* Texts = new QVBoxLayout;
    Texts->setSpacing(ZyScaled(2, Scale));
    Texts->addWidget(NewLabel(pnlAbout, "lblName", QStringLiteral("DU Rovaza")));
    Texts->addWidget(NewLabel(pnlAbout, "lblVersion", tr("Version 1.1")));
    Texts->addWidget(
        NewLabel(pnlAbout, "lblCopyright", tr("\u00A9 2026 the DU Rovaza developers")));
    // Takes up the spare height, so the three text lines stay together at the top when the logo is
    // taller.
    Texts->addStretch(1);
    auto* Panel = new QHBoxLayout(pnlAbout);
    Panel->setContentsMargins(Margin, Margin, Margin, Margin);
    Panel->setSpacing(Margin);
    Panel->addWidget(imgLogo, 0, Qt::AlignTop);
    Panel->addLayout(Texts, 1);

    // The licence, left of the Close button under the panel.
    auto* lblLicence = NewLabel(this, "lblLicence", tr("Released under the MIT License"));
    auto* butClose = new QPushButton(tr("&Close"), this);
    butClose->setObjectName(QStringLiteral("butClose"));
    // A minimum and not a fixed size, so a longer translated caption can still widen the button.
    butClose->setMinimumSize(ZyScaled(QSize(75, 25), Scale));
    butClose->setDefault(true);
    connect(butClose, &QPushButton::clicked, this, [this] { butCloseClick(); });
    auto* Bottom = new QHBoxLayout;
    Bottom->setSpacing(Margin);
    // The stretch gives the licence the spare width, which pushes Close to the right edge.
    Bottom->addWidget(lblLicence, 1);
    Bottom->addWidget(butClose);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(Margin, Margin, Margin, Margin);
    Layout->setSpacing(ZyScaled(7, Scale));
    Layout->addWidget(pnlAbout);
    Layout->addLayout(Bottom);
    // As large as its parts need, and no other size.
    Layout->setSizeConstraint(QLayout::SetFixedSize);

    // Positioned before it is shown, which keeps QDialog from choosing a place relative to the
    // parent.
    move(36, 299);
}

void TfrmZyAbout::butCloseClick() {
    reject();
}

void ShowZyAbout(QWidget* Parent) {
    // exec blocks until the box closes, so a local object lives long enough; its result is
    // ignored, as there is nothing to accept.
    TfrmZyAbout About(Parent);
    About.exec();
}
