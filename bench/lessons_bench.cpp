// The lessons' figures: the longest piece of work any event of the lessons causes, each timed as a
// piece of work of its own: the first opening of the lessons window (made then, its progress read
// from the settings), Start lesson on the largest lesson board, a whole quiz round's answers (by Y
// and N) and Next (Return), closing the window, and the work they post. A new main window each
// iteration, so every opening is a first one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/lessons_window.h"
#include "ui/quiz_panel.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double TimedUs(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_LessonsWindowWork(benchmark::State& state) {
    QTemporaryDir dir;
    TUserData userData(dir.filePath(QStringLiteral("data")),
                       dir.filePath(QStringLiteral("nim.conf")));
    TSetupDlg setup{nullptr, 1215u};
    std::map<std::string, std::vector<double>> works;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>(setup, std::chrono::hours{24}, &userData);
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()) ||
            !QTest::qWaitFor([&] { return form->Game().BoardExists(); })) {
            state.SkipWithError("the window did not show");
            return;
        }
        state.ResumeTiming();
        works["open the lessons"].push_back(
            TimedUs([&] { QTest::keyClick(form.get(), Qt::Key_P); }));
        works["posted work"].push_back(TimedUs([] { QCoreApplication::processEvents(); }));
        TLessonsWindow& lessons = *form->LessonsWindow();
        QListWidget* list = lessons.List();
        list->setCurrentRow(list->count() - 1);  // a large board of "Last token taker loses"
        works["start a lesson"].push_back(TimedUs([&] { lessons.StartButton()->click(); }));
        works["posted work"].push_back(TimedUs([] { QCoreApplication::processEvents(); }));
        lessons.QuizButton()->click();
        lessons.activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &lessons; })) {
            state.SkipWithError("the lessons window could not be made active");
            return;
        }
        const TQuiz& quiz = lessons.Quiz()->Quiz();
        while (!quiz.RoundOver()) {
            const Qt::Key answer = quiz.Analysis().MoverWins ? Qt::Key_Y : Qt::Key_N;
            works["quiz answer"].push_back(TimedUs([&] { QTest::keyClick(&lessons, answer); }));
            if (!quiz.RoundOver()) {
                works["quiz next"].push_back(
                    TimedUs([&] { QTest::keyClick(&lessons, Qt::Key_Return); }));
            }
        }
        works["close the lessons"].push_back(
            TimedUs([&] { QTest::keyClick(&lessons, Qt::Key_Escape); }));
        works["posted work"].push_back(TimedUs([] { QCoreApplication::processEvents(); }));
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    double longest = 0;
    for (const auto& [kind, wallUs] : works) {
        const double kindLongest = *std::max_element(wallUs.begin(), wallUs.end());
        state.counters["max_ms " + kind] = kindLongest / 1000.0;
        longest = std::max(longest, kindLongest);
    }
    state.counters["longest_event_ms"] = longest / 1000.0;
}
BENCHMARK(BM_LessonsWindowWork)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
