// File | Puzzles: the puzzles of the collection and of the folders the user added, with title,
// size and difficulty, and for the solved ones the best time and a small picture of the
// solution. A double click or Enter opens one.
#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>

class TSolveJob;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TPlayRecords;

class TfrmPuzzles : public QDialog {
    Q_OBJECT
public:
    // Lists the puzzle files (.zyd, .zyt, .non, .xml) of Folders; the user's own folders come
    // from and go to the list in UserFoldersFile.
    TfrmPuzzles(QStringList Folders, const TPlayRecords& Records, QString UserFoldersFile,
                QWidget* Parent = nullptr);
    // Stops the judging of difficulties and waits for it.
    ~TfrmPuzzles() override;

    // The file chosen, after the dialog was accepted.
    QString SelectedFile() const { return FSelected; }
    QTreeWidget* List() const { return lstPuzzles; }
    // Adds a folder to the user's list and lists its puzzles; answers whether it was new.
    bool AddFolder(const QString& Folder);
    // The columns of the list.
    enum TColumn { colTitle, colSize, colDifficulty, colBest };
    // The user's folders kept in FileName, one a line.
    static QStringList ReadUserFolders(const QString& FileName);

private:
    void Fill();
    void AddFolderItems(const QString& Folder);
    void OpenItem(QTreeWidgetItem* Item);
    void JudgeNext();
    void Judged(int Index, const QString& Difficulty);
    void butAddClick();

    QStringList FFolders;
    const TPlayRecords& FRecords;
    QString FUserFoldersFile;
    QString FSelected;
    QTreeWidget* lstPuzzles = nullptr;
    QPushButton* butOpen = nullptr;
    QPushButton* butAdd = nullptr;
    // The difficulties are judged on a thread of their own, one puzzle after another.
    // Judges one puzzle at a time, the one at FJudging.
    TSolveJob* FJudge = nullptr;
    int FJudging = -1;
};
