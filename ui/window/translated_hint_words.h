// A hint's words in the language of the window: the phrases of THintWords, translated.
#pragma once

#include "solver/game/hint_words.h"

#include <QCoreApplication>

class TTranslatedHintWords : public THintWords {
    Q_DECLARE_TR_FUNCTIONS(TTranslatedHintWords)

public:
    std::string LineName(TStripeKind Kind, int Number) const override;
    std::string LowerLineName(TStripeKind Kind, int Number) const override;
    std::string CellRun(int First, int Last) const override;
    std::string CellList(const std::vector<std::string>& Runs, bool OneCell) const override;
    std::string Block(int Length) const override;
    std::string OrdinalBlock(int Ordinal, int Length) const override;
    std::string NumberedBlock(int Length, int Number) const override;
    std::string State(TCellState Value) const override;
    std::string NoBlock(const std::string& Where, bool OneCell) const override;
    std::string Unreachable(const std::string& Where) const override;
    std::string Between(const std::string& Where, bool OneCell, const std::string& Before,
                        const std::string& After) const override;
    std::string Cover(const std::string& Block, const std::string& Where) const override;
    std::string EveryWay(const std::string& Clue, const std::string& Where,
                         const std::string& State) const override;
    std::string LineStep(const std::string& Line, const std::string& Reason) const override;
    std::string Broken(const std::string& Line, const std::string& Clue) const override;
    std::string Solved() const override;
    std::string Stuck() const override;
    std::string Probe(int Row, int Col, const std::string& Tried, const std::string& Line,
                      const std::string& Value) const override;
};
