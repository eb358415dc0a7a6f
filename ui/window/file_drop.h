// Files dropped on a window: one local file at a time, reported as fileDropped.
#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

class TFileDrop : public QObject {
    Q_OBJECT
public:
    // Watches Window, which from now on takes drops.
    explicit TFileDrop(QWidget* Window);

    // The local file a drag carries, or empty: a drag of several files, of a folder, of a
    // remote address or of text is refused.
    static QString DroppedFile(const QMimeData* Data);

signals:
    void fileDropped(const QString& Path);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
