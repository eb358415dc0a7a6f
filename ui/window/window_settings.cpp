#include "ui/window/window_settings.h"

#include "ui/board/board_view.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/board_layout.h"
#include "ui/window/main_window.h"
#include "ui/window/play_runs.h"
#include "ui/window/recent_files.h"
#include "ui/window/settings.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>

#include <algorithm>

namespace {

// Moving or resizing writes the geometry once it has rested this long.
constexpr int GeometryPauseMs = 500;

QAction* Item(const TfrmDuRovaza& Window, const char* Name) {
    return Window.findChild<QAction*>(QString::fromLatin1(Name));
}

} // namespace

const QStringList& TWindowSettings::Dialogs() {
    static const QStringList Names = {QStringLiteral("dlgOpen"), QStringLiteral("dlgSave"),
                                      QStringLiteral("dlgImport"), QStringLiteral("dlgExport")};
    return Names;
}

TWindowSettings::TWindowSettings(TfrmDuRovaza& Window, TZySettings& Settings)
    : FWindow(Window), FSettings(Settings) {
    Restore();

    connect(Window.Grid(), &TBoardView::optionsChanged, this, &TWindowSettings::SaveOptions);
    for (const char* Name : {"mnuGameRevealPercell", "mnuGameRevealPerstripe"})
        if (QAction* Reveal = Item(Window, Name))
            connect(Reveal, &QAction::triggered, this, &TWindowSettings::SaveReveal);
    connect(Window.Parts().Recent, &TRecentFiles::changed, this,
            [this] { FSettings.SetRecentFiles(FWindow.Parts().Recent->Files()); });
    for (const QString& Name : Dialogs()) {
        auto* Dialog = Window.findChild<QFileDialog*>(Name);
        if (auto* Own = qobject_cast<TZyFileDialog*>(Dialog))
            connect(Own, &TZyFileDialog::folderChanged, this,
                    [this, Name](const QString& Folder) { FSettings.SetFolder(Name, Folder); });
        else if (Dialog)
            connect(Dialog, &QDialog::finished, this, [this, Name, Dialog] {
                FSettings.SetFolder(Name, Dialog->directory().absolutePath());
            });
    }

    FGeometryPause.setSingleShot(true);
    FGeometryPause.setInterval(GeometryPauseMs);
    connect(&FGeometryPause, &QTimer::timeout, this, &TWindowSettings::SaveGeometry);
    Window.installEventFilter(this);
}

void TWindowSettings::Restore() {
    // The zoom first: it lays the window out afresh, which the geometry then overrides.
    const auto Steps = TBoardLayout::ZoomSteps();
    const int Zoom =
        FSettings.Zoom(FWindow.Grid()->Options().FontHeight, Steps.front(), Steps.back());
    const auto Wanted = std::lower_bound(Steps.begin(), Steps.end(), Zoom);
    const auto Now =
        std::lower_bound(Steps.begin(), Steps.end(), FWindow.Grid()->Options().FontHeight);
    if (Wanted != Steps.end() && *Wanted == Zoom && Wanted != Now)
        FWindow.Parts().Layout->ZoomBy(static_cast<int>(Wanted - Now));
    if (FSettings.FlagErrors() != FWindow.Grid()->Options().FlagErrors)
        FWindow.mnuGameFlagerrorsClick();
    if (FSettings.FlagFixes() != FWindow.Grid()->Options().FlagFixes)
        FWindow.mnuGameFlagfixesClick();
    if (FSettings.RevealPerCell())
        FWindow.mnuGameRevealPercellClick();
    else
        FWindow.mnuGameRevealPerstripeClick();

    const QByteArray Geometry = FSettings.Geometry();
    if (!Geometry.isEmpty()) {
        FWindow.restoreGeometry(Geometry);
        // Saved on a larger screen, it is brought inside this one.
        FWindow.Parts().Layout->FitToScreen();
    }
    const QByteArray State = FSettings.WindowState();
    if (!State.isEmpty())
        FWindow.restoreState(State);

    for (const QString& Name : Dialogs()) {
        const QString Folder = FSettings.Folder(Name);
        if (Folder.isEmpty())
            continue;
        auto* Dialog = FWindow.findChild<QFileDialog*>(Name);
        if (auto* Own = qobject_cast<TZyFileDialog*>(Dialog))
            Own->SetFolder(Folder);
        else if (Dialog)
            Dialog->setDirectory(Folder);
    }
    FWindow.Parts().Recent->SetFiles(FSettings.RecentFiles());
}

void TWindowSettings::SaveOptions() {
    const auto Steps = TBoardLayout::ZoomSteps();
    if (FSettings.Zoom(0, Steps.front(), Steps.back()) != FWindow.Grid()->Options().FontHeight)
        FSettings.SetZoom(FWindow.Grid()->Options().FontHeight);
    if (FSettings.FlagErrors() != FWindow.Grid()->Options().FlagErrors)
        FSettings.SetFlagErrors(FWindow.Grid()->Options().FlagErrors);
    if (FSettings.FlagFixes() != FWindow.Grid()->Options().FlagFixes)
        FSettings.SetFlagFixes(FWindow.Grid()->Options().FlagFixes);
}

void TWindowSettings::SaveReveal() {
    FSettings.SetRevealPerCell(FWindow.Parts().Runs->RevealPerCell());
}

void TWindowSettings::SaveGeometry() {
    FGeometryPause.stop();
    FSettings.SetGeometry(FWindow.saveGeometry());
    FSettings.SetWindowState(FWindow.saveState());
}

bool TWindowSettings::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &FWindow) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (FWindow.isVisible())
                FGeometryPause.start();
            break;
        case QEvent::Close:
        case QEvent::Hide:
            if (FGeometryPause.isActive() || Event->type() == QEvent::Close)
                SaveGeometry();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(Watched, Event);
}
