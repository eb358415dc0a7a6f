// The about box: the program's name, version, copyright and licence.
#pragma once

#include <QDialog>

class TfrmZyAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZyAbout(QWidget* Parent = nullptr);

private:
    void butCloseClick();
};

// Help|About: creates the about box (Parent may be null: no owner), shows it modally and frees
// it, also when showing fails.
void ShowZyAbout(QWidget* Parent = nullptr);
