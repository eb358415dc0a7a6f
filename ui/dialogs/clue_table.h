// All clue lines of one kind at once: a table with one row per line of the puzzle (its number
// and its clues), scrolling, edited in place and moved through with the keyboard. Every line
// edited is parsed on its own and stored in the definition, or refused with a message that
// names it; a refused line keeps what was typed, marked, until it is mended.
#pragma once

#include "model/zy_definition.h"
#include "model/zy_types.h"

#include <QAbstractItemDelegate>
#include <QString>
#include <QTableWidget>

#include <set>
#include <string>

// The message of a refused clue text of line Index (from 0): what is wrong in plain words,
// naming the line, then the clue list's own message. Headed "Error in row data: " or "Error
// in column data: " on a line of its own.
QString ClueRefusedText(TStripeKind Kind, int Index, const std::string& Text,
                        const std::string& Message);

// Parses Typed (separators a designer types made spaces) into line Index of Kind. Answers
// an empty text when it was stored, else the message of ClueRefusedText; the line is left as
// it was then.
QString StoreClueText(TZyDefinition& Definition, TStripeKind Kind, int Index, const QString& Typed);

class TZyClueTable : public QTableWidget {
    Q_OBJECT
public:
    explicit TZyClueTable(QWidget* Parent = nullptr);

    // Shows the lines of Kind of Definition, which the table edits from now on; refused texts
    // shown before are forgotten.
    void Load(TZyDefinition& Definition, TStripeKind Kind);
    // The first line whose text was refused and is not mended yet, or -1.
    int FirstRefused() const { return FRefused.empty() ? -1 : *FRefused.begin(); }
    // Takes up the text of the editor under way, if any; answers whether every line holds
    // clues that were taken (no line refused).
    bool Commit();
    // The message a refused line was refused with.
    QString RefusedMessage(int Index) const;

signals:
    // A text was refused: the message to show for it.
    void clueRefused(const QString& Message);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEditor(QWidget* Editor, QAbstractItemDelegate::EndEditHint Hint) override;

private:
    void ItemChanged(QTableWidgetItem* Item);

    TZyDefinition* FDefinition = nullptr;
    TStripeKind FKind = skRow;
    std::set<int> FRefused;
    bool FLoading = false;
    bool FQuiet = false; // Commit tells of a refusal itself
};
