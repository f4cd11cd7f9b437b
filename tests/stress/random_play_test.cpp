// Random play through the real window: a long run of random events (presses and double-clicks on
// the board, Take, Restore game, New Game with random count texts, Players and Play type, resizes,
// waits, and the keys that mark a row, hint, undo and redo) delivered to a shown TForm1 the way the
// window system delivers a player's mouse, with the game's invariants checked after every event:
// the state of the board, the move log, the captions and the pacing timer, and what the event
// itself may have changed. The coach is opened and closed and its box checked at random: whenever
// it is open, its lines and the winning moves marked on the board must agree with the run's own
// account of the board, judged move by move with the computer player's test of a position. The run
// stops at the first broken invariant and names the seed and the event. NIM_RANDOM_PLAY_SEED
// replays a seed and NIM_RANDOM_PLAY_EVENTS sets the length of the run. The computer's pause never
// ends by itself: the run ends it, one step of the computer's move at a time, at random points
// between events (and behind the open New Game dialog), so a seed replays the same run on any
// machine. Presses land only on the part of a token the panel shows, and new boards are checked
// against a reading rule of the run's own. Cases the random run found stand beside it as tests of
// their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "expected_result.h"
#include "game/board.h"
#include "game/computer_player.h"
#include "game/nim_game.h"
#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "setup/U_Setup.h"
#include "ui/U_Main.h"
#include "ui/board_panel.h"
#include "ui/coach_window.h"
#include "ui/game_texts.h"
#include "ui/window_fixture.h"

namespace {

// Seed 11 once pressed past the panel's edge, onto the move log, at event 9568. The events of each
// seed: the three runs together take about as long as one of 100,000 events did.
constexpr std::uint32_t DefaultSeeds[] = {1215, 11, 2024};
constexpr long DefaultEvents = 25000;
// Long enough never to end during a run: the run ends each pause itself.
constexpr std::chrono::hours ComputerPause{24};
constexpr std::size_t TraceLength = 16;

// Reads a numeric environment variable into value, which an unset one leaves alone; false when
// it is set to something that is not a number.
template <typename Number>
bool ReadEnvironment(const char* name, std::optional<Number>& value) {
    const std::string_view text = std::getenv(name) ? std::getenv(name) : "";
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || (error == std::errc() && end == text.data() + text.size())) {
        value = text.empty() ? value : number;
        return true;
    }
    return false;
}

void Put(std::ostringstream& out, const QString& part) {
    out << part.toStdString();
}
template <typename Part>
void Put(std::ostringstream& out, const Part& part) {
    out << part;
}
template <typename... Parts>
std::string Say(const Parts&... parts) {
    std::ostringstream out;
    (Put(out, parts), ...);
    return out.str();
}

// The players of each Players item, in item order, as the window names them in play order.
struct PlayerPair {
    const char* First;
    const char* Second;
};
constexpr std::array<PlayerPair, 3> PairingPlayers{
    {{"Human #1", "Human #2"}, {"Computer", "Human"}, {"Human", "Computer"}}};
constexpr const char* ComputerName = "Computer";
constexpr const char* NoTokensMessage = "No tokens: use New Game to set the counts";

// The reading rule, worked out from its description rather than taken from the game: leading
// spaces skipped, then decimal (an optional sign and digits, within the signed 32-bit range) or
// hexadecimal without a sign ("$", "x", "X", "0x" or "0X" and at most eight significant hex
// digits, taken as a signed 32-bit value), with nothing after; anything else reads as 8.
int ExpectedCount(std::string_view text) {
    const auto allOf = [](std::string_view digits, std::string_view alphabet) {
        return !digits.empty() && digits.find_first_not_of(alphabet) == std::string_view::npos;
    };
    const auto significant = [](std::string_view digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string("0")
                                               : std::string(digits.substr(first));
    };
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            const std::string_view digits = text.substr(prefix.size());
            if (!allOf(digits, "0123456789abcdefABCDEF") || significant(digits).size() > 8) {
                return DefaultCount;
            }
            return static_cast<std::int32_t>(
                static_cast<std::uint32_t>(std::stoul(significant(digits), nullptr, 16)));
        }
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (!allOf(text, "0123456789") || significant(text).size() > 10) {
        return DefaultCount;
    }
    const long long value = (negative ? -1 : 1) * std::stoll(significant(text));
    return value < INT32_MIN || value > INT32_MAX ? DefaultCount : static_cast<int>(value);
}

// Count texts a player might type, with the counts they stand for: numbers in every form the
// reading rule knows and many it does not.
struct CountText {
    std::string_view Text;
    int Count;
};
// clang-format off
constexpr CountText CountTexts[] = {
    {"", 8}, {"   ", 8}, {"+", 8}, {"-", 8}, {"0", 0}, {"1", 1}, {"7", 7}, {"+5", 5}, {"-3", -3},
    {"-0", 0}, {"00012", 12}, {"0000000000002", 2}, {"30", 30}, {"31", 31}, {"29", 29},
    {"100", 100}, {" 7", 7}, {"  +12", 12}, {"7 ", 8}, {"  12  ", 8}, {"\t4", 8},
    {"$1F", 31}, {"$1f", 31}, {"0x10", 16}, {"0X1e", 30}, {"x7", 7}, {"X1D", 29}, {"$", 8},
    {"0x", 8}, {"x", 8}, {"$FFFFFFFF", -1}, {"$7FFFFFFF", INT32_MAX}, {"$80000000", INT32_MIN},
    {"0x100000000", 8}, {"$000000001F", 31},
    {"1234567890", 1234567890}, {"9999999999", 8}, {"2147483647", INT32_MAX}, {"2147483648", 8},
    {"-2147483648", INT32_MIN}, {"-2147483649", 8}, {"-1234567890", -1234567890},
    {"junk", 8}, {"12abc", 8}, {"1 2", 8}, {"3.5", 8}, {"1e3", 8}, {"+-3", 8}, {"--3", 8},
    {"-$5", 8}, {"+0x5", 8}, {"00x5", 8}, {"0x-5", 8}, {"$ 5", 8}, {"x 5", 8},
    {"five ≠ 5", 8}, {"٣", 8}, {"５", 8}, {"é", 8}};
// clang-format on

// Pieces of junk count texts; each a whole UTF-8 character or more.
constexpr std::string_view JunkPieces[] = {"0", "1", "7", "9", "a", "F",  "x",  "$",
                                           "+", "-", " ", "≠", "é", "五", "\t", "0x"};

// One of several choices, drawn by its weight.
template <typename Value>
struct Choice {
    Value Is;
    const char* Name;
    int Weight;
};

constexpr Choice<Qt::MouseButton> Buttons[] = {
    {Qt::LeftButton, "left", 6}, {Qt::RightButton, "right", 2}, {Qt::MiddleButton, "middle", 2}};

constexpr Choice<Qt::KeyboardModifiers> KeyChoices[] = {
    {Qt::NoModifier, "", 12},
    {Qt::ShiftModifier, "+shift", 6},
    {Qt::ControlModifier, "+ctrl", 1},
    {Qt::ShiftModifier | Qt::AltModifier, "+shift+alt", 1}};

enum class DialogClose { Ok, CloseBox, Escape };
constexpr Choice<DialogClose> Closings[] = {{DialogClose::Ok, "OK", 5},
                                            {DialogClose::CloseBox, "close box", 3},
                                            {DialogClose::Escape, "Escape", 2}};

struct TokenPlace {
    const TShape* Token;
    int Left;
    int Top;
    bool Selected;
};

// What the checks compare an event's result with.
struct Snapshot {
    std::array<std::vector<TokenPlace>, NbrRows> Rows;
    QStringList Log;
    QString ToMove;  // the player whose turn it is
    bool ComputerMoving = false;
    bool GameOver = false;
    int SelRow = 0;
};

struct LoggedMove {
    QString Mover;
    int Count = 0;
    int Row = 0;  // 0 the top row
};

// What an event may have changed, beyond the work of a computer move in progress.
enum class Effect {
    Nothing,
    TogglesToken,
    KeepsToken,
    Takes,
    StartsGame,
    Hints,
    TakesBack,
    MakesAgain
};

// What the run remembers of the game on screen, to judge undo and redo by: where its tokens stood
// at its start, and the log lines taken back that redo must bring back, in order.
struct History {
    std::array<std::vector<QPoint>, NbrRows> StartPlaces;
    QStringList Undone;
};

struct Outcome {
    Outcome() = default;
    Outcome(std::string what, Effect kind = Effect::Nothing, const TShape* token = nullptr,
            int tokenRow = -1)
        : What(std::move(what)), Kind(kind), Token(token), TokenRow(tokenRow) {}

    std::string What;
    Effect Kind = Effect::Nothing;
    const TShape* Token = nullptr;  // the token pressed
    int TokenRow = -1;
    std::string Problem;  // found by the event itself
};

// The mouse events widgets received during one event of the run, so that a failure shows where
// the window system sent a press.
class MouseEventLog : public QObject {
  public:
    MouseEventLog() { QCoreApplication::instance()->installEventFilter(this); }

    void Clear() { lines_.clear(); }
    std::string Text() const {
        std::string text = "mouse events delivered:";
        for (const std::string& line : lines_) {
            text += "\n  " + line;
        }
        return lines_.empty() ? text + " none" : text;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        static const std::map<QEvent::Type, const char*> Kinds = {
            {QEvent::MouseButtonPress, "press"},
            {QEvent::MouseButtonDblClick, "double-click"},
            {QEvent::MouseButtonRelease, "release"}};
        const auto kind = Kinds.find(event->type());
        if (kind != Kinds.end() && watched->isWidgetType()) {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            const QString name = watched->objectName().isEmpty()
                                     ? QString::fromLatin1(watched->metaObject()->className())
                                     : watched->objectName();
            const QPoint at = mouse.position().toPoint();
            lines_.push_back(Say(name, " ", kind->second, " button ", mouse.button(), " buttons ",
                                 mouse.buttons().toInt(), " at ", at.x(), ",", at.y(), " time ",
                                 mouse.timestamp()));
        }
        return false;
    }

  private:
    std::vector<std::string> lines_;
};

class RandomPlay {
  public:
    RandomPlay(TForm1& form, TSetupDlg& setup, std::uint32_t seed)
        : form_(form),
          setup_(setup),
          pacingTimer_(form.findChild<QTimer*>(QStringLiteral("PacingTimer"))),
          random_(seed),
          moveLine_(QStringLiteral("^(.+) takes ([1-9][0-9]*) (tokens?) from row ([1-%1])$")
                        .arg(NbrRows)) {
        RememberStart();
        RememberBuiltSizes();
    }

    // Runs one random event; Violation then tells what it broke.
    std::string Step();
    std::string Violation() const;

    std::string Trace() const;
    std::string Tally() const;
    std::string MouseEvents() const { return mouseEvents_.Text(); }

  private:
    // One kind of event: a new kind is one more entry in the table in Step.
    struct EventKind {
        const char* Name;
        int Weight;          // while a game is on
        int WeightGameOver;  // after it ended
        Outcome (RandomPlay::*Run)();
    };

    const TGameState& State() const { return form_.Game().State(); }
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <typename Option, std::size_t N, typename WeightOf>
    const Option& Pick(const Option (&options)[N], WeightOf weightOf);
    template <typename Option, std::size_t N>
    const Option& Pick(const Option (&options)[N]) {
        return Pick(options, [](const Option& option) { return option.Weight; });
    }

    Snapshot Snap() const;
    QStringList Log() const;
    const PlayerPair& Players() const {
        return PairingPlayers.at(static_cast<std::size_t>(form_.PlayerGrp->ItemIndex()));
    }
    void RememberBuiltSizes();
    QRect VisiblePart(const TShape& token) const;
    std::optional<LoggedMove> ReadMoveLine(const QString& line) const;
    void ClickOn(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = {});
    void ClickOn(QWidget* widget) { ClickOn(widget, widget->rect().center()); }
    struct Press {
        QPoint Point;  // on the panel
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Keys;
        Outcome Result;
    };
    std::optional<Press> PickPress();
    std::string RandomCountText();
    void WhenDialogOpen(std::function<void()> act, int triesLeft);

    Outcome PressToken();
    Outcome PressPanel();
    Outcome DoubleClickToken();
    Outcome Take();
    Outcome RestoreGame();
    Outcome ChooseItem(TRadioGroup* group);
    Outcome ChoosePlayers() { return ChooseItem(form_.PlayerGrp); }
    Outcome ChoosePlayType() { return ChooseItem(form_.TypeRGrp); }
    Outcome NewGame();
    Outcome Resize();
    void EndComputerPauses(int count);
    Outcome Wait();
    Outcome WaitForComputer();
    Outcome TypeKey(QKeyCombination key, Outcome outcome);
    Outcome MarkRowByKey();
    Outcome Hint();
    Outcome Undo();
    Outcome Redo();
    Outcome ToggleCoach();
    Outcome ToggleCoachBox();
    void CloseBoardMenu();
    void Remember();
    void RememberStart();
    bool HumanMayMove() const;
    int LastHumanLine(const QStringList& log) const;

    std::string BoardViolation() const;
    std::string SelectionViolation(const std::vector<LoggedMove>& moves) const;
    std::string CountViolation(const std::vector<LoggedMove>& moves) const;
    std::string ResultViolation(const std::vector<LoggedMove>& moves) const;
    std::string LogViolation(const QStringList& log, std::vector<LoggedMove>& moves) const;
    std::string EventViolation(const std::vector<LoggedMove>& moves) const;
    std::string StartViolation() const;
    std::string HintViolation() const;
    std::string TakeBackViolation() const;
    std::string MakeAgainViolation() const;
    std::string CoachViolation(const std::vector<LoggedMove>& moves) const;

    TForm1& form_;
    TSetupDlg& setup_;
    QTimer* pacingTimer_;
    std::mt19937 random_;
    QRegularExpression moveLine_;
    Snapshot before_;
    Outcome outcome_;
    History history_;                   // as it stood before the event
    std::array<int, NbrRows> built_{};  // the row sizes the game in progress was built with
    long events_ = 0;
    std::deque<std::string> trace_;
    std::map<std::string, long> tally_;
    long gamesFinished_ = 0;
    long duringComputerMove_ = 0;
    long withCoach_ = 0;
    MouseEventLog mouseEvents_;
};

template <typename Option, std::size_t N, typename WeightOf>
const Option& RandomPlay::Pick(const Option (&options)[N], WeightOf weightOf) {
    int total = 0;
    for (const Option& option : options) {
        total += weightOf(option);
    }
    int draw = Draw(0, total - 1);
    for (const Option& option : options) {
        if (draw < weightOf(option)) {
            return option;
        }
        draw -= weightOf(option);
    }
    return options[N - 1];
}

std::string RandomPlay::Step() {
    static constexpr EventKind Events[] = {
        {"press a token", 380, 0, &RandomPlay::PressToken},
        {"press the panel", 40, 20, &RandomPlay::PressPanel},
        {"double-click a token", 40, 0, &RandomPlay::DoubleClickToken},
        {"take", 170, 20, &RandomPlay::Take},
        {"wait", 150, 30, &RandomPlay::Wait},
        {"wait for the computer", 40, 0, &RandomPlay::WaitForComputer},
        {"restore game", 4, 40, &RandomPlay::RestoreGame},
        {"players", 3, 30, &RandomPlay::ChoosePlayers},
        {"play type", 2, 20, &RandomPlay::ChoosePlayType},
        {"new game", 3, 30, &RandomPlay::NewGame},
        {"resize", 2, 10, &RandomPlay::Resize},
        {"a row's key", 60, 5, &RandomPlay::MarkRowByKey},
        {"hint", 25, 5, &RandomPlay::Hint},
        {"undo", 25, 40, &RandomPlay::Undo},
        {"redo", 15, 15, &RandomPlay::Redo},
        {"the coach's key", 6, 6, &RandomPlay::ToggleCoach},
        {"the coach's box", 6, 3, &RandomPlay::ToggleCoachBox},
    };
    Remember();
    before_ = Snap();
    mouseEvents_.Clear();
    const bool over = before_.GameOver;
    const EventKind& chosen = Pick(
        Events, [over](const EventKind& kind) { return over ? kind.WeightGameOver : kind.Weight; });
    outcome_ = (this->*chosen.Run)();
    if (outcome_.Kind == Effect::StartsGame) {
        RememberBuiltSizes();
    }
    CloseBoardMenu();
    ++tally_[chosen.Name];
    duringComputerMove_ += before_.ComputerMoving ? 1 : 0;
    withCoach_ += form_.Coach() != nullptr && form_.Coach()->isVisible() ? 1 : 0;
    gamesFinished_ += !before_.GameOver && State().GameOver && form_.PlayList->count() > 0;
    trace_.push_back(Say(events_++, ": ", outcome_.What));
    if (trace_.size() > TraceLength) {
        trace_.pop_front();
    }
    return outcome_.What;
}

std::string RandomPlay::Trace() const {
    std::string text = "the last events:";
    for (const std::string& line : trace_) {
        text += "\n  " + line;
    }
    return text;
}

std::string RandomPlay::Tally() const {
    std::string text =
        Say(events_, " events, ", duringComputerMove_, " of them during a computer move and ",
            withCoach_, " with the coach open; ", gamesFinished_, " games finished");
    for (const auto& [name, count] : tally_) {
        text += Say("\n  ", name, ": ", count);
    }
    return text;
}

Snapshot RandomPlay::Snap() const {
    Snapshot snap;
    for (int row = 0; row < NbrRows && row < static_cast<int>(State().Rows.size()); ++row) {
        for (const auto& token : State().Rows[row].Tokens) {
            snap.Rows[row].push_back({token.get(), token->Left, token->Top, IsSelected(*token)});
        }
    }
    snap.Log = Log();
    snap.ToMove = State().FirstToMove ? Players().First : Players().Second;
    snap.ComputerMoving = form_.Game().ComputerMoving();
    snap.GameOver = State().GameOver;
    snap.SelRow = State().SelRow;
    return snap;
}

QStringList RandomPlay::Log() const {
    QStringList lines;
    for (int i = 0; i < form_.PlayList->count(); ++i) {
        lines << form_.PlayList->item(i)->text();
    }
    return lines;
}

std::optional<LoggedMove> RandomPlay::ReadMoveLine(const QString& line) const {
    const QRegularExpressionMatch match = moveLine_.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool number = false;
    const int count = match.captured(2).toInt(&number);
    if (!number || count > MaxCount || (count == 1) != (match.captured(3) == "token")) {
        return std::nullopt;
    }
    return LoggedMove{match.captured(1), count, match.captured(4).toInt() - 1};
}

// A click as the window system delivers it: to the window, at the widget's point.
void RandomPlay::ClickOn(QWidget* widget, QPoint point, Qt::MouseButton button,
                         Qt::KeyboardModifiers keys) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, keys, widget->mapTo(window, point));
}

std::string RandomPlay::RandomCountText() {
    switch (Draw(0, 5)) {
        case 0:
        case 1:
            return std::string(
                CountTexts[Draw(0, static_cast<int>(std::size(CountTexts)) - 1)].Text);
        case 2:
            return std::string(Draw(0, 2), ' ') + std::to_string(Draw(-5, 40)) +
                   std::string(Draw(0, 2), ' ');
        case 3: {
            std::string digits(Draw(0, 1) == 0 ? 10 : 1000, '0');
            for (char& digit : digits) {
                digit = static_cast<char>('0' + Draw(0, 9));
            }
            digits.front() = static_cast<char>('1' + Draw(0, 8));
            return Draw(0, 2) == 0 ? "-" + digits : digits;
        }
        default: {
            std::string junk;
            for (int piece = Draw(1, 8); piece > 0; --piece) {
                junk += JunkPieces[Draw(0, static_cast<int>(std::size(JunkPieces)) - 1)];
            }
            return junk;
        }
    }
}

// The dialog runs modally inside the click that opens it; what happens in it is queued to run
// once it is up.
void RandomPlay::WhenDialogOpen(std::function<void()> act, int triesLeft) {
    QTimer::singleShot(0, &setup_, [this, act = std::move(act), triesLeft]() mutable {
        if (setup_.isVisible()) {
            act();
        } else if (triesLeft > 0) {
            WhenDialogOpen(std::move(act), triesLeft - 1);
        }
    });
}

// A game is built from the grid's counts as they stand when it starts.
void RandomPlay::RememberBuiltSizes() {
    for (int row = 0; row < NbrRows; ++row) {
        built_[row] = std::clamp(ExpectedCount(setup_.CountText(row)), 0, MaxCount);
    }
}

// The part of the token's square that the panel shows: the layout lets the bottom row and the last
// column run past the panel's edge, and a press there reaches whatever lies beyond it.
QRect RandomPlay::VisiblePart(const TShape& token) const {
    return QRect(token.Left, token.Top, token.Width, token.Height)
        .intersected(form_.Panel1->rect());
}

// A press on the visible part of a random token.
std::optional<RandomPlay::Press> RandomPlay::PickPress() {
    std::vector<std::pair<int, int>> places;
    for (int row = 0; row < NbrRows; ++row) {
        for (std::size_t i = 0; i < State().Rows[row].Tokens.size(); ++i) {
            if (!VisiblePart(*State().Rows[row].Tokens[i]).isEmpty()) {
                places.emplace_back(row, static_cast<int>(i));
            }
        }
    }
    if (places.empty()) {
        return std::nullopt;
    }
    const auto [row, index] = places[Draw(0, static_cast<int>(places.size()) - 1)];
    const TShape& token = *State().Rows[row].Tokens[index];
    const QRect visible = VisiblePart(token);
    const QPoint point(Draw(visible.left(), visible.right()),
                       Draw(visible.top(), visible.bottom()));
    const auto& button = Pick(Buttons);
    const auto& keys = Pick(KeyChoices);
    return Press{point,
                 button.Is,
                 keys.Is,
                 {Say(button.Name, keys.Name, " on row ", row + 1, " token ", index + 1),
                  Effect::TogglesToken, &token, row}};
}

Outcome RandomPlay::PressToken() {
    std::optional<Press> press = PickPress();
    if (!press) {
        return PressPanel();
    }
    ClickOn(form_.Panel1, press->Point, press->Button, press->Keys);
    press->Result.What = "press " + press->Result.What;
    return press->Result;
}

Outcome RandomPlay::PressPanel() {
    const QPoint point(Draw(0, form_.Panel1->width() - 1), Draw(0, form_.Panel1->height() - 1));
    const TShape* token = form_.Panel1->TokenAt(point);
    const std::optional<TTokenPlace> place = FindToken(State().Rows, token);
    const int row = place ? place->Row : -1;
    const auto& button = Pick(Buttons);
    const auto& keys = Pick(KeyChoices);
    ClickOn(form_.Panel1, point, button.Is, keys.Is);
    return {Say("press ", button.Name, keys.Name, " on the panel at ", point.x(), ",", point.y(),
                token ? Say(", row ", row + 1) : ", no token"),
            token ? Effect::TogglesToken : Effect::Nothing, token, row};
}

// Two clicks in quick succession at one spot; the window system reports the second press as a
// double-click.
Outcome RandomPlay::DoubleClickToken() {
    std::optional<Press> press = PickPress();
    if (!press) {
        return PressPanel();
    }
    QTest::mouseDClick(form_.windowHandle(), press->Button, press->Keys,
                       form_.Panel1->mapTo(&form_, press->Point));
    press->Result.What = "double-click " + press->Result.What;
    press->Result.Kind = Effect::KeepsToken;
    return press->Result;
}

Outcome RandomPlay::Take() {
    ClickOn(form_.TakeBtn);
    return {"Take", Effect::Takes};
}

Outcome RandomPlay::RestoreGame() {
    ClickOn(form_.RestoreBtn);
    return {"Restore game", Effect::StartsGame};
}

Outcome RandomPlay::ChooseItem(TRadioGroup* group) {
    const QString name = group->title();
    const int was = group->ItemIndex();
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    const int item = Draw(0, static_cast<int>(items.size()) - 1);
    ClickOn(items.at(item));
    Outcome outcome{Say(name, " item ", item), item == was ? Effect::Nothing : Effect::StartsGame};
    if (group->ItemIndex() != item) {
        outcome.Problem = Say("the click on ", name, " item ", item, " left item ",
                              group->ItemIndex(), " selected");
    }
    return outcome;
}

Outcome RandomPlay::NewGame() {
    struct Write {
        int Row;
        std::string Text;
    };
    std::vector<Write> writes;
    for (int n = Draw(0, 5); n > 0; --n) {
        writes.push_back({Draw(0, NbrRows - 1), RandomCountText()});
    }
    const int randomBoard = Draw(0, 3);  // 0 before the writes, 1 after them, else not at all
    const auto& close = Pick(Closings);
    const int pausesBehind = Draw(0, 2);
    bool acted = false;
    WhenDialogOpen(
        [&] {
            acted = true;
            EndComputerPauses(pausesBehind);
            if (randomBoard == 0) {
                ClickOn(setup_.RandomBoardBtn);
            }
            for (const Write& write : writes) {
                setup_.Boardgrid->SetCells(1, write.Row + 1, write.Text);
            }
            if (randomBoard == 1) {
                ClickOn(setup_.RandomBoardBtn);
            }
            switch (close.Is) {
                case DialogClose::Ok:
                    ClickOn(setup_.OKBtn);
                    break;
                case DialogClose::CloseBox:
                    setup_.close();
                    break;
                case DialogClose::Escape:
                    QTest::keyClick(&setup_, Qt::Key_Escape);
                    break;
            }
        },
        100);
    ClickOn(form_.NewGameBtn);

    std::string what = "New Game";
    for (const Write& write : writes) {
        what += Say(", row ", write.Row + 1, " \"",
                    write.Text.size() > 40 ? write.Text.substr(0, 20) + "..." : write.Text, "\"");
    }
    what +=
        Say(randomBoard == 0   ? ", Random Board first"
            : randomBoard == 1 ? ", Random Board last"
                               : "",
            ", ", close.Name, pausesBehind > 0 ? Say(", ", pausesBehind, " pauses behind it") : "");
    Outcome outcome{what, close.Is == DialogClose::Ok ? Effect::StartsGame : Effect::Nothing};

    if (!acted || setup_.isVisible()) {
        outcome.Problem = acted ? "the New Game dialog stayed open" : "no New Game dialog opened";
        return outcome;
    }
    std::map<int, std::string> written;
    for (const Write& write : writes) {
        written[write.Row] = write.Text;
    }
    for (int row = 0; row < NbrRows; ++row) {
        const std::string text = setup_.CountText(row);
        const bool drawn =
            (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]))) || text == "10";
        const bool kept = randomBoard == 1 ? drawn : !written.contains(row) || written[row] == text;
        if (!kept) {
            outcome.Problem = Say("row ", row + 1, "'s count cell holds \"", text.substr(0, 40),
                                  "\" after the dialog");
        }
    }
    return outcome;
}

Outcome RandomPlay::Resize() {
    const QSize minimum = form_.minimumSize();
    const bool small = Draw(0, 4) == 0;
    const QSize size = small ? QSize(Draw(1, minimum.width()), Draw(1, minimum.height()))
                             : QSize(Draw(300, 1100), Draw(200, 800));
    const QSize panelWas = form_.Panel1->size();
    form_.resize(size);
    QCoreApplication::processEvents();
    Outcome outcome{Say("resize to ", size.width(), "x", size.height()),
                    form_.Panel1->size() == panelWas ? Effect::Nothing : Effect::StartsGame};
    if (form_.width() < minimum.width() || form_.height() < minimum.height()) {
        outcome.Problem =
            Say("the window shrank to ", form_.width(), "x", form_.height(), ", below its minimum");
    }
    return outcome;
}

// A key typed into the main window, which shortcuts need to be the active window; the event's
// outcome, with the problem if the window could not be made active.
Outcome RandomPlay::TypeKey(QKeyCombination key, Outcome outcome) {
    if (QApplication::activeWindow() != &form_) {
        form_.activateWindow();
        // Not qWaitForWindowActive, which takes the coach, a window of the form's, for the form.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &form_; })) {
            outcome.Problem = "the main window could not be made active";
        }
    }
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form_;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    return outcome;
}

bool RandomPlay::HumanMayMove() const {
    return !before_.ComputerMoving && !before_.GameOver && TotalTokens(State().Rows) > 0;
}

// The index of the log's last line by a human, or -1.
int RandomPlay::LastHumanLine(const QStringList& log) const {
    for (int i = static_cast<int>(log.size()) - 1; i >= 0; --i) {
        const std::optional<LoggedMove> move = ReadMoveLine(log[i]);
        if (move && move->Mover != ComputerName) {
            return i;
        }
    }
    return -1;
}

// A row's key marks the rightmost token of the row not marked yet, as a press on it would.
Outcome RandomPlay::MarkRowByKey() {
    const int row = Draw(0, NbrRows - 1);
    const TTokenList& tokens = State().Rows[row].Tokens;
    const auto unmarked = std::find_if(tokens.rbegin(), tokens.rend(),
                                       [](const auto& token) { return !IsSelected(*token); });
    Outcome outcome{Say("key ", row + 1)};
    if (unmarked != tokens.rend()) {
        outcome = {Say("key ", row + 1, " on token ", tokens.rend() - unmarked),
                   Effect::TogglesToken, unmarked->get(), row};
    }
    return TypeKey(QKeyCombination(Qt::Key(Qt::Key_1 + row)), outcome);
}

Outcome RandomPlay::Hint() {
    const bool acts = HumanMayMove();
    return TypeKey(Draw(0, 1) == 0 ? QKeyCombination(Qt::Key_H)
                                   : QKeyCombination(Qt::ControlModifier, Qt::Key_H),
                   {"hint", acts ? Effect::Hints : Effect::Nothing});
}

Outcome RandomPlay::Undo() {
    const bool acts = !before_.ComputerMoving && LastHumanLine(before_.Log) >= 0;
    return TypeKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Z),
                   {"undo", acts ? Effect::TakesBack : Effect::Nothing});
}

Outcome RandomPlay::Redo() {
    const bool acts = !before_.ComputerMoving && !history_.Undone.isEmpty();
    return TypeKey(Draw(0, 1) == 0
                       ? QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
                       : QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
                   {"redo", acts ? Effect::MakesAgain : Effect::Nothing});
}

// A right click off the tokens opens the board's menu; the player closes it with Escape before
// going on, as a popup menu takes the next press outside it for its own closing.
void RandomPlay::CloseBoardMenu() {
    const QPointer<QMenu> menu = form_.findChild<QMenu*>(QStringLiteral("BoardMenu"));
    if (menu != nullptr && menu->isVisible()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        outcome_.What += ", the board's menu opened, Escape";
        if (menu != nullptr && menu->isVisible()) {
            outcome_.Problem = "Escape left the board's menu open";
        }
    }
}

Outcome RandomPlay::ToggleCoach() {
    const bool open = form_.Coach() != nullptr && form_.Coach()->isVisible();
    Outcome outcome =
        TypeKey(QKeyCombination(Qt::Key_C), {open ? "close the coach" : "open the coach"});
    if (outcome.Problem.empty() &&
        (form_.Coach() != nullptr && form_.Coach()->isVisible()) == open) {
        outcome.Problem = "the coach's key left the coach as it was";
    }
    return outcome;
}

Outcome RandomPlay::ToggleCoachBox() {
    if (form_.Coach() == nullptr || !form_.Coach()->isVisible()) {
        return ToggleCoach();
    }
    QCheckBox* box = form_.Coach()->ShowMovesBox();
    const bool was = box->isChecked();
    ClickOn(box);
    Outcome outcome{was ? "uncheck the coach's box" : "check the coach's box"};
    if (box->isChecked() == was) {
        outcome.Problem = "a click on the coach's box left it as it was";
    }
    return outcome;
}

// A new game: no history, and its tokens' places at its start.
void RandomPlay::RememberStart() {
    history_.Undone.clear();
    for (int row = 0; row < NbrRows; ++row) {
        history_.StartPlaces[row].clear();
        for (const auto& token : State().Rows[row].Tokens) {
            history_.StartPlaces[row].push_back({token->Left, token->Top});
        }
    }
}

// What the last event did to the game's history, by what it was meant to do, taken into account as
// the next event begins: a new game starts a new one, a move of a player drops what could be
// redone, undo and redo move lines between the log and what could be redone.
void RandomPlay::Remember() {
    const QStringList log = Log();
    switch (outcome_.Kind) {
        case Effect::StartsGame:
            RememberStart();
            break;
        case Effect::Takes:
            if (log.size() > before_.Log.size()) {
                history_.Undone.clear();
            }
            break;
        case Effect::TakesBack:
            history_.Undone = before_.Log.mid(log.size()) + history_.Undone;
            break;
        case Effect::MakesAgain:
            history_.Undone.remove(
                0, std::min(log.size() - before_.Log.size(), history_.Undone.size()));
            break;
        default:
            break;
    }
}

// The computer's pauses end as its timer would end them, as long as one is running.
void RandomPlay::EndComputerPauses(int count) {
    for (; count > 0 && pacingTimer_->isActive(); --count) {
        QTimerEvent elapsed(pacingTimer_->timerId());
        QCoreApplication::sendEvent(pacingTimer_, &elapsed);
    }
}

// Some time passes: the window handles what is pending, and up to two of the computer's pauses
// end.
Outcome RandomPlay::Wait() {
    const int pauses = Draw(0, 2);
    EndComputerPauses(pauses);
    QCoreApplication::processEvents();
    return {Say("wait ", pauses, pauses == 1 ? " pause" : " pauses")};
}

Outcome RandomPlay::WaitForComputer() {
    Outcome outcome{"wait for the computer"};
    EndComputerPauses(MaxCount + 1);
    QCoreApplication::processEvents();
    if (form_.Game().ComputerMoving()) {
        outcome.Problem = "the computer's move did not end";
    }
    return outcome;
}

std::string RandomPlay::Violation() const {
    if (!outcome_.Problem.empty()) {
        return outcome_.Problem;
    }
    if (State().Rows.size() != NbrRows) {
        return Say("the board has ", State().Rows.size(), " rows");
    }
    std::vector<LoggedMove> moves;
    const std::function<std::string()> checks[] = {
        [&] { return LogViolation(Log(), moves); }, [&] { return BoardViolation(); },
        [&] { return SelectionViolation(moves); },  [&] { return CountViolation(moves); },
        [&] { return ResultViolation(moves); },     [&] { return EventViolation(moves); },
        [&] { return CoachViolation(moves); },
    };
    for (const auto& check : checks) {
        if (std::string problem = check(); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

// Every token a distinct object in one row, the rows laid out top to bottom and each left to
// right, every token a circle of the board's cell with its centre on the panel. The panel is
// uncovered, and each corner of the part of a token it shows presses that token.
std::string RandomPlay::BoardViolation() const {
    const QRect panel = form_.Panel1->rect();
    for (const QPoint corner :
         {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()}) {
        if (form_.childAt(form_.Panel1->mapTo(&form_, corner)) != form_.Panel1) {
            return Say("the panel is covered at its corner ", corner.x(), ",", corner.y());
        }
    }
    std::unordered_set<const TShape*> seen;
    int rowTop = -1;
    for (int row = 0; row < NbrRows; ++row) {
        const TTokenList& tokens = State().Rows[row].Tokens;
        if (tokens.size() > static_cast<std::size_t>(MaxCount)) {
            return Say("row ", row + 1, " holds ", tokens.size(), " tokens");
        }
        if (!tokens.empty()) {
            if (tokens.front()->Top <= rowTop) {
                return Say("row ", row + 1, " is not below the row above");
            }
            rowTop = tokens.front()->Top;
        }
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const TShape* token = tokens[i].get();
            const std::string where = Say("row ", row + 1, " token ", i + 1);
            if (token == nullptr || !seen.insert(token).second) {
                return where + " is missing or also stands elsewhere";
            }
            if (i > 0 && (token->Left <= tokens[i - 1]->Left || token->Top != rowTop)) {
                return Say(where, " at ", token->Left, ",", token->Top, " is out of line");
            }
            if (token->Brush.Color != clBlue && token->Brush.Color != clSilver) {
                return Say(where, " has colour ", token->Brush.Color);
            }
            if (!token->OnMouseDown) {
                return where + " has no press handler";
            }
            if (token->Width != token->Height || token->Width != State().TokenSize - 4) {
                return Say(where, " is ", token->Width, "x", token->Height, " on a cell of ",
                           State().TokenSize);
            }
            const QPoint centre(token->Left + token->Width / 2, token->Top + token->Height / 2);
            if (!panel.contains(centre)) {
                return Say(where, "'s centre ", centre.x(), ",", centre.y(), " is off the panel");
            }
            const QRect visible = VisiblePart(*token);
            for (const QPoint corner : {visible.topLeft(), visible.bottomRight()}) {
                if (!visible.isEmpty() && form_.Panel1->TokenAt(corner) != token) {
                    return Say(where, " is not the token at ", corner.x(), ",", corner.y(),
                               ", a corner of its visible part");
                }
            }
        }
    }
    return {};
}

// Outside a computer move only row SelRow holds selected tokens. During one, the only silver
// token is the one the computer is about to take: the rightmost of the row its logged move names
// (a human's Take removed every selected token before the computer's move began).
std::string RandomPlay::SelectionViolation(const std::vector<LoggedMove>& moves) const {
    const bool computer = form_.Game().ComputerMoving();
    if (State().SelRow < 0 || State().SelRow >= NbrRows) {
        return Say("SelRow is ", State().SelRow);
    }
    if (computer && (moves.empty() || moves.back().Mover != ComputerName)) {
        return "the computer moves but the log's last line is not its move";
    }
    const TMarkedTokens marked = MarkedTokens(State().Rows);
    int silver = 0;
    for (int row = 0; row < NbrRows; ++row) {
        const int size = static_cast<int>(State().Rows[row].Tokens.size());
        for (const int i : marked[row]) {
            ++silver;
            if (!computer && row != State().SelRow) {
                return Say("row ", row + 1, " holds a selected token but SelRow is ",
                           State().SelRow + 1);
            }
            if (computer && (row != moves.back().Row || i + 1 != size)) {
                return Say("row ", row + 1, " token ", i + 1,
                           " is silver while the computer takes from row ", moves.back().Row + 1);
            }
        }
    }
    if (computer && silver != 1) {
        return Say(silver, " tokens are silver during the computer's move");
    }
    return {};
}

// The board is the board built less the moves logged, one computer move perhaps still under way.
std::string RandomPlay::CountViolation(const std::vector<LoggedMove>& moves) const {
    std::array<int, NbrRows> expected = built_;
    for (const LoggedMove& move : moves) {
        expected[move.Row] -= move.Count;
        if (expected[move.Row] < 0) {
            return Say("the log takes more tokens from row ", move.Row + 1,
                       " than it was built with");
        }
    }
    const bool computer = form_.Game().ComputerMoving();
    for (int row = 0; row < NbrRows; ++row) {
        const int size = static_cast<int>(State().Rows[row].Tokens.size());
        const int pending = size - expected[row];
        const bool underWay = computer && row == moves.back().Row;
        if (underWay ? (pending < 1 || pending > moves.back().Count) : pending != 0) {
            return Say("row ", row + 1, " holds ", size, " tokens; built with ", built_[row],
                       ", less the log's moves ", expected[row]);
        }
    }
    return {};
}

// GameOver exactly when the board is empty, with the result on the panel; the turn caption names
// the player to move; the pacing timer runs exactly while the computer moves.
std::string RandomPlay::ResultViolation(const std::vector<LoggedMove>& moves) const {
    const TGameState& state = State();
    const QString first = Players().First;
    const QString second = Players().Second;
    const QString caption = form_.Panel1->Caption();
    const QString turn = form_.HumanRGrp->title();
    const bool computer = form_.Game().ComputerMoving();
    const int total = TotalTokens(state.Rows);

    const QString player1 = TGameTexts::PlayerName(state.Player(true));
    const QString player2 = TGameTexts::PlayerName(state.Player(false));
    if (player1 != first || player2 != second) {
        return Say("the players are ", player1, " and ", player2, " with Players item ",
                   form_.PlayerGrp->ItemIndex());
    }
    if (state.LastTakerLoses != (form_.TypeRGrp->ItemIndex() == 1)) {
        return "LastTakerLoses disagrees with the Play type";
    }
    const auto turnOf = [](const QString& name) { return "Your turn " + name; };
    if (turn != turnOf(state.FirstToMove ? first : second)) {
        return Say("the turn caption is \"", turn, "\" with FirstToMove ", state.FirstToMove);
    }
    if (pacingTimer_->isActive() != computer) {
        return Say("the pacing timer is ", pacingTimer_->isActive() ? "" : "not ",
                   "running while the computer is ", computer ? "" : "not ", "moving");
    }
    if (computer) {
        if (state.GameOver || total == 0 || !caption.isEmpty() || turn != turnOf(ComputerName)) {
            return Say("during the computer's move: GameOver ", state.GameOver, ", ", total,
                       " tokens, caption \"", caption, "\", turn \"", turn, "\"");
        }
        return {};
    }
    if (state.GameOver != (total == 0)) {
        return Say("GameOver is ", state.GameOver, " with ", total, " tokens on the board");
    }
    if (!state.GameOver) {
        const QString toMove = moves.size() % 2 == 0 ? first : second;
        if (!caption.isEmpty() || turn != turnOf(toMove)) {
            return Say("a game in progress shows caption \"", caption, "\" and turn \"", turn,
                       "\" after ", moves.size(), " moves");
        }
        return {};
    }
    QString result = NoTokensMessage;
    if (!moves.empty()) {
        const QString mover = moves.back().Mover;
        const QString other = mover == first ? second : first;
        result = QString::fromStdString(
            ExpectedResult(mover.toStdString(), other.toStdString(), state.LastTakerLoses));
    }
    if (caption != result) {
        return Say("the game is over with the caption \"", caption, "\" where \"", result,
                   "\" belongs");
    }
    return {};
}

// Each line a well-formed move by the player whose turn it was, the last one selected.
std::string RandomPlay::LogViolation(const QStringList& log, std::vector<LoggedMove>& moves) const {
    const int players = form_.PlayerGrp->ItemIndex();
    if (players < 0 || players >= static_cast<int>(PairingPlayers.size())) {
        return Say("Players item ", players, " is selected");
    }
    const PlayerPair& pairing = Players();
    for (int i = 0; i < log.size(); ++i) {
        const std::optional<LoggedMove> move = ReadMoveLine(log[i]);
        if (!move) {
            return Say("the log's line ", i + 1, " reads \"", log[i], "\"");
        }
        if (move->Mover != (i % 2 == 0 ? pairing.First : pairing.Second)) {
            return Say("the log's line ", i + 1, " \"", log[i], "\" is out of turn");
        }
        moves.push_back(*move);
    }
    const int current = form_.PlayList->currentRow();
    const QList<QListWidgetItem*> selected = form_.PlayList->selectedItems();
    if (!log.isEmpty() && (current != log.size() - 1 || selected.size() != 1 ||
                           selected.front() != form_.PlayList->item(log.size() - 1))) {
        return Say("the log's current line is ", current + 1, " of ", log.size(), " with ",
                   selected.size(), " selected");
    }
    return {};
}

// What the event may have changed. Without a new game: the log only gains the lines of a Take,
// no token moves or comes back, a row loses tokens only to a move (from its right end), and a
// token changes colour only by a press or as the computer's mark.
std::string RandomPlay::EventViolation(const std::vector<LoggedMove>& moves) const {
    switch (outcome_.Kind) {
        case Effect::StartsGame:
            return StartViolation();
        case Effect::Hints:
            return HintViolation();
        case Effect::TakesBack:
            return TakeBackViolation();
        case Effect::MakesAgain:
            return MakeAgainViolation();
        default:
            break;
    }
    const Snapshot& before = before_;

    std::optional<LoggedMove> take;
    if (outcome_.Kind == Effect::Takes && !before.ComputerMoving && !before.GameOver) {
        for (int row = 0; row < NbrRows && !take; ++row) {
            const auto& tokens = before.Rows[row];
            const int count = static_cast<int>(
                std::count_if(tokens.begin(), tokens.end(), [](auto& t) { return t.Selected; }));
            if (count > 0) {
                take = LoggedMove{before.ToMove, count, row};
            }
        }
    }
    const QStringList log = Log();
    const qsizetype added = log.size() - before.Log.size();
    if (added < 0 || log.mid(0, before.Log.size()) != before.Log) {
        return "the log lost or changed lines without a new game";
    }
    if (take) {
        const QString line = QString::fromStdString(Say(take->Mover, " takes ", take->Count,
                                                        take->Count == 1 ? " token" : " tokens",
                                                        " from row ", take->Row + 1));
        if (added < 1 || added > 2 || log[before.Log.size()] != line) {
            return Say("Take added ", added, " lines where \"", line, "\" belongs");
        }
    } else if (added != 0) {
        return Say("the log gained ", added, " lines");
    }

    const int computerRow =
        !moves.empty() && moves.back().Mover == ComputerName ? moves.back().Row : -1;
    const bool pressed =
        (outcome_.Kind == Effect::TogglesToken || outcome_.Kind == Effect::KeepsToken) &&
        !before.ComputerMoving;
    for (int row = 0; row < NbrRows; ++row) {
        std::vector<TokenPlace> was = before.Rows[row];
        if (take && take->Row == row) {
            std::erase_if(was, [](const TokenPlace& place) { return place.Selected; });
        }
        const TTokenList& now = State().Rows[row].Tokens;
        if (now.size() > was.size() || (now.size() < was.size() && row != computerRow)) {
            return Say("row ", row + 1, " went from ", was.size(), " to ", now.size(), " tokens");
        }
        for (std::size_t i = 0; i < now.size(); ++i) {
            const TShape& token = *now[i];
            if (&token != was[i].Token || token.Left != was[i].Left || token.Top != was[i].Top) {
                return Say("row ", row + 1, " token ", i + 1, " moved or was replaced");
            }
            const bool changed = IsSelected(token) != was[i].Selected;
            const bool mark = row == computerRow && i + 1 == now.size();
            const bool byPress = pressed && (row == outcome_.TokenRow || row == before.SelRow);
            if (changed && !mark && !byPress) {
                return Say("row ", row + 1, " token ", i + 1, " changed colour");
            }
            if (pressed && &token == outcome_.Token &&
                changed != (outcome_.Kind == Effect::TogglesToken)) {
                return Say("the pressed token ", changed ? "changed" : "kept",
                           " its colour (anchor ", State().Anchor, ", selected row before ",
                           before.SelRow + 1,
                           ", the computer moving after it: ", form_.Game().ComputerMoving(), ")");
            }
        }
    }
    return {};
}

// While the coach is open: the board its table shows is the one the log leaves (during the
// computer's move, the one the move started from), one line a row in binary, then the nim-sum; in
// a running game, the verdict for the player to move lists exactly the moves after which that
// player's opponent cannot win, and only those moves' tokens are framed, while a human is to move
// and the box is checked; after the end, the board's message stands first. The last move made is
// judged as the game tree judges it. Otherwise nothing is framed.
std::string RandomPlay::CoachViolation(const std::vector<LoggedMove>& moves) const {
    const TCoachWindow* coach = form_.Coach();
    const std::array<int, NbrRows> marks = form_.Panel1->WinningMarks();
    std::array<int, NbrRows> expectedMarks{};
    if (coach == nullptr || !coach->isVisible()) {
        return marks == expectedMarks ? "" : "tokens are framed while the coach is closed";
    }
    const bool computer = form_.Game().ComputerMoving();
    const bool lastTakerLoses = State().LastTakerLoses;
    std::array<int, NbrRows> sizes = built_;
    std::array<int, NbrRows> beforeLast = built_;
    const std::size_t made = computer && !moves.empty() ? moves.size() - 1 : moves.size();
    for (std::size_t i = 0; i < made; ++i) {
        beforeLast = sizes;
        sizes[moves[i].Row] -= moves[i].Count;
    }
    const QStringList expectedTable = BoardRows(sizes);
    const QStringList shownTable = TableRows(*coach->Table());
    if (shownTable != expectedTable) {
        return Say("the coach's table shows \"", shownTable.join(" / "), "\" where \"",
                   expectedTable.join(" / "), "\" belongs");
    }

    const QStringList lines = coach->Lines();
    QString status;
    if (computer) {
        status = "The computer is moving.";
    } else if (State().GameOver) {
        status = form_.Panel1->Caption();
    }
    if (!status.isEmpty() && lines.value(0) != status) {
        return Say("the coach's first line is \"", lines.value(0), "\" where \"", status,
                   "\" belongs");
    }

    const QStringList lastLines = lines.filter(QRegularExpression("^Last move: "));
    if (made == 0 ? !lastLines.isEmpty() : lastLines.size() != 1) {
        return Say("the coach shows ", lastLines.size(), " last-move lines after ", made, " moves");
    }
    if (made > 0) {
        const LoggedMove& last = moves[made - 1];
        std::array<int, NbrRows> after = beforeLast;
        after[last.Row] -= last.Count;
        const bool takesLast =
            std::all_of(after.begin(), after.end(), [](int size) { return size == 0; });
        const bool wins = takesLast ? !lastTakerLoses : !HasWinningMove(after, lastTakerLoses);
        const bool couldWin = HasWinningMove(beforeLast, lastTakerLoses);
        const QString move = QStringLiteral("Last move: %1 took %2 from row %3")
                                 .arg(last.Mover)
                                 .arg(last.Count)
                                 .arg(last.Row + 1);
        const QString judged = wins       ? move + ", a winning move."
                               : couldWin ? move + ", a mistake: "
                                          : move + ". No move could win.";
        if (!lastLines.front().startsWith(judged)) {
            return Say("the coach says \"", lastLines.front(), "\" where \"", judged, "\" belongs");
        }
    }

    const bool running = !State().GameOver;
    if (!running) {
        return {};
    }
    QStringList winning;
    for (int row = 0; row < NbrRows; ++row) {
        for (int count = 1; count <= sizes[row]; ++count) {
            std::array<int, NbrRows> after = sizes;
            after[row] -= count;
            if (!HasWinningMove(after, lastTakerLoses)) {
                winning << QStringLiteral("take %1 from row %2").arg(count).arg(row + 1);
                expectedMarks[row] = std::max(expectedMarks[row], count);
            }
        }
    }
    const QString player = Snap().ToMove;
    const QString verdict =
        winning.isEmpty() ? player +
                                " cannot win against perfect play: every move leaves the opponent "
                                "a winning position."
                          : player + " can win. Winning moves: " + winning.join("; ") + ".";
    const int verdictLine = (status.isEmpty() ? 0 : 1) + 1;
    if (lines.value(verdictLine) != verdict) {
        return Say("the coach's verdict \"", lines.value(verdictLine), "\" where \"", verdict,
                   "\" belongs");
    }
    const bool humanToMove = player != ComputerName;
    if (computer || !humanToMove || !coach->ShowMovesBox()->isChecked()) {
        expectedMarks = {};
    }
    if (marks != expectedMarks) {
        return Say("the board frames ", marks[0], ",", marks[1], ",", marks[2], ",", marks[3], ",",
                   marks[4], " tokens where ", expectedMarks[0], ",", expectedMarks[1], ",",
                   expectedMarks[2], ",", expectedMarks[3], ",", expectedMarks[4], " belong");
    }
    return {};
}

// A new game is built from the grid's counts, and only the computer can have moved in it yet.
std::string RandomPlay::StartViolation() const {
    const int lines = form_.PlayList->count();
    for (int row = 0; row < NbrRows; ++row) {
        const int size = static_cast<int>(State().Rows[row].Tokens.size());
        if (size != built_[row] && !(lines == 1 && size < built_[row])) {
            return Say("row ", row + 1, " holds ", size, " tokens, built from the text \"",
                       setup_.CountText(row).substr(0, 40), "\"");
        }
    }
    if (lines > 1 || (lines == 1 && form_.PlayerGrp->ItemIndex() != 1)) {
        return Say("a new game begins with ", lines, " lines in the log");
    }
    return {};
}

// A hint marks, as the only marks on the board, the tokens the computer would take in the
// player's place: the rightmost of its row. Nothing else changes.
std::string RandomPlay::HintViolation() const {
    std::array<int, NbrRows> sizes{};
    for (int row = 0; row < NbrRows; ++row) {
        sizes[row] = static_cast<int>(before_.Rows[row].size());
    }
    const TComputerMove move = ChooseComputerMove(sizes, State().LastTakerLoses);
    if (Log() != before_.Log || State().SelRow != move.Row) {
        return Say("the hint changed the log or left SelRow at ", State().SelRow + 1);
    }
    for (int row = 0; row < NbrRows; ++row) {
        const TTokenList& now = State().Rows[row].Tokens;
        if (now.size() != before_.Rows[row].size()) {
            return Say("the hint changed row ", row + 1);
        }
        for (std::size_t i = 0; i < now.size(); ++i) {
            const bool hinted = row == move.Row && i + move.Count >= now.size();
            if (now[i].get() != before_.Rows[row][i].Token || IsSelected(*now[i]) != hinted) {
                return Say("after the hint row ", row + 1, " token ", i + 1, " is ",
                           IsSelected(*now[i]) ? "" : "not ", "marked");
            }
        }
    }
    return {};
}

// Undo takes the log back to just before its last human line; the board is then the board built
// less the moves still logged (checked with every event), its tokens back at places they had at
// the start of the game and every token that stayed in its place, none marked.
std::string RandomPlay::TakeBackViolation() const {
    const QStringList expected = before_.Log.mid(0, LastHumanLine(before_.Log));
    if (Log() != expected) {
        return Say("undo left ", Log().size(), " log lines where ", expected.size(), " belong");
    }
    for (int row = 0; row < NbrRows; ++row) {
        const std::vector<QPoint>& start = history_.StartPlaces[row];
        std::vector<QPoint> now;
        for (const auto& token : State().Rows[row].Tokens) {
            now.push_back({token->Left, token->Top});
            if (IsSelected(*token)) {
                return Say("row ", row + 1, " holds a mark after undo");
            }
        }
        const auto placed = [](const std::vector<QPoint>& places, QPoint place) {
            return std::find(places.begin(), places.end(), place) != places.end();
        };
        for (const QPoint place : now) {
            if (!placed(start, place)) {
                return Say("undo put a token of row ", row + 1, " at ", place.x(), ",", place.y(),
                           ", where none stood at the start");
            }
        }
        for (const TokenPlace& was : before_.Rows[row]) {
            if (!placed(now, {was.Left, was.Top})) {
                return Say("undo removed the token of row ", row + 1, " at ", was.Left, ",",
                           was.Top);
            }
        }
    }
    return {};
}

// Redo brings back the first line taken back and the computer's lines after it, in order; the
// tokens that stay keep their places, unmarked.
std::string RandomPlay::MakeAgainViolation() const {
    const QStringList& undone = history_.Undone;
    qsizetype lines = 1;
    while (lines < undone.size() && ReadMoveLine(undone[lines]) &&
           ReadMoveLine(undone[lines])->Mover == ComputerName) {
        ++lines;
    }
    const QStringList expected = before_.Log + undone.mid(0, lines);
    if (Log() != expected) {
        return Say("redo left the log at \"", Log().join(" / "), "\" where \"",
                   expected.join(" / "), "\" belongs");
    }
    for (int row = 0; row < NbrRows; ++row) {
        const TTokenList& now = State().Rows[row].Tokens;
        const std::vector<TokenPlace>& was = before_.Rows[row];
        for (std::size_t i = 0; i < now.size(); ++i) {
            const auto kept = std::find_if(was.begin(), was.end(), [&](const TokenPlace& place) {
                return place.Token == now[i].get() && place.Left == now[i]->Left;
            });
            if (kept == was.end() || IsSelected(*now[i])) {
                return Say("after redo row ", row + 1, " token ", i + 1, " is new or marked");
            }
        }
    }
    return {};
}

// Shows the window and waits for its first game.
void Show(TForm1& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Game().BoardExists(); }));
}

// One run of the given length from a seed, stopped at the first broken invariant.
void PlayRandomly(std::uint32_t seed, long events) {
    std::cout << "random play seed " << seed << std::endl;
    TSetupDlg setup(nullptr, seed);
    TForm1 form(setup, ComputerPause);
    ASSERT_NO_FATAL_FAILURE(Show(form));

    RandomPlay play(form, setup, seed);
    for (long event = 0; event < events; ++event) {
        const std::string what = play.Step();
        if (const std::string problem = play.Violation(); !problem.empty()) {
            FAIL() << "random play seed " << seed << ", event " << event << " (" << what
                   << "): " << problem << "\n"
                   << play.Trace() << "\n"
                   << play.MouseEvents();
        }
    }
    std::cout << "random play: " << play.Tally() << std::endl;
}

// The fixed seeds, or the one NIM_RANDOM_PLAY_SEED names.
TEST(RandomPlayTest, EveryEventKeepsTheGameConsistent) {
    std::optional<std::uint32_t> seed;
    std::optional<long> events = DefaultEvents;
    ASSERT_TRUE(ReadEnvironment("NIM_RANDOM_PLAY_SEED", seed))
        << "NIM_RANDOM_PLAY_SEED is not a 32-bit unsigned number";
    ASSERT_TRUE(ReadEnvironment("NIM_RANDOM_PLAY_EVENTS", events))
        << "NIM_RANDOM_PLAY_EVENTS is not a number";
    const std::vector<std::uint32_t> seeds =
        seed ? std::vector{*seed} : std::vector(std::begin(DefaultSeeds), std::end(DefaultSeeds));
    for (const std::uint32_t each : seeds) {
        PlayRandomly(each, *events);
    }
}

TEST(RandomPlayTest, TheRunsReadingRuleReadsItsCountTexts) {
    for (const CountText& text : CountTexts) {
        EXPECT_EQ(ExpectedCount(text.Text), text.Count) << '"' << text.Text << '"';
    }
}

// Found by the random run: the window system hands a widget the second press of a double-click
// as a double-click event only, and that press must still reach the token.
TEST(RandomPlayTest, ADoubleClickOnATokenIsTwoPresses) {
    TSetupDlg setup(nullptr, DefaultSeeds[0]);
    TForm1 form(setup, ComputerPause);
    ASSERT_NO_FATAL_FAILURE(Show(form));
    for (int row = 0; row < NbrRows; ++row) {
        setup.Boardgrid->SetCells(1, row + 1, row == 0 ? "3" : "0");
    }
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      form.RestoreBtn->mapTo(&form, form.RestoreBtn->rect().center()));
    ASSERT_EQ(RowSizes(form.Game().State().Rows), (std::array<int, NbrRows>{3, 0, 0, 0, 0}));

    const TShape& token = *form.Game().State().Rows[0].Tokens[1];
    const QPoint centre(token.Left + token.Width / 2, token.Top + token.Height / 2);
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, form.Panel1->mapTo(&form, centre));
    EXPECT_FALSE(IsSelected(token)) << "selected by the first press, unselected by the second";
}

}  // namespace
