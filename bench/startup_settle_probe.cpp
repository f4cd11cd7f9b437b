// The start-up benchmark's probe, preloaded (LD_PRELOAD) into the program measured, the game or the
// reference window alike: it ends the process at its first settled frame, so that a run counts
// what a start costs from launch to a window shown and at rest, and nothing of the idle time or the
// exit after it. Neither program knows of it; bench/startup_bench.sh loads it into both.
//
// Qt calls it as the application is made (Q_COREAPP_STARTUP_FUNCTION). It watches every event the
// application delivers. Settled means: a visible top-level window has painted, and then no event
// has been delivered for the quiet time (STARTUP_SETTLE_QUIET_MS, 200 ms unless given), checked
// twice so that an event already queued when the first check ran still counts. The settled instant
// is when the event loop last ran out of work, before the quiet time; it is written, with the
// processor time the process had used by then (user and system, and the system's part alone), the
// painted window's title and the number of events, to the file STARTUP_SETTLE_REPORT names, and
// the process ends at once (_exit: no teardown is measured, nothing is written by the program).
#include <sys/resource.h>
#include <unistd.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using TClock = std::chrono::system_clock;

constexpr int DefaultQuietMs = 200;
constexpr int ConfirmMs = 20;

int QuietMs() {
    const char* value = std::getenv("STARTUP_SETTLE_QUIET_MS");
    const int ms = value != nullptr ? std::atoi(value) : 0;
    return ms > 0 ? ms : DefaultQuietMs;
}

struct TProcessorTime {
    std::chrono::microseconds user{};
    std::chrono::microseconds system{};
};

TProcessorTime ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return {micros(usage.ru_utime), micros(usage.ru_stime)};
}

class TSettleProbe : public QObject {
  public:
    TSettleProbe() : QObject(QCoreApplication::instance()), quietMs_(QuietMs()) {
        quiet_.setSingleShot(true);
        connect(&quiet_, &QTimer::timeout, this, &TSettleProbe::QuietTimeOver);
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == &quiet_) {
            return false;
        }
        ++events_;
        idleSinceLastEvent_ = false;
        confirming_ = false;
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(receiver);
            if (widget->isWindow() && widget->isVisible() && title_.isEmpty()) {
                title_ = widget->windowTitle();
            }
        }
        if (!title_.isEmpty()) {
            WatchTheLoop();
            quiet_.start(quietMs_);
        }
        return false;
    }

  private:
    // The dispatcher exists once the event loop runs; from the first frame on, each time the loop
    // is about to wait it has run out of work.
    void WatchTheLoop() {
        if (watching_) {
            return;
        }
        watching_ = true;
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] {
                    if (!idleSinceLastEvent_) {
                        idleSinceLastEvent_ = true;
                        settledAt_ = TClock::now();
                        processorAtSettled_ = ProcessorTime();
                    }
                });
    }

    void QuietTimeOver() {
        if (!confirming_) {
            confirming_ = true;
            quiet_.start(ConfirmMs);
            return;
        }
        Report();
        std::fflush(nullptr);
        _exit(0);
    }

    void Report() const {
        const char* path = std::getenv("STARTUP_SETTLE_REPORT");
        FILE* out = path != nullptr ? std::fopen(path, "w") : stderr;
        if (out == nullptr) {
            return;
        }
        const auto settled =
            std::chrono::duration_cast<std::chrono::microseconds>(settledAt_.time_since_epoch());
        const auto& processor = processorAtSettled_;
        std::fprintf(out,
                     "settled_at_us %lld\nprocessor_us %lld\nsystem_us %lld\nevents %lld\n"
                     "window %s\n",
                     static_cast<long long>(settled.count()),
                     static_cast<long long>((processor.user + processor.system).count()),
                     static_cast<long long>(processor.system.count()), events_, qPrintable(title_));
        if (out != stderr) {
            std::fclose(out);
        }
    }

    const int quietMs_;
    QTimer quiet_;
    QString title_;
    long long events_ = 0;
    bool watching_ = false;
    bool idleSinceLastEvent_ = false;
    bool confirming_ = false;
    TClock::time_point settledAt_;
    TProcessorTime processorAtSettled_;
};

void StartProbe() {
    new TSettleProbe;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
