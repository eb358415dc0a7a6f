/*
 * Lets a single local file be dropped on a window by filtering that window's events. The same test
 * decides whether a hovering drag is accepted and whether the drop counts; a file that passes is
 * announced through the fileDropped signal.
 */
#include "ui/window/file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

TFileDrop::TFileDrop(QWidget* Window) : QObject(Window) {
    // Without this Qt sends the widget no drag or drop events to filter.
    Window->setAcceptDrops(true);
    Window->installEventFilter(this);
}

QString TFileDrop::DroppedFile(const QMimeData* Data) {
    if (!Data || !Data->hasUrls())
        return {};
    const QList<QUrl> Urls = Data->urls();
    if (Urls.size() != 1 || !Urls.front().isLocalFile())
        return {};
    const QString Path = Urls.front().toLocalFile();
    // Folders and paths that no longer exist give an empty string, which callers treat as a
    // refusal.
    return QFileInfo(Path).isFile() ? Path : QString();
}

bool TFileDrop::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Enter and move events both derive from QDropEvent, so one cast serves both.
        auto* Drag = static_cast<QDropEvent*>(Event);
        if (DroppedFile(Drag->mimeData()).isEmpty())
            Drag->ignore();
        else
            Drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* Drop = static_cast<QDropEvent*>(Event);
        const QString Path = DroppedFile(Drop->mimeData());
        if (Path.isEmpty()) {
            Drop->ignore();
            return true;
        }
        Drop->acceptProposedAction();
        // The drag's source waits for the drop to end: the file opens (with its questions and
        // messages) once it has.
        QMetaObject::invokeMethod(
            this, [this, Path] { emit fileDropped(Path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(Watched, Event);
    }
}
