// Runs Qt's event loop for a while, so that a benchmark's window does what it has to do meanwhile:
// timers fire, posted events and repaints are delivered.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>

inline void RunEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}
