// What a very long text costs in the setup grid: a player opens a count cell with F2, selects all,
// pastes a text of the benchmark's length from the clipboard and leaves the editor open for half
// a second (its caret blinks and the cell under it repaints), then presses Enter. Another thread
// posts an event every 2 ms and records how long each waited for delivery, and samples the
// process's resident memory. The counters are the longest wait, the paste key's own handling time
// and the resident memory's growth at its peak, in bytes per character pasted. Each run also
// checks, outside the figures, that the cell holds the whole text afterwards.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "bench/event_loop.h"
#include "setup/U_Setup.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// An event that carries the moment it was posted.
class TStampedEvent : public QEvent {
  public:
    static constexpr QEvent::Type StampedType = static_cast<QEvent::Type>(QEvent::User + 2);
    TStampedEvent() : QEvent(StampedType) {}
    const Clock::time_point Posted = Clock::now();
};

class TDeliveryProbe : public QObject {
  public:
    std::vector<double> WaitsMs;

  protected:
    void customEvent(QEvent* event) override {
        if (event->type() == TStampedEvent::StampedType) {
            const auto* stamped = static_cast<const TStampedEvent*>(event);
            WaitsMs.push_back(MillisecondsBetween(stamped->Posted, Clock::now()));
        }
    }
};

// Posts stamped events and samples the resident memory until stopped.
class TWatcher {
  public:
    explicit TWatcher(TDeliveryProbe& probe)
        : baseline_(ResidentBytes()), peak_(baseline_), thread_([this, &probe] {
              while (running_) {
                  QCoreApplication::postEvent(&probe, new TStampedEvent);
                  peak_ = std::max(peak_.load(), ResidentBytes());
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          }) {}
    ~TWatcher() { Stop(); }

    void Stop() {
        running_ = false;
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    long Growth() const { return peak_ - baseline_; }

  private:
    std::atomic<bool> running_ = true;
    const long baseline_;
    std::atomic<long> peak_;
    std::thread thread_;
};

// Runs the event loop as the program does (QTest::qWait sleeps between its rounds, which would
// add its own waits to the figures).
void BM_PasteIntoCountCell(benchmark::State& state) {
    const auto length = static_cast<qsizetype>(state.range(0));
    QString text(length, QChar('7'));
    text[length - 1] = QChar('x');
    QGuiApplication::clipboard()->setText(text);
    text.clear();

    double worstWaitMs = 0.0;
    double pasteMs = 0.0;
    double growthPerChar = 0.0;
    for (auto _ : state) {
        TSetupDlg dialog(nullptr, 1u);
        dialog.InitializeGrid();
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            state.SkipWithError("the dialog did not show");
            return;
        }
        TStringGrid& grid = *dialog.Boardgrid;
        grid.setFocus();
        grid.setCurrentCell(1, 1);
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        if (editor == nullptr || !grid.EditorMode()) {
            state.SkipWithError("F2 did not open the cell");
            return;
        }
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();

        TDeliveryProbe probe;
        TWatcher watcher(probe);
        const Clock::time_point start = Clock::now();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        pasteMs = MillisecondsBetween(start, Clock::now());
        RunEventLoopFor(std::chrono::milliseconds(500));
        QTest::keyClick(editor, Qt::Key_Return);
        RunEventLoopFor(std::chrono::milliseconds(20));
        watcher.Stop();
        QCoreApplication::sendPostedEvents(&probe);

        state.SetIterationTime(MillisecondsBetween(start, Clock::now()) / 1000.0);
        if (grid.Cells(1, 1).size() != static_cast<std::size_t>(length) ||
            grid.Cells(1, 1).back() != 'x') {
            state.SkipWithError("the cell does not hold the whole text");
            return;
        }
        worstWaitMs = probe.WaitsMs.empty()
                          ? 0.0
                          : *std::max_element(probe.WaitsMs.begin(), probe.WaitsMs.end());
        worstWaitMs = std::max(worstWaitMs, pasteMs);
        growthPerChar = static_cast<double>(watcher.Growth()) / static_cast<double>(length);
    }
    state.counters["worst_wait_ms"] = worstWaitMs;
    state.counters["paste_ms"] = pasteMs;
    state.counters["rss_growth_bytes_per_char"] = growthPerChar;
}
BENCHMARK(BM_PasteIntoCountCell)
    ->Arg(10)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
