// The figures the README shows of the main window: starting a game and painting the board (on the
// largest board and on a typical one), one resize of a storm each of which starts a game, one step
// of the computer's move and how long an event posted meanwhile waits (and behind how many pieces
// of the window's work), and the CPU the window burns while it sits idle. Every figure comes from
// a real window on Qt's offscreen platform; a benchmark whose window did not do what it measures
// (paint, start games, finish the move) reports an error instead.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/event_loop.h"
#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "setup/U_Setup.h"
#include "ui/U_Main.h"
#include "ui/board_panel.h"

namespace {

using Clock = std::chrono::steady_clock;
using Counts = std::array<int, NbrRows>;

double MicrosecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// The value with the given fraction of the values at or below it (the nearest rank).
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto rank =
        static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + rank, values.end());
    return values[static_cast<std::size_t>(rank)];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double ProcessCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// The main window with its setup dialog, shown, with its first game started.
class TShownWindow {
  public:
    explicit TShownWindow(std::chrono::milliseconds computerPause = std::chrono::milliseconds{2})
        : form(setup, computerPause) {
        form.show();
        ready_ = QTest::qWaitForWindowExposed(&form) &&
                 QTest::qWaitFor([this] { return form.Game().BoardExists(); });
    }

    // True when the window showed and its first game started; otherwise the benchmark is skipped.
    bool ReadyFor(benchmark::State& state) const {
        if (!ready_) {
            state.SkipWithError("the window did not show");
        }
        return ready_;
    }

    void SetCounts(const Counts& counts) {
        for (int row = 0; row < NbrRows; ++row) {
            setup.Boardgrid->SetCells(1, row + 1, std::to_string(counts[row]));
        }
    }

    TSetupDlg setup{nullptr, 1215u};
    TForm1 form;

  private:
    bool ready_ = false;
};

void StartAndPaint(TForm1& form) {
    form.RestoreBtn->click();
    form.Panel1->repaint();
    QCoreApplication::sendPostedEvents();
}

// Counts the events of one type that reach one object.
class TEventCounter : public QObject {
  public:
    TEventCounter(QObject* watched, QEvent::Type type) : type_(type) {
        watched->installEventFilter(this);
    }

    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == type_ ? 1 : 0;
        return false;
    }

  private:
    QEvent::Type type_;
    int count_ = 0;
};

// The main thread's pieces of work as another thread sees them: how many have begun, and whether
// one is under way.
struct TWorkTally {
    std::atomic<std::int64_t> Begun = 0;
    std::atomic<bool> Busy = false;
};

// Runs one piece of work, tallied, and returns its wall time.
template <typename Work>
double TimedWork(TWorkTally& tally, Work&& work) {
    ++tally.Begun;
    tally.Busy = true;
    const Clock::time_point start = Clock::now();
    std::forward<Work>(work)();
    const double us = MicrosecondsBetween(start, Clock::now());
    tally.Busy = false;
    return us;
}

// Times the handling of every event of one type sent to one object, as a tallied piece of work:
// it hands the event to the object itself and records how long the object took over it.
class THandlingTimer : public QObject {
  public:
    THandlingTimer(QObject* watched, QEvent::Type type, TWorkTally& tally)
        : watched_(watched), type_(type), tally_(tally) {
        watched_->installEventFilter(this);
    }

    std::vector<double> WallUs;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object != watched_ || event->type() != type_) {
            return false;
        }
        WallUs.push_back(TimedWork(tally_, [object, event] { object->event(event); }));
        return true;
    }

  private:
    QObject* watched_;
    QEvent::Type type_;
    TWorkTally& tally_;
};

// An event that carries the moment it was posted and what the main thread was doing then.
class TStampedEvent : public QEvent {
  public:
    static constexpr QEvent::Type StampedType = static_cast<QEvent::Type>(QEvent::User + 1);

    explicit TStampedEvent(const TWorkTally& tally)
        : QEvent(StampedType), BegunBefore(tally.Begun), BusyWhenPosted(tally.Busy) {}

    const std::int64_t BegunBefore;
    const bool BusyWhenPosted;
    const Clock::time_point Posted = Clock::now();
};

// Receives stamped events in the main thread and records, for each, how long it waited between
// posting and delivery, and behind how many pieces of work: the one under way when it was posted,
// if any, and every one begun after.
class TDeliveryProbe : public QObject {
  public:
    explicit TDeliveryProbe(const TWorkTally& tally) : tally_(tally) {}

    bool Recording = false;
    std::vector<double> WaitsUs;
    std::vector<double> PiecesWaited;

  protected:
    void customEvent(QEvent* event) override {
        if (event->type() != TStampedEvent::StampedType || !Recording) {
            return;
        }
        const auto* stamped = static_cast<const TStampedEvent*>(event);
        WaitsUs.push_back(MicrosecondsBetween(stamped->Posted, Clock::now()));
        PiecesWaited.push_back(static_cast<double>((stamped->BusyWhenPosted ? 1 : 0) +
                                                   tally_.Begun - stamped->BegunBefore));
    }

  private:
    const TWorkTally& tally_;
};

// One iteration: Restore game on the board's counts (the tokens are built and laid out), then
// the window's synchronous repaint, which paints the board panel once along with whatever else the
// start changed.
void BM_GameStartAndPaint(benchmark::State& state, Counts counts) {
    TShownWindow window;
    if (!window.ReadyFor(state)) {
        return;
    }
    TForm1& form = window.form;
    window.SetCounts(counts);
    constexpr int CheckedStarts = 50;
    const TEventCounter panelPaints(form.Panel1, QEvent::Paint);
    for (int i = 0; i < CheckedStarts; ++i) {
        StartAndPaint(form);
    }
    if (panelPaints.Count() != CheckedStarts || RowSizes(form.Game().State().Rows) != counts) {
        state.SkipWithError("a start did not build the board or paint the panel once");
        return;
    }

    for (auto _ : state) {
        StartAndPaint(form);
    }
}
BENCHMARK_CAPTURE(BM_GameStartAndPaint, largest_30_30_30_30_30, Counts{30, 30, 30, 30, 30})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameStartAndPaint, typical_3_4_5_6_7, Counts{3, 4, 5, 6, 7})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Two hundred sizes above the smallest window, each differing from the one before it in both
// width and height.
std::vector<QSize> StormSizes() {
    std::vector<QSize> sizes;
    const QSize smallest = TForm1::DesignClientSize;
    for (int i = 0; i < 200; ++i) {
        sizes.emplace_back(smallest.width() + 1 + (i * 37) % 160,
                           smallest.height() + 1 + (i * 23) % 154);
    }
    return sizes;
}

// One iteration: the storm, every resize handled in full before the next (the layout places the
// controls, the board panel's resize starts a new game, the window system's geometry and expose
// events are delivered and the window is painted).
void BM_ResizeStorm(benchmark::State& state) {
    TShownWindow window;
    if (!window.ReadyFor(state)) {
        return;
    }
    TForm1& form = window.form;
    window.SetCounts({3, 4, 5, 6, 7});
    StartAndPaint(form);
    const std::vector<QSize> sizes = StormSizes();
    const auto resize = [&form](QSize size) {
        form.resize(size);
        QCoreApplication::processEvents();
    };

    bool everyResizeStartedAndPainted = true;
    {
        const TEventCounter paints(form.Panel1, QEvent::Paint);
        for (const QSize& size : sizes) {
            form.PlayList->addItem(QStringLiteral("before the resize"));
            const int paintsBefore = paints.Count();
            resize(size);
            everyResizeStartedAndPainted = everyResizeStartedAndPainted &&
                                           form.PlayList->count() == 0 && form.size() == size &&
                                           paints.Count() > paintsBefore;
        }
    }
    if (!everyResizeStartedAndPainted) {
        state.SkipWithError("a resize did not take its size, start a game and paint the panel");
        return;
    }

    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (const QSize& size : sizes) {
            resize(size);
        }
    }
    state.counters["us_per_resize"] = MicrosecondsBetween(start, Clock::now()) /
                                      static_cast<double>(state.iterations() * sizes.size());
}
BENCHMARK(BM_ResizeStorm)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration: the computer's move of all 30 tokens of a single row ("Computer vs. Human",
// "Last token taker wins", a 2 ms pause), one pacing-timer step per token, while another thread
// posts stamped events at random moments. Its time is the move's, from Restore game to the last
// token taken. The main thread's pieces of work are the start (the click on Restore game), each
// pacing step and each paint.
void BM_PostedEventWaitDuringComputerMove(benchmark::State& state) {
    TShownWindow window;
    if (!window.ReadyFor(state)) {
        return;
    }
    TForm1& form = window.form;
    window.SetCounts({30, 0, 0, 0, 0});
    form.TypeRGrp->SetItemIndex(0);
    form.PlayerGrp->SetItemIndex(1);
    if (!QTest::qWaitFor([&form] { return !form.Game().ComputerMoving(); })) {
        state.SkipWithError("the computer's first move did not end");
        return;
    }
    auto* pacingTimer = form.findChild<QTimer*>(QStringLiteral("PacingTimer"));
    if (pacingTimer == nullptr) {
        state.SkipWithError("no pacing timer");
        return;
    }

    TWorkTally tally;
    THandlingTimer steps(pacingTimer, QEvent::Timer, tally);
    const THandlingTimer paints(&form, QEvent::UpdateRequest, tally);
    TDeliveryProbe probe(tally);
    std::mt19937 random(4711u);
    std::int64_t movesComplete = 0;

    for (auto _ : state) {
        std::atomic<bool> moving = true;
        probe.Recording = true;
        std::jthread poster([&probe, &tally, &moving, seed = random()] {
            std::mt19937 pauses(seed);
            std::uniform_int_distribution<int> pauseUs(0, 1500);
            while (moving) {
                std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(pauses)));
                QCoreApplication::postEvent(&probe, new TStampedEvent(tally));
            }
        });

        const Clock::time_point start = Clock::now();
        TimedWork(tally, [&form] { form.RestoreBtn->click(); });
        while (form.Game().ComputerMoving()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const Clock::time_point end = Clock::now();

        probe.Recording = false;
        moving = false;
        poster.join();
        QCoreApplication::sendPostedEvents();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const TGameState& game = form.Game().State();
        movesComplete += TotalTokens(game.Rows) == 0 && game.GameOver ? 1 : 0;
    }
    if (movesComplete != state.iterations()) {
        state.SkipWithError("the computer did not take the whole row");
        return;
    }

    state.counters["median_wait_us"] = Percentile(probe.WaitsUs, 0.5);
    state.counters["p99_wait_us"] = Percentile(probe.WaitsUs, 0.99);
    state.counters["max_wait_us"] = Max(probe.WaitsUs);
    state.counters["max_pieces_waited"] = Max(probe.PiecesWaited);
    state.counters["step_work_us"] = Percentile(steps.WallUs, 0.5);
    state.counters["step_work_max_us"] = Max(steps.WallUs);
}
BENCHMARK(BM_PostedEventWaitDuringComputerMove)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// The timers registered for the window, the setup dialog and all their children.
int RegisteredTimers(TShownWindow& window) {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QList<QObject*> objects{&window.form, &window.setup};
    objects << window.form.findChildren<QObject*>() << window.setup.findChildren<QObject*>();
    qsizetype timers = 0;
    for (QObject* object : objects) {
        timers += dispatcher->registeredTimers(object).size();
    }
    return static_cast<int>(timers);
}

// One iteration: a second of the event loop right after a game start between two humans, so
// nothing is left to do; afterwards no timer of the window or the dialog is registered.
void BM_IdleSecond(benchmark::State& state) {
    TShownWindow window;
    if (!window.ReadyFor(state)) {
        return;
    }
    TForm1& form = window.form;
    window.SetCounts({3, 4, 5, 6, 7});
    form.PlayerGrp->SetItemIndex(0);

    double cpuUs = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        StartAndPaint(form);
        const double cpuStart = ProcessCpuUs();
        const Clock::time_point start = Clock::now();
        RunEventLoopFor(std::chrono::seconds(1));
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        cpuUs += ProcessCpuUs() - cpuStart;
        wallSeconds += wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_us_per_s"] = cpuUs / wallSeconds;
    state.counters["timers_after_idle"] = RegisteredTimers(window);
}
BENCHMARK(BM_IdleSecond)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
