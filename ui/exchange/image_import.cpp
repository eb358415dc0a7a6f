/*
 * Reduces an image to a grid of black and white cells and lets the user tune the result in a
 * dialog. ImagePicture flattens the image, scales it to one pixel per cell and compares each
 * pixel's gray with the threshold; PictureImage draws the cells enlarged again. In the dialog both
 * controls lead to UpdatePreview, which recomputes FPicture from the untouched FImage, so the
 * preview and the picture handed out agree.
 */
#include "ui/exchange/image_import.h"

#include "model/zy_types.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

int PictureRows(QSize Size, int Cols) {
    // An empty size would divide by zero below.
    if (Size.width() <= 0 || Size.height() <= 0)
        return 1;
    // A 300 x 200 image at 20 columns gives 13.33, rounded to 13 rows. The clamp works on the
    // double, so a very tall image cannot overflow the conversion to int.
    const double Rows = std::round(double(Cols) * Size.height() / Size.width());
    return static_cast<int>(std::clamp(Rows, 1.0, double(MaxStripeCount)));
}

TImagePicture ImagePicture(const QImage& Image, int Cols, int Threshold) {
    TImagePicture Picture;
    if (Image.isNull())
        return Picture;
    Picture.Cols = std::clamp(Cols, 1, MaxStripeCount);
    Picture.Rows = PictureRows(Image.size(), Picture.Cols);
    // Over white first, so that transparent parts count as background.
    QImage Flat(Image.size(), QImage::Format_RGB32);
    Flat.fill(Qt::white);
    {
        // The inner block ends the painter before Flat is read for scaling.
        QPainter Painter(&Flat);
        Painter.drawImage(0, 0, Image);
    }
    // The aspect ratio is already in Picture.Rows, up to rounding. Keeping it again here could
    // yield an image smaller than the grid, and the pixel reads below would fall outside it.
    const QImage Small =
        Flat.scaled(Picture.Cols, Picture.Rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Picture.Cells.resize(static_cast<std::size_t>(Picture.Rows) * Picture.Cols);
    for (int r = 0; r < Picture.Rows; ++r)
        for (int c = 0; c < Picture.Cols; ++c)
            Picture.Cells[static_cast<std::size_t>(r) * Picture.Cols + c] =
                qGray(Small.pixel(c, r)) < Threshold;
    return Picture;
}

QImage PictureImage(const TImagePicture& Picture, int Scale) {
    // An empty picture has 0 rows and columns; the minimum of 1 still gives an image that can be
    // painted on, a single white pixel.
    QImage Result(std::max(1, Picture.Cols * Scale), std::max(1, Picture.Rows * Scale),
                  QImage::Format_RGB32);
    Result.fill(Qt::white);
    QPainter Painter(&Result);
    for (int r = 0; r < Picture.Rows; ++r)
        for (int c = 0; c < Picture.Cols; ++c)
            if (Picture.Cells[static_cast<std::size_t>(r) * Picture.Cols + c])
                Painter.fillRect(c * Scale, r * Scale, Scale, Scale, Qt::black);
    return Result;
}

TfrmImageImport::TfrmImageImport(const QImage& Image, QWidget* Parent)
    : QDialog(Parent), FImage(Image) {
    setObjectName(QStringLiteral("frmImageImport"));
    setWindowTitle(tr("Import picture"));
    edtWidth = new QSpinBox(this);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    edtWidth->setRange(1, std::min(MaxStripeCount, 200));
    // A 12 pixel wide image starts at 12 columns, a 300 pixel wide one at 20.
    edtWidth->setValue(std::clamp(Image.width(), 1, 20));
    trkThreshold = new QSlider(Qt::Horizontal, this);
    trkThreshold->setObjectName(QStringLiteral("trkThreshold"));
    // The comparison is strict, so at 1 only pure black counts as black, and at 255 pure white
    // still stays white.
    trkThreshold->setRange(1, 255);
    trkThreshold->setValue(128);
    lblSize = new QLabel(this);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    lblPreview = new QLabel(this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setAlignment(Qt::AlignCenter);
    lblPreview->setMinimumSize(240, 240);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Form = new QFormLayout;
    Form->addRow(tr("&Width (columns):"), edtWidth);
    Form->addRow(tr("&Threshold:"), trkThreshold);
    Form->addRow(tr("Size:"), lblSize);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(lblPreview, 1);
    Layout->addWidget(Buttons);

    // Connected after the starting values are set, so building the dialog computes the picture
    // once, through the explicit call below.
    connect(edtWidth, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
    connect(trkThreshold, &QSlider::valueChanged, this, [this] { UpdatePreview(); });
    UpdatePreview();
}

int TfrmImageImport::PictureWidth() const {
    return edtWidth->value();
}
void TfrmImageImport::SetPictureWidth(int Value) {
    edtWidth->setValue(Value);
}
int TfrmImageImport::Threshold() const {
    return trkThreshold->value();
}
void TfrmImageImport::SetThreshold(int Value) {
    trkThreshold->setValue(Value);
}

void TfrmImageImport::UpdatePreview() {
    FPicture = ImagePicture(FImage, PictureWidth(), Threshold());
    lblSize->setText(tr("%1 x %2").arg(FPicture.Rows).arg(FPicture.Cols));
    // 13 rows by 20 columns are drawn at 240 / 20 = 12 pixels a cell. Above 240 cells the division
    // gives 0, hence the minimum of 1.
    const int Scale = std::max(1, 240 / std::max(FPicture.Rows, FPicture.Cols));
    lblPreview->setPixmap(QPixmap::fromImage(PictureImage(FPicture, Scale)));
}
