// The announcer widget, its notification interface, the joining of messages and the game's
// spoken texts.
#include "ui/announcer.h"

#include <QAccessibleWidget>
#include <QListWidget>
#include <QTimer>
#include <optional>
#include <utility>

namespace {

// Holds no text of its own: the name is read from the announcer at each query, so it is whatever
// Speak stored last.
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
    // An empty list gives an empty string, which Speak takes as nothing to say. "Your turn Human
    // #2" followed by "B" becomes "Your turn Human #2. B", while "A!" followed by "B" becomes "A!
    // B".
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
    // Both being empty means no Speak is queued yet, so the first message of a batch queues the
    // only one. The test must come before either is filled.
    if (pending_.isEmpty() && pendingVerdict_.isEmpty()) {
        QTimer::singleShot(0, this, &TAnnouncer::Speak);
    }
    // Kept out of pending_, so that a later verdict can replace it and Speak can put it last.
    if (kind == TAnnouncementKind::Verdict) {
        pendingVerdict_ = message;
        return;
    }
    if (kind == TAnnouncementKind::Result) {
        resultPending_ = true;
    } else if (kind == TAnnouncementKind::Turn) {
        // The text is also added to pending_ below; this second list tells Speak which entries to
        // remove if a result comes.
        pendingTurns_.append(message);
    }
    if (!pending_.contains(message)) {
        pending_.append(message);
    }
}

void TAnnouncer::AnnounceMove(const QString& line) {
    moveSpoken_ = true;
    Announce(line);
}

void TAnnouncer::MoveTakenBack() {
    moveSpoken_ = false;
}

// The counted texts are plural forms (%n); English reads them from its translation
// (translations/nimgame_en.ts), like every other language.
void TAnnouncer::AnnounceTurn(const QString& caption, const TRows& rows, bool newGame,
                              const QString& judgment) {
    const int tokens = TotalTokens(rows);
    // The exchange stands first so that it runs even when newGame is true; otherwise a move from
    // the previous game would still count at the next turn.
    const bool afterMove = std::exchange(moveSpoken_, false) && !newGame;
    QStringList parts;
    if (tokens > 0) {
        parts << (afterMove ? tr("%n token(s) left", nullptr, tokens)
                            : tr("%n token(s) on the board", nullptr, tokens)) +
                     u'.';
    }
    if (afterMove && !judgment.isEmpty()) {
        parts << judgment;
    }
    parts << caption;
    Announce(parts.join(u' '), TAnnouncementKind::Turn);
}

// Rows count from 0 in the move and from 1 in the text: Row 2 with Count 2 reads "2 tokens marked
// in row 3".
QString TAnnouncer::MarksMessage(const TRows& rows) {
    const std::optional<TMarkedMove> move = MarkedMove(rows);
    return move ? tr("%n token(s) marked in row %1", nullptr, move->Count).arg(move->Row + 1)
                : tr("No tokens marked");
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
    // The batch is taken and cleared before the signal goes out, so a slot that calls Announce
    // starts a new batch with its own timer.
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

void SelectRowQuietly(QListWidget& list, int row) {
    if (list.hasFocus() || !QAccessible::isActive()) {
        list.setCurrentRow(row);
    } else {
        // Selecting through the model leaves no current row, so the list has to be scrolled to the
        // row explicitly.
        list.selectionModel()->clearCurrentIndex();
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect);
        list.scrollToItem(list.item(row));
    }
}

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& key, QObject* object) {
    // For any other class name nullptr lets the caller try its next factory.
    if (key != QLatin1String(TAnnouncer::staticMetaObject.className())) {
        return nullptr;
    }
    auto* announcer = qobject_cast<TAnnouncer*>(object);
    return announcer ? new TAnnouncerAccessible(announcer) : nullptr;
}
