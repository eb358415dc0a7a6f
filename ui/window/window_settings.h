// The main window's settings between runs: read from the settings file when the window is
// handed over, written to it as each of them changes.
#pragma once

#include <QObject>
#include <QTimer>

class TfrmDuRovaza;
class TZySettings;

// What is kept: the window's geometry and state, the zoom (board font height), Flag errors,
// Flag fix points, Reveal fix points, the folder of each file dialog and the recent files.
class TWindowSettings : public QObject {
    Q_OBJECT
public:
    // Gives Window what Settings holds; from then on every change is written. Both outlive
    // this object; the program makes one for its window before showing it, tests for theirs
    // (the window alone keeps nothing, so that every test's window starts from the defaults).
    TWindowSettings(TfrmDuRovaza& Window, TZySettings& Settings);

    // Writes the window's geometry and state now, as a pause after moving or resizing it and
    // closing it do.
    void SaveGeometry();

    // The file dialogs whose folders are kept, by object name.
    static const QStringList& Dialogs();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Restore();
    void SaveOptions();
    void SaveReveal();

    TfrmDuRovaza& FWindow;
    TZySettings& FSettings;
    QTimer FGeometryPause;
};
