// Runs a benchmark executable's benchmarks inside a QApplication, which every widget needs, with
// the program's English translation installed as main() installs it, and keeps the offscreen
// platform's warnings about size limits it cannot pass on out of the output.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "ui/language.h"

int main(int argc, char** argv) {
    // The offscreen platform warns of every window whose size limits it cannot pass on.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints"))) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    QApplication application(argc, argv);
    const TTranslations english(QStringList{QStringLiteral("en")});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
