/*
 * Asks for the size of a new picture in two spin boxes. After the dialog is accepted, the caller
 * reads Rows and Cols.
 */
#include "ui/dialogs/picture_size_dialog.h"

#include "model/zy_types.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

TfrmPictureSize::TfrmPictureSize(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmPictureSize"));
    setWindowTitle(tr("Draw picture"));
    edtRows = new QSpinBox(this);
    edtRows->setObjectName(QStringLiteral("edtRows"));
    edtCols = new QSpinBox(this);
    edtCols->setObjectName(QStringLiteral("edtCols"));
    for (QSpinBox* Edit : {edtRows, edtCols}) {
        // A spin box holds typed and stepped values inside its range, so Rows and Cols cannot
        // answer 0 or more than MaxStripeCount.
        Edit->setRange(1, MaxStripeCount);
        Edit->setValue(20);
    }
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QFormLayout(this);
    // addRow makes the field the label's buddy, so the letter after & moves the focus there.
    Layout->addRow(tr("&Rows:"), edtRows);
    Layout->addRow(tr("&Columns:"), edtCols);
    Layout->addRow(Buttons);
}

int TfrmPictureSize::Rows() const {
    return edtRows->value();
}

int TfrmPictureSize::Cols() const {
    return edtCols->value();
}
