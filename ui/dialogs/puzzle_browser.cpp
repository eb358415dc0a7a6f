/*
 * Lists the puzzles found in a set of folders and keeps the path of the one the user opens. Fill
 * rebuilds the rows by loading each matching file; JudgeNext then hands the first puzzle without a
 * known difficulty to the solver job. When the job finishes, Judged fills in the row, caches the
 * text and calls JudgeNext again, so the puzzles are judged one at a time. FJudging is the row in
 * work, or -1, and ties a result to its row: the job must be cancelled and FJudging reset before
 * the rows are rebuilt.
 */
#include "ui/dialogs/puzzle_browser.h"

#include "ui/solving/solve_job.h"

#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"
#include "ui/dialogs/play_records.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>
#include <mutex>

namespace {

// Where the item keeps its file, its puzzle's key, and whether its difficulty is known.
constexpr int FileRole = Qt::UserRole;
constexpr int KeyRole = Qt::UserRole + 1;

constexpr int PictureSide = 48;

// Difficulties already judged in this run, by key: opening the browser again needs no new
// judging.
std::mutex JudgedLock;
// Hold JudgedLock for as long as the map or an iterator into it is in use.
std::map<QString, QString>& JudgedCache() {
    static std::map<QString, QString> Cache;
    return Cache;
}

QString DifficultyText(const TFullSolveResult& Result) {
    switch (Result.Verdict) {
    case TSolveVerdict::Unique:
        switch (Result.Difficulty) {
        case TSolveDifficulty::Line:
            return TfrmPuzzles::tr("line logic alone");
        case TSolveDifficulty::Probing:
            return TfrmPuzzles::tr("needs probing");
        case TSolveDifficulty::Search:
            return TfrmPuzzles::tr("needs search");
        }
        // A unique solution whose difficulty is none of the three leaves the switch here and reads
        // as hard to judge, like a stopped solve.
        break;
    case TSolveVerdict::Multiple:
        return TfrmPuzzles::tr("several solutions");
    case TSolveVerdict::None:
        return TfrmPuzzles::tr("no solution");
    case TSolveVerdict::Stopped:
        break;
    }
    return TfrmPuzzles::tr("hard to judge");
}

// The solution as a small picture, black on white, as large as fits PictureSide; drawn once
// for each device pixel ratio a screen is likely to have, so that it stays sharp when scaled.
QIcon PictureIcon(const QString& Picture) {
    const QStringList Rows = Picture.split(QLatin1Char('/'));
    const int R = static_cast<int>(Rows.size());
    const int C = Rows.isEmpty() ? 0 : static_cast<int>(Rows[0].size());
    if (R == 0 || C == 0)
        return {};
    // Whole pixels per cell keep the cells square and even. A picture of 20 columns and 10 rows
    // gets cells of 2, Left 4 and Top 14. Above 48 cells a side the cell stays at 1 and the offset
    // turns negative, so the middle 48 show: 60 columns start at -6.
    const int Cell = std::max(1, PictureSide / std::max(R, C));
    const int Left = (PictureSide - Cell * C) / 2;
    const int Top = (PictureSide - Cell * R) / 2;
    QIcon Icon;
    for (const int Ratio : {1, 2, 3}) {
        QPixmap Image(PictureSide * Ratio, PictureSide * Ratio);
        // From here on the painter counts in units of PictureSide, whatever the ratio, so the same
        // coordinates serve all three images.
        Image.setDevicePixelRatio(Ratio);
        Image.fill(Qt::transparent);
        QPainter Canvas(&Image);
        Canvas.fillRect(Left, Top, Cell * C, Cell * R, Qt::white);
        // The first row sets the width. A shorter row leaves white at its end, and a longer one is
        // cut.
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C && c < Rows[r].size(); ++c)
                if (Rows[r][c] == QLatin1Char('#'))
                    Canvas.fillRect(Left + c * Cell, Top + r * Cell, Cell, Cell, Qt::black);
        Canvas.end();
        Icon.addPixmap(Image);
    }
    return Icon;
}

// An icon that shows nothing, of the pictures' size.
QIcon BlankIcon() {
    QPixmap Image(PictureSide, PictureSide);
    Image.fill(Qt::transparent);
    return QIcon(Image);
}

// The list opens the current item on Enter and Return, as a double click does.
class TPuzzleList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        // Key_Enter is the key on the number pad. Returning without the base class leaves the
        // event accepted, so it does not travel on to the dialog and press a default button as
        // well.
        if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && currentItem()) {
            emit itemActivated(currentItem(), currentColumn());
            return;
        }
        QTreeWidget::keyPressEvent(Event);
    }
};

} // namespace

TfrmPuzzles::TfrmPuzzles(QStringList Folders, const TPlayRecords& Records, QString UserFoldersFile,
                         QWidget* Parent)
    : QDialog(Parent), FFolders(std::move(Folders)), FRecords(Records),
      FUserFoldersFile(std::move(UserFoldersFile)) {
    FJudge = new TSolveJob(this);
    // A puzzle the solver fails on is judged as one it came to no verdict on.
    connect(FJudge, &TSolveJob::finished, this, [this](const TSolveOutcome& Outcome) {
        // The outcome does not say which row it belongs to; FJudging, read as the signal arrives,
        // does.
        Judged(FJudging, DifficultyText(Outcome.Error ? TFullSolveResult{} : Outcome.Result));
    });
    setObjectName(QStringLiteral("frmPuzzles"));
    setWindowTitle(tr("Puzzles"));
    // Folders are compared as plain text, so one that is given by the caller and also stored by
    // the user is listed once if both are spelled alike.
    for (const QString& Folder : ReadUserFolders(FUserFoldersFile))
        if (!FFolders.contains(Folder))
            FFolders.append(Folder);
    lstPuzzles = new TPuzzleList(this);
    lstPuzzles->setObjectName(QStringLiteral("lstPuzzles"));
    lstPuzzles->setHeaderLabels({tr("Title"), tr("Size"), tr("Difficulty"), tr("Best time")});
    lstPuzzles->setRootIsDecorated(false);
    lstPuzzles->setUniformRowHeights(true);
    lstPuzzles->setIconSize(QSize(PictureSide, PictureSide));
    lstPuzzles->setAllColumnsShowFocus(true);
    // Rows stay in the order they were added. Sorting would move them while a puzzle is being
    // judged, and FJudging would point at another row.
    lstPuzzles->setSortingEnabled(false);
    lstPuzzles->header()->setStretchLastSection(false);
    lstPuzzles->header()->setSectionResizeMode(colTitle, QHeaderView::Stretch);
    connect(lstPuzzles, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* Item, int) { OpenItem(Item); });
    auto* Buttons = new QDialogButtonBox(this);
    butOpen = Buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    butOpen->setObjectName(QStringLiteral("butOpen"));
    butAdd = Buttons->addButton(tr("&Add folder…"), QDialogButtonBox::ActionRole);
    butAdd->setObjectName(QStringLiteral("butAdd"));
    QPushButton* butClose = Buttons->addButton(QDialogButtonBox::Close);
    butClose->setObjectName(QStringLiteral("butClose"));
    // With auto-default on, Qt makes a push button the dialog's default as it takes the focus.
    butOpen->setAutoDefault(false);
    butAdd->setAutoDefault(false);
    butClose->setAutoDefault(false);
    connect(butOpen, &QPushButton::clicked, this, [this] { OpenItem(lstPuzzles->currentItem()); });
    connect(butAdd, &QPushButton::clicked, this, &TfrmPuzzles::butAddClick);
    connect(butClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lstPuzzles);
    Layout->addWidget(Buttons);
    resize(640, 480);
    // Fill uses the list, butOpen and FJudge, so it has to come after all three are set up.
    Fill();
    lstPuzzles->setFocus();
}

TfrmPuzzles::~TfrmPuzzles() {
    // FJudge is a child object, which QObject deletes after this class's own fields are gone. The
    // handler of its finished signal uses those fields, so the job is cancelled while they still
    // exist.
    FJudge->Cancel();
}

// One folder per line. A file that cannot be opened counts as an empty list; blank lines and
// repeats are dropped, and the order is kept.
QStringList TfrmPuzzles::ReadUserFolders(const QString& FileName) {
    QStringList Folders;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
        return Folders;
    QTextStream Stream(&File);
    while (!Stream.atEnd()) {
        const QString Line = Stream.readLine().trimmed();
        if (!Line.isEmpty() && !Folders.contains(Line))
            Folders.append(Line);
    }
    return Folders;
}

void TfrmPuzzles::Fill() {
    lstPuzzles->clear();
    for (const QString& Folder : FFolders)
        AddFolderItems(Folder);
    for (int i = 0; i < lstPuzzles->columnCount(); ++i)
        if (i != colTitle)
            lstPuzzles->resizeColumnToContents(i);
    if (lstPuzzles->topLevelItemCount() > 0)
        lstPuzzles->setCurrentItem(lstPuzzles->topLevelItem(0));
    butOpen->setEnabled(lstPuzzles->topLevelItemCount() > 0);
    // While a job runs, Judged moves on to the next row by itself; calling JudgeNext here too
    // would start FJudge a second time.
    if (FJudging < 0)
        JudgeNext();
}

void TfrmPuzzles::AddFolderItems(const QString& Folder) {
    const QDir Dir(Folder);
    // Looks at the folder itself and not below it. QDir matches the endings without regard to case
    // here, and a folder that does not exist gives an empty list.
    const QStringList Names = Dir.entryList({QStringLiteral("*.zyd"), QStringLiteral("*.zyt"),
                                             QStringLiteral("*.non"), QStringLiteral("*.xml")},
                                            QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& Name : Names) {
        const QString Path = Dir.filePath(Name);
        TZyGame Game;
        try {
            LoadPuzzleFile(QFile::encodeName(Path).toStdString(), Game);
        } catch (...) {
            continue; // not a puzzle after all: the list shows what can be opened
        }
        auto* Item = new QTreeWidgetItem(lstPuzzles);
        const QString Title = QString::fromStdString(Game.Title()).trimmed();
        // A puzzle without a title goes by its file name less the last ending: cat.v2.zyd is
        // listed as cat.v2.
        Item->setText(colTitle, Title.isEmpty() ? QFileInfo(Name).completeBaseName() : Title);
        Item->setToolTip(colTitle, QDir::toNativeSeparators(Path));
        Item->setText(colSize,
                      tr("%1 x %2").arg(Game.StripeCount(skColumn)).arg(Game.StripeCount(skRow)));
        const QString Key = TPlayRecords::KeyOf(Game);
        Item->setData(colTitle, FileRole, Path);
        Item->setData(colTitle, KeyRole, Key);
        {
            const std::lock_guard<std::mutex> Hold(JudgedLock);
            const auto Found = JudgedCache().find(Key);
            // The dots stand until Judged replaces them; a difficulty found in the cache shows at
            // once.
            Item->setText(colDifficulty, Found != JudgedCache().end() ? Found->second : tr("…"));
        }
        if (const std::optional<TPlayRecord> Record = FRecords.Find(Key)) {
            // Minutes are not split into hours: 125000 ms reads 2:05, and 3725000 ms reads 62:05.
            Item->setText(
                colBest,
                tr("%1 on %2")
                    .arg(QStringLiteral("%1:%2")
                             .arg(Record->BestMilliseconds / 60000)
                             .arg(Record->BestMilliseconds / 1000 % 60, 2, 10, QLatin1Char('0')),
                         QLocale().toString(Record->When.date(), QLocale::ShortFormat)));
            Item->setIcon(colTitle, PictureIcon(Record->Picture));
        } else {
            // No picture before it is solved; the room stays, so that the titles line up.
            Item->setIcon(colTitle, BlankIcon());
        }
    }
}

void TfrmPuzzles::JudgeNext() {
    FJudging = -1;
    for (int i = 0; i < lstPuzzles->topLevelItemCount(); ++i) {
        const QString Key = lstPuzzles->topLevelItem(i)->data(colTitle, KeyRole).toString();
        // Taken anew for each row and released before Judged is called below. Judged locks the
        // same mutex, which one thread must not lock twice.
        const std::lock_guard<std::mutex> Hold(JudgedLock);
        if (JudgedCache().count(Key) == 0) {
            FJudging = i;
            break;
        }
    }
    if (FJudging < 0)
        return;
    QTreeWidgetItem* Item = lstPuzzles->topLevelItem(FJudging);
    // The rows keep just the path and the key, so the puzzle is read again for the solver.
    auto Puzzle = std::make_shared<TZyGame>();
    try {
        LoadPuzzleFile(QFile::encodeName(Item->data(colTitle, FileRole).toString()).toStdString(),
                       *Puzzle);
    } catch (...) {
        // The file may have changed or gone since the list was filled. Judged caches this text and
        // calls JudgeNext in turn; as every such round adds a key to the cache, the chain ends.
        Judged(FJudging, tr("unreadable"));
        return;
    }
    TFullSolveOptions Options;
    Options.FromScratch = true;
    Options.TimeLimit = 10;
    FJudge->Start(*Puzzle, nullptr, Options);
}

void TfrmPuzzles::Judged(int Index, const QString& Difficulty) {
    if (Index < lstPuzzles->topLevelItemCount()) {
        QTreeWidgetItem* Item = lstPuzzles->topLevelItem(Index);
        Item->setText(colDifficulty, Difficulty);
        lstPuzzles->resizeColumnToContents(colDifficulty);
        // The inner block frees the lock before JudgeNext asks for it.
        const std::lock_guard<std::mutex> Hold(JudgedLock);
        JudgedCache()[Item->data(colTitle, KeyRole).toString()] = Difficulty;
    }
    JudgeNext();
}

void TfrmPuzzles::OpenItem(QTreeWidgetItem* Item) {
    // An empty list has no current item, so the Open button's handler may pass null.
    if (!Item)
        return;
    FSelected = Item->data(colTitle, FileRole).toString();
    accept();
}

bool TfrmPuzzles::AddFolder(const QString& Folder) {
    // An absolute, cleaned path lets different spellings compare equal: in the working folder
    // /home/u, both games/ and ./games become /home/u/games. Symbolic links are not resolved.
    const QString Clean = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
    if (FFolders.contains(Clean))
        return false;
    FFolders.append(Clean);
    // Read back from the file and not taken from FFolders, which also holds the folders the caller
    // gave; those would end up stored as the user's own.
    QStringList Users = ReadUserFolders(FUserFoldersFile);
    Users.append(Clean);
    QDir().mkpath(QFileInfo(FUserFoldersFile).absolutePath());
    QFile File(FUserFoldersFile);
    if (File.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QTextStream Stream(&File);
        for (const QString& Line : Users)
            Stream << Line << '\n';
    }
    // The order matters. Fill deletes the rows, so the job working for one of them is cancelled
    // first, and Fill starts judging again just when FJudging is negative.
    FJudge->Cancel();
    FJudging = -1;
    Fill();
    return true;
}

void TfrmPuzzles::butAddClick() {
    const QString Folder = QFileDialog::getExistingDirectory(
        this, tr("Add a folder of puzzles"), QString(), QFileDialog::DontUseNativeDialog);
    // The path is empty when the user cancels the folder dialog.
    if (!Folder.isEmpty())
        AddFolder(Folder);
}
