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
#include <chrono>
#include <memory>

#include "bench/event_work.h"
#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/lessons_window.h"
#include "ui/quiz_panel.h"

namespace {

void BM_LessonsWindowWork(benchmark::State& state) {
    QTemporaryDir dir;
    TUserData userData(dir.filePath(QStringLiteral("data")),
                       dir.filePath(QStringLiteral("nim.conf")));
    TSetupDlg setup{nullptr, 1215u};
    TWorks works;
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
    ReportLongestWork(state, works);
}
BENCHMARK(BM_LessonsWindowWork)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
