// The coach's texts, built from a position's analysis: one line per row, the nim-sum, the verdict
// for the player to move with every winning move, the remoteness and the end-game rule of "Last
// token taker loses"; and the short verdict that ends a move's announcement. Every text goes
// through translation, counted ones with plural forms.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/position_analysis.h"

class TCoachTexts {
    Q_DECLARE_TR_FUNCTIONS(TCoachTexts)
  public:
    // "Row 3: 5 tokens, 00101"; row counted from 0 at the top.
    static QString RowLine(int row, int size, const TPositionAnalysis& analysis);
    static QString NimSumLine(const TPositionAnalysis& analysis);
    // "Human #1 can win. Winning moves: take 2 from row 3; take 1 from row 5." or "... cannot win
    // against perfect play: every move leaves a winning position."
    static QString VerdictLine(const QString& player, const TPositionAnalysis& analysis);
    static QString RemotenessLine(const TPositionAnalysis& analysis);
    static QString MisereLine();
    static QString ComputerMovingLine();
    // "Human #2 can win: take 2 from row 3." or "Human #2 cannot win against perfect play."
    static QString ShortVerdict(const QString& player, const TPositionAnalysis& analysis);

  private:
    static QString WinningMoves(const TPositionAnalysis& analysis);
};
