// The display-open guard's message handler. A message handler is a plain function, so the guard
// in place is reached through one pointer, set and cleared by the guard itself.
#include "platform/display_open_guard.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/command_line.h"
#include "platform/standard_error.h"

namespace {

TDisplayOpenGuard*& ActiveGuard() {
    static TDisplayOpenGuard* guard = nullptr;
    return guard;
}

bool IsPlatformPluginMessage(const QMessageLogContext& context) {
    return context.category != nullptr && qstrncmp(context.category, "qt.qpa.", 7) == 0;
}

// The text between the first `before` and the next `after`, or nothing.
std::optional<QString> Between(const QString& text, QLatin1String before, QLatin1Char after) {
    const qsizetype start = text.indexOf(before);
    if (start < 0) {
        return std::nullopt;
    }
    const qsizetype from = start + before.size();
    const qsizetype end = text.indexOf(after, from);
    return text.mid(from, end < 0 ? -1 : end - from).trimmed();
}

}  // namespace

TDisplayOpenGuard::TDisplayOpenGuard(TFailureLine failureLine,
                                     std::vector<std::string> namedPlatforms,
                                     TPluginFailureLine pluginFailureLine)
    : failureLine_(std::move(failureLine)),
      namedPlatforms_(std::move(namedPlatforms)),
      pluginFailureLine_(std::move(pluginFailureLine)),
      previousHandler_(nullptr) {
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
        std::optional<QString> line;
        for (const THeldMessage& held : guard->heldMessages_) {
            // Qt's words for a plugin it does not have, as against one that failed to start.
            const auto plugin =
                Between(held.Text, QLatin1String("Could not find the Qt platform plugin \""),
                        QLatin1Char('"'));
            if (plugin && std::ranges::find(guard->namedPlatforms_, plugin->toStdString()) !=
                              guard->namedPlatforms_.end()) {
                const auto available = Between(
                    text, QLatin1String("Available platform plugins are:"), QLatin1Char('\n'));
                QString list = available.value_or(QString());
                if (list.endsWith(QLatin1Char('.'))) {
                    list.chop(1);
                }
                line = guard->pluginFailureLine_(*plugin, list);
            }
        }
        if (!line) {
            line = guard->failureLine_();
        }
        PrintErrorLine(*line);  // flushed: _Exit flushes nothing
        std::_Exit(FailureExitCode);
    }
    if (type != QtFatalMsg && IsPlatformPluginMessage(context)) {
        guard->heldMessages_.push_back({type, context.category, text});
        return;
    }
    guard->previousHandler_(type, context, text);
}
