// File | New | Random puzzle: the size, the difficulty and, when the same puzzle is wanted
// again, the seed of a generated puzzle.
#pragma once

#include "solver/generator.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

class TfrmRandomPuzzle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRandomPuzzle(QWidget* Parent = nullptr);

    // The puzzle asked for; an empty seed field takes Seed.
    TGenerateOptions Options(std::uint64_t Seed) const;
    // Whether the seed field holds a seed.
    bool HasSeed() const;
    void SetOptions(int Cols, int Rows, TSolveDifficulty Difficulty);

    // The largest width and height offered: beyond, a puzzle takes too long for a dialog.
    static constexpr int MaxSide = 60;

private:
    QSpinBox* edtWidth = nullptr;
    QSpinBox* edtHeight = nullptr;
    QComboBox* cmbDifficulty = nullptr;
    QLineEdit* edtSeed = nullptr;
};
