// The display-open guard's message handler. A message handler is a plain function, so the guard
// in place is reached through one pointer, set and cleared by the guard itself.
#include "platform/display_open_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

TDisplayOpenGuard*& ActiveGuard() {
    static TDisplayOpenGuard* guard = nullptr;
    return guard;
}

bool IsPlatformPluginMessage(const QMessageLogContext& context) {
    return context.category != nullptr && qstrncmp(context.category, "qt.qpa.", 7) == 0;
}

}  // namespace

TDisplayOpenGuard::TDisplayOpenGuard(std::string failureLine)
    : failureLine_(std::move(failureLine)), previousHandler_(nullptr) {
    ActiveGuard() = this;
    previousHandler_ = qInstallMessageHandler(&TDisplayOpenGuard::HandleMessage);
}

TDisplayOpenGuard::~TDisplayOpenGuard() {
    qInstallMessageHandler(previousHandler_);
    ActiveGuard() = nullptr;
    for (const THeldMessage& message : heldMessages_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category);
        previousHandler_(message.Type, context, message.Text);
    }
}

// Qt ends the process after a fatal message returns; this one ends it first, with the program's
// own line. Nothing else is at work yet, so leaving without running destructors loses nothing.
void TDisplayOpenGuard::HandleMessage(QtMsgType type, const QMessageLogContext& context,
                                      const QString& text) {
    TDisplayOpenGuard* guard = ActiveGuard();
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", guard->failureLine_.c_str());
        std::fflush(stderr);
        std::_Exit(FailureExitCode);
    }
    if (type != QtFatalMsg && IsPlatformPluginMessage(context)) {
        guard->heldMessages_.push_back({type, context.category, text});
        return;
    }
    guard->previousHandler_(type, context, text);
}
