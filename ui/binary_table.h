// TBinaryTable: the coach's table of the position in binary, the way teachers write it: one line
// per board row (its number, its tokens, one digit per place value 16, 8, 4, 2 and 1) and a last
// line with the nim-sum's digits. The digits are in a fixed-width font, right-aligned, so that the
// columns line up. The odd columns (an odd number of ones, where the nim-sum has a 1) are marked by
// more than colour: their heading and nim-sum digit are bold, the column is tinted, and each of
// their cells tells assistive technology "odd column". The table is read-only; a screen reader
// walks it by row and column.
#pragma once

#include <QFont>
#include <QTableWidget>
#include <array>

#include "game/board.h"
#include "game/position_analysis.h"

class TBinaryTable : public QTableWidget {
    Q_OBJECT
  public:
    explicit TBinaryTable(QWidget* parent);

    void ShowPosition(const std::array<int, NbrRows>& sizes, const TPositionAnalysis& analysis);

    // Whether the digit column of the place value 16, 8, 4, 2 or 1 (0 to 4, left to right) is odd.
    bool IsOddColumn(int digit) const { return oddColumns_[digit]; }
    // The column tint: a pale yellow behind black digits.
    static QColor OddColumnColor();

  private:
    void SetCell(int row, int column, const QString& text, bool alignRight);
    void FitToContents();

    QFont digitFont_;
    std::array<bool, BinaryDigits> oddColumns_{};
};
