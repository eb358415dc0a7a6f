// The size of a new picture to draw: rows and columns.
#pragma once

#include <QDialog>

class QSpinBox;

class TfrmPictureSize : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPictureSize(QWidget* Parent = nullptr);

    int Rows() const;
    int Cols() const;

    QSpinBox* edtRows = nullptr;
    QSpinBox* edtCols = nullptr;
};
