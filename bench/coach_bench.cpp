// The coach's figures: the analysis of the largest board (five rows of 30) with the caches
// emptied and again at once, the judgment of a move there and the review of its longest game (150
// moves of one token), and the longest piece of work any event caused while the coach, open
// with its winning moves marked, followed a whole game on the largest board: opening it, every
// hint, Take, step of the computer's move, undo and redo, and the work they post (announcements and
// repaints, handled together after each move). Each is timed as a piece of work of its own, so the
// longest one bounds how long any other event waits behind it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <array>
#include <chrono>
#include <vector>

#include "bench/event_work.h"
#include "game/move_judgment.h"
#include "game/position_analysis.h"
#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "setup/U_Setup.h"
#include "ui/U_Main.h"
#include "ui/board_panel.h"
#include "ui/coach_window.h"

namespace {

constexpr std::array<int, NbrRows> Largest{30, 30, 30, 30, 30};

// Cold: the analysis keeps no table, so the coldest it can run is with the processor's caches
// emptied first (by a walk over a buffer larger than them), which stands for the first analysis
// after a while of other work.
void BM_AnalyseLargestBoardCold(benchmark::State& state) {
    std::vector<char> evict(64 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < evict.size(); i += 64) {
            evict[i] = static_cast<char>(evict[i] + 1);
        }
        benchmark::ClobberMemory();
        state.ResumeTiming();
        benchmark::DoNotOptimize(AnalysePosition(Largest, true));
    }
}
BENCHMARK(BM_AnalyseLargestBoardCold)->Iterations(200);

void BM_AnalyseLargestBoardWarm(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalysePosition(Largest, true));
    }
}
BENCHMARK(BM_AnalyseLargestBoardWarm);

// Each of the board's 150 moves in turn, as a player marking tokens would have them judged.
void BM_JudgeMoveOnLargestBoard(benchmark::State& state) {
    int move = 0;
    for (auto _ : state) {
        const int row = move / MaxCount;
        const int count = move % MaxCount + 1;
        benchmark::DoNotOptimize(JudgeMove(Largest, true, row, count));
        move = (move + 1) % (NbrRows * MaxCount);
    }
}
BENCHMARK(BM_JudgeMoveOnLargestBoard);

// The longest game the board allows: one token a move, from the rows in turn, the history as the
// engine keeps it.
void BM_ReviewLongestGameOnLargestBoard(benchmark::State& state) {
    std::vector<TMoveRecord> done;
    std::array<int, NbrRows> sizes = Largest;
    for (int move = 0; move < NbrRows * MaxCount; ++move) {
        const int row = move % NbrRows;
        done.push_back({move % 2 == 0, move % 2 == 1, row, {--sizes[row]}});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReviewGame(Largest, true, done));
    }
    state.counters["moves"] = static_cast<double>(done.size());
}
BENCHMARK(BM_ReviewLongestGameOnLargestBoard);

void BM_CoachFollowsGameOnLargestBoard(benchmark::State& state) {
    TSetupDlg setup{nullptr, 1215u};
    TForm1 form{setup, std::chrono::hours{24}};
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form) ||
        !QTest::qWaitFor([&] { return form.Game().BoardExists(); })) {
        state.SkipWithError("the window did not show");
        return;
    }
    auto* pacing = form.findChild<QTimer*>(QStringLiteral("PacingTimer"));
    for (int row = 1; row <= NbrRows; ++row) {
        setup.Boardgrid->SetCells(1, row, "30");
    }
    form.PlayerGrp->SetItemIndex(2);  // the human first, against the computer
    // The wall time of each piece of work, by its kind.
    TWorks works;
    int moves = 0;
    for (auto _ : state) {
        works.clear();
        moves = 0;
        form.RestoreBtn->click();
        works["open the coach"].push_back(TimedUs([&] { QTest::keyClick(&form, Qt::Key_C); }));
        form.Coach()->ShowMovesBox()->setChecked(true);
        // The offscreen platform makes every window it shows the active one.
        QTest::qWait(20);
        form.activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; })) {
            state.SkipWithError("the game's window could not be made active");
            return;
        }
        while (!form.Game().State().GameOver) {
            const auto tokens = TotalTokens(form.Game().State().Rows);
            works["hint"].push_back(TimedUs([&] { QTest::keyClick(&form, Qt::Key_H); }));
            works["take"].push_back(TimedUs([&] { form.TakeBtn->click(); }));
            while (pacing->isActive()) {
                QTimerEvent elapsed(pacing->timerId());
                works["computer step"].push_back(
                    TimedUs([&] { QCoreApplication::sendEvent(pacing, &elapsed); }));
            }
            // What the moves posted: announcements, repaints.
            works["posted work"].push_back(TimedUs([] { QCoreApplication::processEvents(); }));
            if (TotalTokens(form.Game().State().Rows) == tokens) {
                state.SkipWithError("the hinted move was not made");
                return;
            }
            ++moves;
        }
        works["undo"].push_back(
            TimedUs([&] { QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier); }));
        works["redo"].push_back(
            TimedUs([&] { QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier); }));
        works["close the coach"].push_back(TimedUs([&] { QTest::keyClick(&form, Qt::Key_C); }));
        works["posted work"].push_back(TimedUs([] { QCoreApplication::processEvents(); }));
    }
    ReportLongestWork(state, works);
    state.counters["human_moves"] = moves;
}
BENCHMARK(BM_CoachFollowsGameOnLargestBoard)->Unit(benchmark::kMillisecond);

}  // namespace
