// The announcer widget, its notification interface and the joining of messages.
#include "ui/announcer.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace {

class TAnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? static_cast<TAnnouncer*>(widget())->Message()
                                         : QString();
    }
};

// "A. B": a full stop between messages unless the first already ends a sentence.
QString Joined(const QStringList& messages) {
    QString joined;
    for (const QString& message : messages) {
        if (!joined.isEmpty()) {
            const QChar last = joined.back();
            joined += (last == u'.' || last == u'!' || last == u'?') ? u" "_qs : u". "_qs;
        }
        joined += message;
    }
    return joined;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::Announce(const QString& message, TAnnouncementKind kind) {
    if (message.isEmpty()) {
        return;
    }
    if (pending_.isEmpty() && pendingVerdict_.isEmpty()) {
        QTimer::singleShot(0, this, &TAnnouncer::Speak);
    }
    if (kind == TAnnouncementKind::Verdict) {
        pendingVerdict_ = message;
        return;
    }
    if (kind == TAnnouncementKind::Result) {
        resultPending_ = true;
    } else if (kind == TAnnouncementKind::Turn) {
        pendingTurns_.append(message);
    }
    if (!pending_.contains(message)) {
        pending_.append(message);
    }
}

// After a result, whose turn it is no longer matters.
void TAnnouncer::Speak() {
    if (resultPending_) {
        for (const QString& turn : std::as_const(pendingTurns_)) {
            pending_.removeAll(turn);
        }
    } else if (!pendingVerdict_.isEmpty()) {
        pending_.append(pendingVerdict_);
    }
    const QString message = Joined(pending_);
    pending_.clear();
    pendingTurns_.clear();
    pendingVerdict_.clear();
    resultPending_ = false;
    if (message.isEmpty()) {
        return;
    }
    // Hidden, renamed, shown: a notification that becomes showing, with the new message as its
    // name.
    hide();
    message_ = message;
    show();
    emit Announced(message_);
}

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(TAnnouncer::staticMetaObject.className())) {
        return nullptr;
    }
    auto* announcer = qobject_cast<TAnnouncer*>(object);
    return announcer ? new TAnnouncerAccessible(announcer) : nullptr;
}
