// Runs a test executable's GoogleTest cases inside a QApplication, which every widget needs, with
// the program's accessibility factory and its English translation installed as main() installs
// them, whatever the language of the machine the tests run on. Any Qt warning while a test
// runs fails that test: Qt reports faults such as QString::arg with an argument missing only on
// standard error. Warnings of the platform the tests run on are not the program's and only shown:
// the offscreen platform's calls it does not support, and a bare environment's missing run-time
// directory.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <cstdio>

#include "ui/accessible_factory.h"
#include "ui/language.h"

namespace {

bool FromThePlatform(const QMessageLogContext& context, const QString& message) {
    return QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")) ||
           message.startsWith(QLatin1String("This plugin does not support")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
}

void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type != QtDebugMsg && type != QtInfoMsg && !FromThePlatform(context, message)) {
        ADD_FAILURE() << "Qt warning (" << context.category << "): " << message.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(&FailOnWarning);
    QApplication application(argc, argv);
    QAccessible::installFactory(&NimAccessibleFactory);
    const TTranslations english(QStringList{QStringLiteral("en")});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
