// Game | Picture | Properties: the title of a puzzle and who made it (author, copyright, the
// catalogue entry of a collection).
#pragma once

#include "model/zy_credits.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

class TfrmProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProperties(QWidget* Parent = nullptr);

    // The fields, filled from and read back as the puzzle's title and credits. What would end
    // its line or the text in a file is read back as a space: CR and byte 26 in the title, and
    // LF too in a credit.
    void SetPuzzle(const std::string& Title, const TZyCredits& Credits);
    std::string Title() const;
    TZyCredits Credits() const;

    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtAuthor = nullptr;
    QLineEdit* edtCopyright = nullptr;
    QLineEdit* edtCatalogue = nullptr;
    QLabel* lblNote = nullptr;
};
