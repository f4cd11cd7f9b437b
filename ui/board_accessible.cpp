// The board's accessible interface and its tokens' interfaces, and the board's change reports.
#include "ui/board_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ui/board_panel.h"

namespace {

using TPlace = TTokenPlace;

int RowSize(const TRows& rows, int row) {
    return static_cast<int>(rows[row].Tokens.size());
}

// The place of the index-th token counted row by row, or none past the last token.
std::optional<TPlace> PlaceOf(const TRows& rows, int index) {
    if (index < 0) {
        return std::nullopt;
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (index < RowSize(rows, row)) {
            return TPlace{row, index};
        }
        index -= RowSize(rows, row);
    }
    return std::nullopt;
}

// The board's child index of the token at place: its position counted row by row.
int ChildIndexOf(const TRows& rows, TPlace place) {
    int index = place.Index;
    for (int row = 0; row < place.Row; ++row) {
        index += RowSize(rows, row);
    }
    return index;
}

TShape* TokenAtPlace(const TRows& rows, TPlace place) {
    if (place.Row < 0 || place.Row >= static_cast<int>(rows.size()) || place.Index < 0 ||
        place.Index >= RowSize(rows, place.Row)) {
        return nullptr;
    }
    return rows[place.Row].Tokens[place.Index].get();
}

class TTokenAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TTokenAccessible(TBoardPanel* panel, TPlace place) : panel_(panel), place_(place) {}

    const TBoardPanel* Panel() const { return panel_; }
    TPlace Place() const { return place_; }

    // A token that has left the board stays valid, with nothing to say, until the board changes
    // again: screen readers still ask after it once they hear it went.
    bool isValid() const override { return leaving_ || OnBoard(); }
    bool OnBoard() const { return Token() != nullptr; }
    void SetLeaving(bool leaving) { leaving_ = leaving; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const QAccessibleInterface* board = parent();
        return board ? board->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return panel_ ? QAccessible::queryAccessibleInterface(panel_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override {
        const TShape* token = Token();
        if (type != QAccessible::Name || token == nullptr) {
            return {};
        }
        const QString name =
            IsSelected(*token)
                ? QCoreApplication::translate("TBoardAccessible", "Row %1, token %2, selected")
                : QCoreApplication::translate("TBoardAccessible", "Row %1, token %2");
        return name.arg(place_.Row + 1).arg(place_.Index + 1);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const TShape* token = Token();
        if (token == nullptr || token->Width <= 0 || token->Height <= 0) {
            return {};
        }
        return {panel_->mapToGlobal(QPoint(token->Left, token->Top)),
                QSize(token->Width, token->Height)};
    }

    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override {
        QAccessible::State state;
        const TShape* token = Token();
        if (token == nullptr) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = IsSelected(*token);
        state.disabled = !panel_->isEnabled();
        if (token->Width <= 0 || token->Height <= 0 || !panel_->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A left click at the token's centre. The board may change under it, so nothing of this
    // interface is used after the click.
    void doAction(const QString& name) override {
        TShape* token = Token();
        if (token == nullptr || (name != pressAction() && name != toggleAction())) {
            return;
        }
        token->PressCentre();
    }

  private:
    TShape* Token() const { return panel_ ? TokenAtPlace(panel_->Rows(), place_) : nullptr; }

    QPointer<TBoardPanel> panel_;
    TPlace place_;
    bool leaving_ = false;
};

class TBoardAccessible : public QAccessibleWidget {
  public:
    explicit TBoardAccessible(TBoardPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Pane), seen_(Look(panel->Rows())) {}
    TBoardAccessible(const TBoardAccessible&) = delete;
    TBoardAccessible& operator=(const TBoardAccessible&) = delete;
    ~TBoardAccessible() override { ForgetTokens(); }

    int childCount() const override { return Panel() ? TotalTokens(Panel()->Rows()) : 0; }

    QAccessibleInterface* child(int index) const override {
        const std::optional<TPlace> place =
            Panel() ? PlaceOf(Panel()->Rows(), index) : std::nullopt;
        return place ? Token(*place) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* token = dynamic_cast<const TTokenAccessible*>(child);
        if (token == nullptr || Panel() == nullptr || token->Panel() != Panel() ||
            !token->OnBoard()) {
            return -1;
        }
        return ChildIndexOf(Panel()->Rows(), token->Place());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (Panel() == nullptr) {
            return nullptr;
        }
        const TShape* token = Panel()->TokenAt(Panel()->mapFromGlobal(QPoint(x, y)));
        const std::optional<TPlace> place = FindToken(Panel()->Rows(), token);
        return place ? Token(*place) : nullptr;
    }

    // The result message while one is shown, otherwise the panel's own description.
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Description && Panel() && !Panel()->Caption().isEmpty()) {
            return Panel()->Caption();
        }
        return QAccessibleWidget::text(type);
    }

    // Tokens gone are reported as children removed, tokens come as children added (each alone: Qt's
    // report of a reordered whole sends a form at-spi rejects), and a token whose selection
    // changed as a change of its checked state.
    void AnnounceChanges(TBoardPanel& panel) {
        TSeenBoard now = Look(panel.Rows());
        std::vector<TPlace> gone;
        std::vector<TPlace> come;
        std::vector<TPlace> toggled;
        for (int row = 0; row < static_cast<int>(std::max(now.size(), seen_.size())); ++row) {
            const int before = row < static_cast<int>(seen_.size()) ? RowLength(seen_, row) : 0;
            const int after = row < static_cast<int>(now.size()) ? RowLength(now, row) : 0;
            for (int index = 0; index < std::max(before, after); ++index) {
                if (index >= after) {
                    gone.push_back({row, index});
                } else if (index >= before) {
                    come.push_back({row, index});
                } else if (now[row][index].Selected != seen_[row][index].Selected) {
                    toggled.push_back({row, index});
                }
            }
        }
        seen_ = std::move(now);
        for (const TPlace place : std::exchange(leaving_, {})) {
            ForgetLeavingToken(place);
        }
        if (!QAccessible::isActive()) {
            return;
        }
        for (const TPlace place : gone) {
            auto* token = static_cast<TTokenAccessible*>(Token(place));
            token->SetLeaving(true);
            leaving_.push_back(place);
            QAccessibleEvent event(token, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&event);
        }
        for (const TPlace place : come) {
            QAccessibleEvent event(Token(place), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&event);
        }
        for (const TPlace place : toggled) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(Token(place), changed);
            QAccessible::updateAccessibility(&event);
        }
    }

  private:
    struct TSeenToken {
        bool Selected = false;
    };
    using TSeenBoard = std::vector<std::vector<TSeenToken>>;

    static TSeenBoard Look(const TRows& rows) {
        TSeenBoard board(rows.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            for (const auto& token : rows[row].Tokens) {
                board[row].push_back({IsSelected(*token)});
            }
        }
        return board;
    }

    static int RowLength(const TSeenBoard& board, int row) {
        return static_cast<int>(board[row].size());
    }

    TBoardPanel* Panel() const { return static_cast<TBoardPanel*>(widget()); }

    // The interface of the token at place, made and registered with Qt's cache on first demand and
    // kept while its place holds a token (see ForgetLeavingToken): there are at most as many as
    // places on a board, and each looks its token up afresh, so none is deleted while a caller
    // (such as its own press, which never takes a token) still runs.
    QAccessibleInterface* Token(TPlace place) const {
        if (const auto found = tokens_.find(place); found != tokens_.end()) {
            if (QAccessibleInterface* token = QAccessible::accessibleInterface(found->second)) {
                return token;
            }
        }
        auto* token = new TTokenAccessible(Panel(), place);
        tokens_[place] = QAccessible::registerAccessibleInterface(token);
        return token;
    }

    // A token told gone at the last change: its interface goes too, unless its place holds a
    // token again, so that a question about it later finds no interface rather than an invalid
    // one (which Qt's AT-SPI bridge answers with a warning on standard error).
    void ForgetLeavingToken(TPlace place) {
        const auto found = tokens_.find(place);
        auto* token =
            found != tokens_.end()
                ? static_cast<TTokenAccessible*>(QAccessible::accessibleInterface(found->second))
                : nullptr;
        if (token == nullptr) {
            return;
        }
        token->SetLeaving(false);
        if (!token->OnBoard()) {
            QAccessible::deleteAccessibleInterface(found->second);
            tokens_.erase(found);
        }
    }

    void ForgetTokens() {
        for (const auto& [place, id] : tokens_) {
            QAccessible::deleteAccessibleInterface(id);
        }
        tokens_.clear();
    }

    mutable std::map<TPlace, QAccessible::Id> tokens_;
    TSeenBoard seen_;
    std::vector<TPlace> leaving_;
};

}  // namespace

QAccessibleInterface* BoardAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(TBoardPanel::staticMetaObject.className())) {
        return nullptr;
    }
    auto* panel = qobject_cast<TBoardPanel*>(object);
    return panel ? new TBoardAccessible(panel) : nullptr;
}

void AnnounceBoardChanges(TBoardPanel& panel) {
    if (auto* board =
            dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(&panel))) {
        board->AnnounceChanges(panel);
    }
}
