// Pictures from images: an image scaled to a chosen width (the height keeps the aspect ratio)
// and cut at a gray threshold into black and white cells; and the dialog that chooses width
// and threshold with a preview.
#pragma once

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <vector>

class QLabel;
class QSlider;
class QSpinBox;

// A picture of black and white cells, Rows * Cols entries row by row, nonzero for black.
struct TImagePicture {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::uint8_t> Cells;
};

// The number of rows that keeps the aspect ratio of Size at Cols columns (at least 1).
int PictureRows(QSize Size, int Cols);

// Image scaled to Cols columns and PictureRows rows (the average of the pixels each cell
// covers, transparency shown over white); a cell whose gray (0 black to 255 white) lies below
// Threshold is black. Cols is clamped to 1..MaxStripeCount, and so are the rows.
TImagePicture ImagePicture(const QImage& Image, int Cols, int Threshold);

// The picture drawn as black and white squares of Scale pixels.
QImage PictureImage(const TImagePicture& Picture, int Scale);

class TfrmImageImport : public QDialog {
    Q_OBJECT
public:
    TfrmImageImport(const QImage& Image, QWidget* Parent = nullptr);

    // The settings, and the picture they give.
    int PictureWidth() const;
    void SetPictureWidth(int Value);
    int Threshold() const;
    void SetThreshold(int Value);
    const TImagePicture& Picture() const { return FPicture; }

    QLabel* lblPreview = nullptr;
    QLabel* lblSize = nullptr;
    QSpinBox* edtWidth = nullptr;
    QSlider* trkThreshold = nullptr;

private:
    void UpdatePreview();

    QImage FImage;
    TImagePicture FPicture;
};
