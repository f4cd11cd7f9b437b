// TStatisticsWindow: the record of games, in a window of its own beside the game (a TSideWindow:
// Escape closes it, and closed, it hands the keyboard back to the game). A table has a
// row for each pairing, play type and (against the computer) level with games played, and the
// columns Played, Won, Lost and Assisted; between two humans Won and Lost name the wins of Human
// #1 and of Human #2. Every cell says to a screen reader what it counts. Above the table, a line
// with the number of games, and what went wrong with the record's file, if anything did; below
// it, Reset (which asks before it clears the record) and Close.
//
// The window reads the record through TGameRecord, never a file: when it is shown, when a game
// ends while it is open, and when a change the record kept for its lock is written at last or
// given up. The owner makes it on first use (ShowStatisticsWindow) and keeps it.
#pragma once

#include "store/game_record.h"
#include "ui/side_window.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TUserSettings;

class TStatisticsWindow : public TSideWindow {
    Q_OBJECT
  public:
    TStatisticsWindow(TGameRecord& record, QWidget* owner);

    // Reads the record again and shows it.
    void Refresh();

    QTableWidget* Table() const { return table_; }
    QLabel* Summary() const { return summary_; }
    QLabel* Notice() const { return notice_; }
    QPushButton* ResetButton() const { return reset_; }

  private:
    void AskAndReset();

    TGameRecord& record_;
    QLabel* summary_ = nullptr;
    QLabel* notice_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* reset_ = nullptr;
};

// owner's statistics window, made (as owner's child, taking its kept place from settings) on the
// first call, refreshed and brought to the front.
TStatisticsWindow& ShowStatisticsWindow(QWidget& owner, TGameRecord& record,
                                        TUserSettings& settings);
