#include "ui/dialogs/clue_table.h"

#include "model/clue_fault.h"
#include "model/clue_separators.h"
#include "model/zy_error.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <climits>

QString ClueRefusedText(TStripeKind Kind, int Index, const std::string& Text,
                        const std::string& Message) {
    // Only the numbers are judged as a line is stored; whether they fit comes at the end.
    std::string Plain = PlainClueFault(Kind, Index, Text, INT_MAX);
    if (Plain.empty())
        Plain = LineName(Kind, Index) + ":";
    return (Kind == skRow ? TZyClueTable::tr("Error in row data: ")
                          : TZyClueTable::tr("Error in column data: ")) +
           QLatin1Char('\n') + QString::fromStdString(Plain) + QLatin1Char('\n') +
           QString::fromStdString(Message);
}

QString StoreClueText(TZyDefinition& Definition, TStripeKind Kind, int Index,
                      const QString& Typed) {
    const std::string Text = NormaliseClueSeparators(Typed.toStdString());
    TZyStripe Parsed;
    try {
        Parsed.SetText(Text);
    } catch (const EZyError& Error) {
        return ClueRefusedText(Kind, Index, Text, Error.what());
    }
    Definition.Stripes(Index, Kind).Assign(&Parsed);
    return QString();
}

TZyClueTable::TZyClueTable(QWidget* Parent) : QTableWidget(Parent) {
    setObjectName(QStringLiteral("grdClues"));
    setColumnCount(1);
    setHorizontalHeaderLabels({tr("Clues")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Rows as high as a line edit's text, so that many lines show at once.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing starts an edit, as do F2, a double click and Enter (keyPressEvent).
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::itemChanged, this, &TZyClueTable::ItemChanged);
}

void TZyClueTable::Load(TZyDefinition& Definition, TStripeKind Kind) {
    FDefinition = &Definition;
    FKind = Kind;
    FRefused.clear();
    FLoading = true;
    const int Count = Definition.StripeCount(Kind);
    setRowCount(Count);
    QStringList Numbers;
    Numbers.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        Numbers.push_back(QString::number(i + 1));
        auto* Item =
            new QTableWidgetItem(QString::fromStdString(Definition.Stripes(i, Kind).Text()));
        setItem(i, 0, Item);
    }
    setVerticalHeaderLabels(Numbers);
    FLoading = false;
    if (Count > 0 && !currentItem())
        setCurrentCell(0, 0);
}

void TZyClueTable::ItemChanged(QTableWidgetItem* Item) {
    if (FLoading || !FDefinition)
        return;
    const int Index = Item->row();
    const QString Message = StoreClueText(*FDefinition, FKind, Index, Item->text());
    FLoading = true;
    if (Message.isEmpty()) {
        FRefused.erase(Index);
        Item->setText(QString::fromStdString(FDefinition->Stripes(Index, FKind).Text()));
        Item->setData(Qt::ForegroundRole, QVariant());
        Item->setToolTip(QString());
    } else {
        FRefused.insert(Index);
        // What was typed stays, in red, for the designer to mend.
        Item->setData(Qt::ForegroundRole, QColor(192, 0, 0));
        Item->setToolTip(Message);
    }
    FLoading = false;
    if (!Message.isEmpty() && !FQuiet)
        emit clueRefused(Message);
}

bool TZyClueTable::Commit() {
    // An open editor hands its text to the item, which parses it; the caller tells of a
    // refusal itself.
    if (QWidget* Editor = indexWidget(currentIndex())) {
        FQuiet = true;
        commitData(Editor);
        FQuiet = false;
    }
    return FRefused.empty();
}

QString TZyClueTable::RefusedMessage(int Index) const {
    const QTableWidgetItem* Line = item(Index, 0);
    return Line ? Line->toolTip() : QString();
}

void TZyClueTable::keyPressEvent(QKeyEvent* Event) {
    // Enter on a line edits it, as F2 does.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
        state() != QAbstractItemView::EditingState && currentItem()) {
        editItem(currentItem());
        Event->accept();
        return;
    }
    QTableWidget::keyPressEvent(Event);
}

void TZyClueTable::closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) {
    QTableWidget::closeEditor(Editor, Hint);
    // Enter in the editor takes the text and goes to the next line, as a spreadsheet does.
    if (Hint == QAbstractItemDelegate::SubmitModelCache && currentRow() + 1 < rowCount())
        setCurrentCell(currentRow() + 1, 0);
}
