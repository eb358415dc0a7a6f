// The design wizard: a modal five-page window that edits a puzzle definition (title, sizes and
// the clue lists of every row and column) and lets the user finish only when the design can be
// played: the row clues and the column clues ask for the same number of black cells, and the
// clues of every line fit in it.
#pragma once

#include "model/zy_definition.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class TSolveJob;
struct TFullSolveResult;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TZyGame;
class TZyUpDown;
class TZyClueTable;

// The task lines of the two File commands that run the wizard.
inline constexpr const char* ZyNewDesignTask =
    QT_TRANSLATE_NOOP("TfrmZyWizard", "Let the wizard help you set up a new puzzle.");
inline constexpr const char* ZyRedesignTask =
    QT_TRANSLATE_NOOP("TfrmZyWizard", "Let the wizard help you change your puzzle.");

class TfrmZyWizard : public QDialog {
    Q_OBJECT
public:
    // Page indices of pgsMain.
    enum TPage { pgIntro = 0, pgSize = 1, pgRowData = 2, pgColData = 3, pgEnd = 4 };

    // The wizard starts on the Intro page with an empty definition (no title, 0 rows, 0
    // columns). Fill Definition() before exec() to edit an existing design.
    explicit TfrmZyWizard(QWidget* Parent = nullptr);
    ~TfrmZyWizard() override;

    // The command's task line on the Intro page (lblTask).
    void SetTask(const QString& Task);
    QString Task() const;

    // The definition being edited; after exec() returned QDialog::Accepted (Finish) it holds the
    // design, and only then is it guaranteed to fit into a TZyGame.
    TZyDefinition& Definition() { return FDefinition; }
    const TZyDefinition& Definition() const { return FDefinition; }

    // The totals computed when the user left the Column data page.
    std::int64_t RowBlacks() const { return FRowBlacks; }
    std::int64_t ColBlacks() const { return FColBlacks; }

    // The index of the page shown (TPage).
    int ActivePage() const;

    // Whether the End page is still waiting for the verdict on the number of solutions.
    bool CheckingSolutions() const;

    // The data pages show their lines five at a time with the pager, or all of them in a
    // table (the button "All lines" switches). Switching commits what is typed first and
    // answers whether the view changed.
    bool TableShown(TStripeKind Kind) const;
    bool SetTableShown(TStripeKind Kind, bool Shown);
    TZyClueTable* ClueTable(TStripeKind Kind) const { return grdClues[Kind]; }

private:
    void FormCreate();
    void butNextClick();
    void butBackClick();
    void butCancelClick();
    void edtRowExit(QLineEdit* Sender) { ClueEditExit(Sender, skRow); }
    void edtColExit(QLineEdit* Sender) { ClueEditExit(Sender, skColumn); }
    void updRowChanging();
    void updColChanging();
    void updClick();

    void UpdatePage();
    void FocusFirstControl();
    void GoToPage(int Index);

    // Parses the text of one clue edit into its line; on a rejected text the edit gets the
    // focus back and the message is shown. Returns whether the text was taken.
    bool CommitClueEdit(QLineEdit* Edit, TStripeKind Kind);
    // The focus left a clue edit: commit it when it shows a line of the active page.
    void ClueEditExit(QLineEdit* Edit, TStripeKind Kind);
    // Commits the clue edit that holds the focus on the active data page, if any, or the
    // table's line being edited; a line refused before and not mended refuses too.
    bool CommitFocusedClueEdit();
    // The table of the active data page, when it is shown.
    TZyClueTable* ActiveTable() const;
    // Checks the text of a count field; stores nothing. Returns the count, or shows the
    // message, focuses the field and returns -1.
    int CheckCount(QLineEdit* Edit, const char* What);
    // The first row, then column, whose clues need more cells than the line has: the verdict's
    // text, or an empty string when every line fits.
    QString FindMisfit() const;

    QWidget* BuildIntroPage();
    QWidget* BuildSizePage();
    QWidget* BuildDataPage(TStripeKind Kind);
    QWidget* BuildEndPage();
    QWidget* BuildNavigatePanel();
    // The verdict on the number of solutions arrived.
    void SolutionsFound(const TFullSolveResult& Result);

    TZyDefinition FDefinition;
    std::int64_t FRowBlacks = 0;
    std::int64_t FColBlacks = 0;
    // Why Finish is refused although the totals match (a line whose clues do not fit).
    QString FMisfit;

    QStackedWidget* pgsMain = nullptr;
    QLabel* lblTask = nullptr;
    QLineEdit* edtTitle = nullptr;
    QLineEdit* edtRowCount = nullptr;
    QLineEdit* edtColCount = nullptr;
    TPerKind<std::array<QLabel*, 5>> lblLines{};
    TPerKind<std::array<QLineEdit*, 5>> edtLines{};
    TPerKind<TZyUpDown*> updLines{};
    TPerKind<TZyClueTable*> grdClues{};
    TPerKind<QPushButton*> butTable{};
    QLineEdit* edtBlackRow = nullptr;
    QLineEdit* edtBlackCol = nullptr;
    QLabel* lblResult = nullptr;
    // The number of solutions and how hard the puzzle is, computed in the background while
    // the End page shows a design that can be finished.
    QLabel* lblSolutions = nullptr;
    TSolveJob* FSolutions = nullptr;
    QPushButton* butBack = nullptr;
    QPushButton* butNext = nullptr;
    QPushButton* butCancel = nullptr;
};

// The core of File|New|Design with wizard and File|Redesign: runs a wizard with the task line
// Task, starting from a copy of *Start, or from an empty definition when Start is null (a
// non-null Start, a definition or a game, must have rows and columns, as every game has). When
// the user ends it with Finish, Result takes the wizard's definition and true is returned; after
// Cancel, Escape or the close box Result is untouched and false is returned. Result may be a game,
// the very game Start is (a game takes the design with all cells gray). The wizard lets the user
// finish only with clues that fit their lines, so taking them does not fail. The caller does the
// rest: the check for unsaved changes before, and the layout, the document name and the modified
// flag after.
bool RunDesignWizard(QWidget* Parent, const QString& Task, const TZyPuzzle* Start,
                     TZyDefinition& Result);
bool RunDesignWizard(QWidget* Parent, const QString& Task, const TZyPuzzle* Start,
                     TZyGame& Result);
