#include "ui/dialogs/zy_wizard.h"

#include "ui/solving/solve_job.h"

#include "model/clusters_fit.h"
#include "model/int_conversion.h"
#include "model/title_encoding.h"
#include "model/zy_error.h"
#include "solver/game/zy_game.h"
#include "ui/dialogs/anchor_layout.h"
#include "ui/dialogs/clue_table.h"
#include "ui/dialogs/dialog_font.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/up_down.h"
#include "ui/dialogs/zy_logo.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// The client size of the window as designed, and its minimum.
const QSize DesignClientSize(300, 223);
const QSize MinimumClientSize(292, 223);
// A page of pgsMain at design size, and the button panel's height.
const QSize DesignPageSize(292, 178);
constexpr int NavigateHeight = 37;
constexpr int LinesPerPage = 5;

// A clue edit that reports the loss of the focus once its own focus-out handling is done, so
// that the handler may give it the focus back (the cursor then blinks in it again). Changes of
// the active window and pop-up menus are not a loss of the focus within the wizard.
class TZyClueEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> OnExit;

protected:
    void focusOutEvent(QFocusEvent* Event) override {
        QLineEdit::focusOutEvent(Event);
        if (Event->reason() == Qt::ActiveWindowFocusReason ||
            Event->reason() == Qt::PopupFocusReason)
            return;
        if (OnExit)
            OnExit();
    }
};

// A label in bold type. A bitmap font without a bold face (the dialog font) is made bold as
// Windows does it: the text is drawn a second time one pixel to the right.
class TZyBoldLabel : public QLabel {
public:
    TZyBoldLabel(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {
        // Only the weight is set here; the family and size still come from the window.
        QFont Bold;
        Bold.setBold(true);
        setFont(Bold);
        CheckBold();
    }

    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(Overstrike(), 0); }
    QSize minimumSizeHint() const override {
        return QLabel::minimumSizeHint() + QSize(Overstrike(), 0);
    }

protected:
    void changeEvent(QEvent* Event) override {
        if (Event->type() == QEvent::FontChange)
            CheckBold();
        QLabel::changeEvent(Event);
    }

    void paintEvent(QPaintEvent* Event) override {
        if (!Overstrike()) {
            QLabel::paintEvent(Event);
            return;
        }
        QPainter Painter(this);
        const int Flags = QStyle::visualAlignment(layoutDirection(), alignment()) |
                          (wordWrap() ? Qt::TextWordWrap : 0);
        const QRect Area = contentsRect().adjusted(0, 0, -1, 0);
        for (int Dx : {0, 1})
            style()->drawItemText(&Painter, Area.translated(Dx, 0), Flags, palette(), isEnabled(),
                                  text(), foregroundRole());
    }

private:
    int Overstrike() const { return FOverstrike ? 1 : 0; }
    void CheckBold() {
        // Outline fonts have (or get) a real bold face; a bitmap font is drawn as it is.
        FOverstrike = !QFontDatabase::isSmoothlyScalable(QFontInfo(font()).family());
        updateGeometry();
    }

    bool FOverstrike = false;
};

QLabel* NewLabel(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Label = new QLabel(Caption, Parent);
    Label->setObjectName(QString::fromLatin1(Name));
    return Label;
}

QLabel* NewPicture(QWidget* Parent, const char* Name, TZyLogoKind Kind) {
    auto* Picture = new QLabel(Parent);
    Picture->setObjectName(QString::fromLatin1(Name));
    Picture->setPixmap(ZyLogoPixmap(Kind, *Parent));
    return Picture;
}

QLineEdit* NewEdit(QWidget* Parent, const char* Name) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setObjectName(QString::fromLatin1(Name));
    return Edit;
}

// An empty page of the wizard, laid out on the designed page size, and its layout.
std::pair<QWidget*, TZyAnchorLayout*> NewPage(const QString& Name, const QString& Title) {
    auto* Page = new QWidget;
    Page->setObjectName(Name);
    Page->setWindowTitle(Title);
    return {Page, new TZyAnchorLayout(Page, DesignPageSize)};
}

// A label and the edit it names: its mnemonic focuses the edit.
std::pair<QLabel*, QLineEdit*> NewLabeledEdit(QWidget* Parent, const char* LabelName,
                                              const QString& Caption, const char* EditName) {
    QLabel* Label = NewLabel(Parent, LabelName, Caption);
    QLineEdit* Edit = NewEdit(Parent, EditName);
    Label->setBuddy(Edit);
    return {Label, Edit};
}

QPushButton* NewButton(QWidget* Parent, const char* Name, const QString& Caption) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    // Tab reaches the buttons, a click does not take the focus: a click on Next or Back thus
    // finds the clue edit being typed in still focused and commits it first.
    Button->setFocusPolicy(Qt::TabFocus);
    return Button;
}

// "&7" for line 7, "1&2" for line 12, "10&5" for line 105.
QString LineCaption(int LineNumber) {
    QString Caption = QString::number(LineNumber);
    Caption.insert(Caption.size() - 1, QLatin1Char('&'));
    return Caption;
}

QString FromStd(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TfrmZyWizard::TfrmZyWizard(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmZyWizard"));
    setWindowTitle(tr("ZY Wizard"));
    setWindowIcon(ZyProgramIcon());
    setFont(ZyDialogFont());

    pgsMain = new QStackedWidget(this);
    pgsMain->setObjectName(QStringLiteral("pgsMain"));
    // A raised frame around the pages, as a page control without tabs draws it.
    pgsMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pgsMain->setLineWidth(1);
    pgsMain->setContentsMargins(3, 3, 3, 3);
    pgsMain->addWidget(BuildIntroPage());
    pgsMain->addWidget(BuildSizePage());
    pgsMain->addWidget(BuildDataPage(skRow));
    pgsMain->addWidget(BuildDataPage(skColumn));
    pgsMain->addWidget(BuildEndPage());
    QWidget* pnlNavigate = BuildNavigatePanel();

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(pgsMain, 1);
    Layout->addWidget(pnlNavigate);

    setMinimumSize(ZyScaled(MinimumClientSize, ZyDialogScale(*this)));
    resize(ZyScaled(DesignClientSize, ZyDialogScale(*this)));
    FormCreate();
}

TfrmZyWizard::~TfrmZyWizard() {
    // The edits outlive this part of the window by a little; losing the focus while they are
    // destroyed must not call back into it.
    for (const auto& Group : edtLines)
        for (QLineEdit* Edit : Group)
            static_cast<TZyClueEdit*>(Edit)->OnExit = nullptr;
}

QWidget* TfrmZyWizard::BuildIntroPage() {
    const auto [Page, Layout] = NewPage(QStringLiteral("tabIntro"), tr("Intro"));
    Layout->Place(NewPicture(Page, "imgLogo", TZyLogoKind::Plain), QRect(8, 8, 45, 48));
    Layout->Place(NewLabel(Page, "lblWelcome", tr("Welcome to the ZY Wizard.")),
                  QRect(62, 25, 222, 0), akLeft | akTop | akRight);
    Layout->Place(NewLabel(Page, "lblGoal", tr("It helps in setting up a \"Japanse puzzel\".")),
                  QRect(62, 44, 222, 0), akLeft | akTop | akRight);
    lblTask = new TZyBoldLabel(QStringLiteral("lblTask"), Page);
    lblTask->setObjectName(QStringLiteral("lblTask"));
    lblTask->setWordWrap(true);
    lblTask->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Layout->Place(lblTask, QRect(8, 80, 276, 40), akLeft | akTop | akRight);
    Layout->Place(NewLabel(Page, "lblStart", tr("Press \"Next>\" to start.")), QRect(8, 140, 0, 0),
                  akLeft | akBottom);
    return Page;
}

QWidget* TfrmZyWizard::BuildSizePage() {
    const auto [Page, Layout] = NewPage(QStringLiteral("tabSize"), tr("Size"));
    QLabel* lblTitle = nullptr;
    QLabel* lblRowCount = nullptr;
    QLabel* lblColCount = nullptr;
    std::tie(lblTitle, edtTitle) = NewLabeledEdit(Page, "lblTitle", tr("&Title"), "edtTitle");
    std::tie(lblRowCount, edtRowCount) =
        NewLabeledEdit(Page, "lblRowCount", tr("Number of &rows"), "edtRowCount");
    std::tie(lblColCount, edtColCount) =
        NewLabeledEdit(Page, "lblColCount", tr("Number of &columns"), "edtColCount");
    Layout->Place(lblTitle, QRect(8, 8, 0, 0));
    Layout->Place(edtTitle, QRect(8, 24, 273, 21), akLeft | akTop | akRight);
    Layout->Place(lblRowCount, QRect(8, 64, 0, 0));
    Layout->Place(edtRowCount, QRect(8, 80, 121, 21));
    Layout->Place(lblColCount, QRect(8, 104, 0, 0));
    Layout->Place(edtColCount, QRect(8, 120, 121, 21));
    Layout->Place(NewPicture(Page, "imgSize", TZyLogoKind::SizeArrows), QRect(232, 80, 45, 48),
                  akTop | akRight);
    return Page;
}

QWidget* TfrmZyWizard::BuildDataPage(TStripeKind Kind) {
    const bool Rows = Kind == skRow;
    const QString Stem = QString::fromLatin1(Rows ? "Row" : "Col");
    const auto [Page, Layout] = NewPage(QStringLiteral("tab") + Stem + QStringLiteral("Data"),
                                        Rows ? tr("Row data") : tr("Column data"));
    // The line numbers stand right-aligned before the edits, wide enough for "1000&0".
    constexpr int EditLeft = 35;
    constexpr int LabelRight = 31;
    QLabel* Heading = new QLabel(Page);
    Heading->setObjectName(QStringLiteral("lbl") + Stem + QStringLiteral("Data"));
    Heading->setText((Rows ? tr("Row data") : tr("Column data")));
    Layout->Place(Heading, QRect(EditLeft + 1, 8, 0, 0));
    for (int t = 0; t < LinesPerPage; ++t) {
        auto* Label = new QLabel(LineCaption(t + 1), Page);
        Label->setObjectName(QStringLiteral("lbl") + Stem + QString::number(t + 1));
        Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* Edit = new TZyClueEdit(Page);
        Edit->setObjectName(QStringLiteral("edt") + Stem + QString::number(t + 1));
        // The edit's slot within the group of five.
        Edit->setProperty("Tag", t);
        Edit->OnExit = [this, Edit, Rows] {
            if (Rows)
                edtRowExit(Edit);
            else
                edtColExit(Edit);
        };
        Label->setBuddy(Edit);
        Layout->Place(Label, QRect(0, 26 + 24 * t - 4, LabelRight, 21));
        Layout->Place(Edit, QRect(EditLeft, 24 + 24 * t, 234 - EditLeft, 21),
                      akLeft | akTop | akRight);
        lblLines[Kind][t] = Label;
        edtLines[Kind][t] = Edit;
    }
    Layout->Place(NewPicture(Page, Rows ? "imgRow" : "imgCol",
                             Rows ? TZyLogoKind::RowClues : TZyLogoKind::ColumnClues),
                  QRect(240, 24, 45, 48), akTop | akRight);
    auto* Pager = new TZyUpDown(Page);
    Pager->setObjectName(QStringLiteral("upd") + Stem);
    Pager->SetMin(0);
    Pager->SetMax(0);
    Pager->SetIncrement(-1);
    Pager->SetPosition(0);
    connect(Pager, &TZyUpDown::Changing, this, [this, Rows] {
        if (Rows)
            updRowChanging();
        else
            updColChanging();
    });
    connect(Pager, &TZyUpDown::Changed, this, [this] { updClick(); });
    Layout->Place(Pager, QRect(256, 96, 16, 41), akTop | akRight);
    updLines[Kind] = Pager;
    // The table of all lines, over the edits and as large as the page lets it be.
    auto* Table = new TZyClueTable(Page);
    Table->setObjectName(QStringLiteral("grd") + Stem + QStringLiteral("Clues"));
    Table->hide();
    Layout->Place(Table, QRect(8, 24, 226, 148), akLeft | akTop | akRight | akBottom);
    connect(Table, &TZyClueTable::clueRefused, this,
            [this](const QString& Message) { ZyShowMessage(this, Message); }, Qt::QueuedConnection);
    grdClues[Kind] = Table;
    auto* Switch = new QPushButton(tr("&All lines"), Page);
    Switch->setObjectName(QStringLiteral("but") + Stem + QStringLiteral("Table"));
    Switch->setCheckable(true);
    Switch->setFocusPolicy(Qt::TabFocus);
    Switch->setToolTip(tr("Show every line in a table, or five at a time"));
    connect(Switch, &QPushButton::clicked, this, [this, Kind, Switch](bool On) {
        if (!SetTableShown(Kind, On))
            Switch->setChecked(TableShown(Kind));
    });
    Layout->Place(Switch, QRect(238, 150, 50, 21), akRight | akBottom);
    butTable[Kind] = Switch;
    return Page;
}

QWidget* TfrmZyWizard::BuildEndPage() {
    const auto [Page, Layout] = NewPage(QStringLiteral("tabEnd"), tr("End"));
    QLabel* lblBlackRow = nullptr;
    QLabel* lblBlackCol = nullptr;
    std::tie(lblBlackRow, edtBlackRow) =
        NewLabeledEdit(Page, "lblBlackRow", tr("Number of black cells in rows"), "edtBlackRow");
    std::tie(lblBlackCol, edtBlackCol) =
        NewLabeledEdit(Page, "lblBlackCol", tr("Number of black cells in columns"), "edtBlackCol");
    for (QLineEdit* Edit : {edtBlackRow, edtBlackCol}) {
        Edit->setReadOnly(true);
        Edit->setFocusPolicy(Qt::ClickFocus);
        QPalette Palette = Edit->palette();
        Palette.setColor(QPalette::Base, Palette.color(QPalette::Button));
        Edit->setPalette(Palette);
    }
    Layout->Place(lblBlackRow, QRect(8, 8, 0, 0));
    Layout->Place(edtBlackRow, QRect(8, 24, 169, 21), akLeft | akTop | akRight);
    Layout->Place(lblBlackCol, QRect(8, 56, 0, 0));
    Layout->Place(edtBlackCol, QRect(8, 72, 169, 21), akLeft | akTop | akRight);
    Layout->Place(NewPicture(Page, "imgCheck", TZyLogoKind::Question), QRect(224, 23, 45, 48),
                  akTop | akRight);
    // The verdict keeps its right edge and grows upwards when it needs more lines.
    lblResult = NewLabel(Page, "lblResult", tr("Press Finish"));
    lblResult->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblResult->setWordWrap(true);
    Layout->Place(lblResult, QRect(8, 96, 273, 36), akLeft | akRight | akBottom);
    lblSolutions = NewLabel(Page, "lblSolutions", QString());
    lblSolutions->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblSolutions->setWordWrap(true);
    // A few pixels above the page's bottom, so that its last line stays clear of the frame.
    Layout->Place(lblSolutions, QRect(8, 133, 273, 40), akLeft | akRight | akBottom);
    FSolutions = new TSolveJob(this);
    connect(FSolutions, &TSolveJob::finished, this, [this](const TSolveOutcome& Outcome) {
        // A failed run shows as one that came to no verdict.
        TFullSolveResult Result = Outcome.Result;
        if (Outcome.Error)
            Result.StopReason = Outcome.ErrorText.toStdString();
        SolutionsFound(Result);
    });
    return Page;
}

QWidget* TfrmZyWizard::BuildNavigatePanel() {
    auto* Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("pnlNavigate"));
    Panel->setFixedHeight(ZyScaled(NavigateHeight, ZyDialogScale(*Panel)));
    auto* Layout = new TZyAnchorLayout(Panel, QSize(DesignClientSize.width(), NavigateHeight));
    // Created in the panel's tab order, which is the order they stand in: Back, Next, Cancel.
    butBack = NewButton(Panel, "butBack", tr("< &Back"));
    butNext = NewButton(Panel, "butNext", tr("&Next >"));
    butCancel = NewButton(Panel, "butCancel", tr("&Cancel"));
    butNext->setDefault(true);
    Layout->Place(butBack, QRect(85, 8, 60, 25), akRight | akBottom);
    Layout->Place(butNext, QRect(145, 8, 60, 25), akRight | akBottom);
    Layout->Place(butCancel, QRect(230, 8, 60, 25), akRight | akBottom);
    connect(butNext, &QPushButton::clicked, this, [this] { butNextClick(); });
    connect(butBack, &QPushButton::clicked, this, [this] { butBackClick(); });
    connect(butCancel, &QPushButton::clicked, this, [this] { butCancelClick(); });
    return Panel;
}

void TfrmZyWizard::FormCreate() {
    pgsMain->setCurrentIndex(pgIntro);
    UpdatePage();
}

void TfrmZyWizard::SetTask(const QString& Task) {
    lblTask->setText(Task);
}

QString TfrmZyWizard::Task() const {
    return lblTask->text();
}

int TfrmZyWizard::ActivePage() const {
    return pgsMain->currentIndex();
}

void TfrmZyWizard::GoToPage(int Index) {
    pgsMain->setCurrentIndex(Index);
    // A table shows the lines as they are now: the counts may have changed.
    if (TZyClueTable* Table = ActiveTable())
        Table->Load(FDefinition, Index == pgRowData ? skRow : skColumn);
    UpdatePage();
}

bool TfrmZyWizard::TableShown(TStripeKind Kind) const {
    return !grdClues[Kind]->isHidden();
}

TZyClueTable* TfrmZyWizard::ActiveTable() const {
    const int Page = pgsMain->currentIndex();
    for (TStripeKind Kind : {skRow, skColumn})
        if (Page == (Kind == skRow ? pgRowData : pgColData) && TableShown(Kind))
            return grdClues[Kind];
    return nullptr;
}

bool TfrmZyWizard::SetTableShown(TStripeKind Kind, bool Shown) {
    if (Shown == TableShown(Kind))
        return false;
    const bool Active = pgsMain->currentIndex() == (Kind == skRow ? pgRowData : pgColData);
    if (Active && !CommitFocusedClueEdit())
        return false;
    TZyClueTable* Table = grdClues[Kind];
    if (Shown) {
        // The lines the pager shows are stored before the table takes over.
        for (QLineEdit* Edit : edtLines[Kind])
            if (!Edit->isHidden() && !CommitClueEdit(Edit, Kind))
                return false;
        Table->Load(FDefinition, Kind);
        Table->show();
    } else {
        Table->hide();
    }
    butTable[Kind]->setChecked(Shown);
    UpdatePage();
    if (Active)
        FocusFirstControl();
    return true;
}

void TfrmZyWizard::UpdatePage() {
    const int Page = pgsMain->currentIndex();
    for (TStripeKind Kind : {skRow, skColumn}) {
        if (Page != (Kind == skRow ? pgRowData : pgColData))
            continue;
        const int First = updLines[Kind]->Position() * LinesPerPage;
        const int Count = FDefinition.StripeCount(Kind);
        const bool Table = TableShown(Kind);
        updLines[Kind]->setVisible(!Table);
        for (int t = 0; t < LinesPerPage; ++t) {
            const int Line = First + t;
            const bool Shown = Line < Count && !Table;
            lblLines[Kind][t]->setVisible(Shown);
            edtLines[Kind][t]->setVisible(Shown);
            if (!Shown)
                continue;
            lblLines[Kind][t]->setText(LineCaption(Line + 1));
            edtLines[Kind][t]->setText(FromStd(FDefinition.Stripes(Line, Kind).Text()));
        }
    }
    if (Page == pgsMain->count() - 1) {
        butNext->setText(tr("&Finish"));
        butNext->setEnabled(FColBlacks == FRowBlacks && FMisfit.isEmpty());
    } else {
        butNext->setText(tr("&Next >"));
        butNext->setEnabled(true);
    }
    butBack->setEnabled(Page > 0);
}

void TfrmZyWizard::FocusFirstControl() {
    // The first control of the active page in tab order that can take the focus, tab stop or
    // not; Intro has none.
    QWidget* Page = pgsMain->currentWidget();
    for (QWidget* W = Page->nextInFocusChain(); W && W != Page; W = W->nextInFocusChain()) {
        if (!Page->isAncestorOf(W) || W->focusPolicy() == Qt::NoFocus)
            continue;
        if (!W->isVisibleTo(Page) || !W->isEnabled())
            continue;
        W->setFocus(Qt::OtherFocusReason);
        return;
    }
}

int TfrmZyWizard::CheckCount(QLineEdit* Edit, const char* What) {
    const std::optional<std::int32_t> Value =
        ParseZyIntSkipLeadingSpaces(Edit->text().toStdString());
    const QString Name =
        std::string_view(What) == "rows" ? tr("\"Number of rows\"") : tr("\"Number of columns\"");
    QString Message;
    if (!Value)
        Message = tr("%1 must be a valid (integral) number.").arg(Name);
    else if (*Value < 2)
        Message = tr("%1 must be at least 2.").arg(Name);
    else if (*Value > MaxStripeCount)
        Message = tr("%1 must be at most %2.").arg(Name).arg(MaxStripeCount);
    if (Message.isEmpty())
        return *Value;
    ZyShowMessage(this, Message);
    Edit->setFocus(Qt::OtherFocusReason);
    return -1;
}

void TfrmZyWizard::butNextClick() {
    switch (pgsMain->currentIndex()) {
    case pgIntro:
        edtTitle->setText(FromStd(FDefinition.Title()));
        edtColCount->setText(QString::number(FDefinition.StripeCount(skColumn)));
        edtRowCount->setText(QString::number(FDefinition.StripeCount(skRow)));
        GoToPage(pgSize);
        break;
    case pgSize: {
        // What a step stored stays stored when a later step fails. The edit takes a CR or a
        // byte 26 from a paste or setText; the file could not hold them, so they are stored
        // as the spaces a save would write.
        FDefinition.SetTitle(FileSafeTitle(edtTitle->text().toStdString()));
        const int Rows = CheckCount(edtRowCount, "rows");
        if (Rows < 0)
            return;
        FDefinition.SetStripeCount(skRow, Rows);
        const int Cols = CheckCount(edtColCount, "columns");
        if (Cols < 0)
            return;
        FDefinition.SetStripeCount(skColumn, Cols);
        // A lowered maximum takes the position with it, so a page always shows lines.
        updLines[skRow]->SetMax((Rows - 1) / LinesPerPage);
        updLines[skColumn]->SetMax((Cols - 1) / LinesPerPage);
        GoToPage(pgRowData);
        break;
    }
    case pgRowData:
        if (!CommitFocusedClueEdit())
            return;
        GoToPage(pgColData);
        break;
    case pgColData: {
        if (!CommitFocusedClueEdit())
            return;
        FRowBlacks = 0;
        for (int i = 0; i < FDefinition.StripeCount(skRow); ++i)
            FRowBlacks += FDefinition.Stripes(i, skRow).BlackCount();
        edtBlackRow->setText(QString::number(FRowBlacks));
        FColBlacks = 0;
        for (int i = 0; i < FDefinition.StripeCount(skColumn); ++i)
            FColBlacks += FDefinition.Stripes(i, skColumn).BlackCount();
        edtBlackCol->setText(QString::number(FColBlacks));
        FMisfit = FindMisfit();
        if (FColBlacks != FRowBlacks)
            lblResult->setText(tr("Error: row and column data differs. Click \"Back\" now."));
        else if (!FMisfit.isEmpty())
            lblResult->setText(FMisfit);
        else
            lblResult->setText(tr("Row and column data matches. Click \"Finish\" now."));
        // A design that can be finished gets its verdict on the solutions, afresh each time
        // the page is reached: the clues may have changed.
        FSolutions->Cancel();
        lblSolutions->clear();
        if (FColBlacks == FRowBlacks && FMisfit.isEmpty()) {
            lblSolutions->setText(tr("Counting the solutions..."));
            FSolutions->Start(FDefinition);
        }
        GoToPage(pgEnd);
        break;
    }
    case pgEnd:
        FSolutions->Cancel();
        FocusFirstControl();
        accept();
        return;
    }
    FocusFirstControl();
}

void TfrmZyWizard::butBackClick() {
    if (!CommitFocusedClueEdit())
        return;
    if (pgsMain->currentIndex() == pgEnd)
        FSolutions->Cancel();
    const int Page = pgsMain->currentIndex();
    if (Page - 1 >= 0)
        pgsMain->setCurrentIndex(Page - 1);
    UpdatePage();
    FocusFirstControl();
}

void TfrmZyWizard::butCancelClick() {
    FSolutions->Cancel();
    reject();
}

bool TfrmZyWizard::CheckingSolutions() const {
    return FSolutions->Busy();
}

void TfrmZyWizard::SolutionsFound(const TFullSolveResult& Result) {
    QString Text;
    switch (Result.Verdict) {
    case TSolveVerdict::Unique:
        Text = tr("The puzzle has one solution; ");
        switch (Result.Difficulty) {
        case TSolveDifficulty::Line:
            Text += tr("line logic alone solves it.");
            break;
        case TSolveDifficulty::Probing:
            Text += tr("it needs probing (trying cells both ways).");
            break;
        case TSolveDifficulty::Search:
            Text += tr("it needs search (guessing).");
            break;
        }
        break;
    case TSolveVerdict::Multiple:
        Text = tr("The puzzle has several solutions. You may finish it anyway and "
                  "work on it later.");
        break;
    case TSolveVerdict::None:
        Text = tr("The puzzle has no solution.");
        break;
    case TSolveVerdict::Stopped:
        break;
    }
    lblSolutions->setText(Text);
}

QString TfrmZyWizard::FindMisfit() const {
    for (TStripeKind Kind : {skRow, skColumn}) {
        // A row is as long as there are columns, and the other way round.
        const int CellCount = FDefinition.StripeCount(Kind == skRow ? skColumn : skRow);
        for (int i = 0; i < FDefinition.StripeCount(Kind); ++i) {
            const TZyStripe& Clues = FDefinition.Stripes(i, Kind);
            if (!ClustersFit(Clues, CellCount))
                return (Kind == skRow ? tr("Error: the clues of row %1 do not fit: %2")
                                      : tr("Error: the clues of column %1 do not fit: %2"))
                    .arg(i + 1)
                    .arg(FromStd(MisfitMessage(Clues, CellCount)));
        }
    }
    return QString();
}

bool TfrmZyWizard::CommitClueEdit(QLineEdit* Edit, TStripeKind Kind) {
    const int Index = updLines[Kind]->Position() * LinesPerPage + Edit->property("Tag").toInt();
    // Commas and the other separators designers type are taken as spaces; a refused text is
    // told with the line it belongs to.
    const QString Message = StoreClueText(FDefinition, Kind, Index, Edit->text());
    if (!Message.isEmpty()) {
        Edit->setFocus(Qt::OtherFocusReason);
        ZyShowMessage(this, Message);
        return false;
    }
    Edit->setText(FromStd(FDefinition.Stripes(Index, Kind).Text()));
    return true;
}

void TfrmZyWizard::ClueEditExit(QLineEdit* Edit, TStripeKind Kind) {
    // Only a line shown on the active page: a page change or a pair that the pager hides takes
    // the focus from edits whose text is no line's any more.
    if (pgsMain->currentIndex() != (Kind == skRow ? pgRowData : pgColData) || Edit->isHidden())
        return;
    CommitClueEdit(Edit, Kind);
}

bool TfrmZyWizard::CommitFocusedClueEdit() {
    if (TZyClueTable* Table = ActiveTable()) {
        if (Table->Commit())
            return true;
        const int Line = Table->FirstRefused();
        Table->setCurrentCell(Line, 0);
        Table->setFocus(Qt::OtherFocusReason);
        ZyShowMessage(this, Table->RefusedMessage(Line));
        return false;
    }
    const int Page = pgsMain->currentIndex();
    for (TStripeKind Kind : {skRow, skColumn}) {
        if (Page != (Kind == skRow ? pgRowData : pgColData))
            continue;
        for (QLineEdit* Edit : edtLines[Kind])
            if (Edit == focusWidget() && !Edit->isHidden())
                return CommitClueEdit(Edit, Kind);
    }
    return true;
}

void TfrmZyWizard::updRowChanging() {
    // Every line shown is stored before the pager moves; the move itself is always allowed.
    for (QLineEdit* Edit : edtLines[skRow])
        if (!Edit->isHidden())
            CommitClueEdit(Edit, skRow);
}

void TfrmZyWizard::updColChanging() {
    for (QLineEdit* Edit : edtLines[skColumn])
        if (!Edit->isHidden())
            CommitClueEdit(Edit, skColumn);
}

void TfrmZyWizard::updClick() {
    UpdatePage();
}

namespace {

// Runs the wizard; Take gets its definition after Finish.
template <class TTake>
bool RunWizard(QWidget* Parent, const QString& Task, const TZyPuzzle* Start, TTake&& Take) {
    TfrmZyWizard Wizard(Parent);
    Wizard.SetTask(Task);
    if (Start)
        Wizard.Definition().Assign(Start);
    if (Wizard.exec() != QDialog::Accepted)
        return false;
    Take(Wizard.Definition());
    return true;
}

} // namespace

bool RunDesignWizard(QWidget* Parent, const QString& Task, const TZyPuzzle* Start,
                     TZyDefinition& Result) {
    return RunWizard(Parent, Task, Start,
                     [&Result](const TZyDefinition& Design) { Result.Assign(&Design); });
}

bool RunDesignWizard(QWidget* Parent, const QString& Task, const TZyPuzzle* Start,
                     TZyGame& Result) {
    return RunWizard(Parent, Task, Start,
                     [&Result](const TZyDefinition& Design) { Result.Assign(&Design); });
}
