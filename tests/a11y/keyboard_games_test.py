"""Whole games against the computer by keyboard alone, followed through AT-SPI alone.

On a private Xvfb display and D-Bus session (see a11y_session.py) the real nimgame gets only
xdotool key events, and the test reads only what a screen reader reads: the board's tokens, the
turn box, the move log and the result.

- Keyboard play, in both play types: the play type and "Human vs. Computer" are chosen with Tab and
  the arrows, the board 3, 4, 5 is typed into the setup dialog's grid and confirmed with Return,
  and the player wins by marking with the row keys and taking with T, choosing each move by a game
  tree search of the test's own.
- "Computer vs. Human": the computer opens from a board it wins, and wins against hinted moves.
- Learning: in "Human vs. Computer" the player takes two hinted moves, undoes twice (back to the
  start, every token in its place), redoes once and wins with hints (H, then T) alone. After the
  two moves the test asks after every token of the first board, as a screen reader may ask late
  after a token it heard go: no warning may follow.
- Coach: in "Human vs. Computer" the player opens the coach with C and wins by playing, each turn,
  the first winning move the coach's verdict line lists; after each of the computer's replies the
  announcement ends with the same verdict in short.
- Review: with the coach open the player makes a mistake, plays the game out, reads the coach's
  review of it and its first mistake, and tries again from there with the review's button.

Usage: keyboard_games_test.py <path-to-nimgame> wins|loses|learning|computer|coach|review. One game a run (the
AT-SPI client connects to one accessibility bus per process). Exits 0 when every check passes.
"""

import functools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import A11ySession, run_in_private_bus, token_place, type_board  # noqa: E402
from checks import check, checked_session, finish  # noqa: E402
from nim_texts import ENGLISH, pattern  # noqa: E402

BOARD = (3, 4, 5, 0, 0)
@functools.lru_cache(maxsize=None)
def mover_wins(sizes, last_taker_loses):
    """Whether the player to move can force a win, by searching every move."""
    if not any(sizes):
        return last_taker_loses  # the other player took the last token
    return any(not mover_wins(after, last_taker_loses) for _, _, after in moves(sizes))


def moves(sizes):
    for row, size in enumerate(sizes):
        for take in range(1, size + 1):
            yield row, take, sizes[:row] + (size - take,) + sizes[row + 1:]


def winning_move(sizes, last_taker_loses):
    for row, take, after in moves(sizes):
        if not mover_wins(after, last_taker_loses):
            return row, take
    raise AssertionError(f"no winning move from {sizes}")


class Game:
    """The game as a screen reader finds it, in the language of texts."""

    def __init__(self, session, texts=ENGLISH):
        self.session = session
        self.texts = texts
        self.board = session.wait_for_node(role="panel", name=texts.tr("TForm1", "Board"))
        self.log = session.wait_for_node(role="list", name=texts.tr("TForm1", "Move log"))
        self.turn_caption = pattern(texts.tr("TGameTexts", "Your turn %1"))
        self.results = [pattern(texts.tr("TGameTexts", text)) for text in
                        ("%1 wins!", "Computer wins again!", "Human wins!")]

    def sizes(self):
        sizes = [0] * 5
        for index in range(self.board.childCount):
            place = token_place(self.board.getChildAtIndex(index).name, self.texts)
            if place:
                sizes[place[0] - 1] += 1
        return tuple(sizes)

    def places(self):
        places = set()
        for index in range(self.board.childCount):
            token = self.board.getChildAtIndex(index)
            box = token.queryComponent().getExtents(self.session.pyatspi.DESKTOP_COORDS)
            places.add((re.sub(r", selected$", "", token.name), box.x, box.y))
        return places

    def lines(self):
        return [self.log.getChildAtIndex(i).name for i in range(self.log.childCount)]

    def turn(self):
        turns = self.session.find_all(predicate=lambda node: self.turn_caption.match(node.name))
        return turns[0].name if turns else ""

    def result(self):
        """The result message, which stands as the board's description while it is shown."""
        description = self.board.description or ""
        return description if any(result.match(description) for result in self.results) else ""

    def wait_for_board(self, sizes=BOARD, what="the typed board"):
        """Waits until the board holds the rows of sizes and the log is empty, as a new game
        begins."""
        self.session.wait_until(lambda: self.sizes() == sizes and not self.lines(), timeout=20,
                                what=what)

    def wait_for_human(self, lines, what):
        """Waits until the log holds the given number of lines and the human is to move."""
        self.session.wait_until(
            lambda: len(self.lines()) == lines and self.turn() == "Your turn Human",
            timeout=30, what=what)

    def wait_for_reply(self, lines, what):
        """After a human move with lines in the log before it: waits for the game's end or the
        computer's reply."""
        self.session.wait_until(
            lambda: (self.result() and len(self.lines()) > lines)
            or (len(self.lines()) == lines + 2 and self.turn() == "Your turn Human"),
            timeout=30, what=what)

    def play_on_hints(self):
        """Takes the hinted move (H, then T) until the game has a result."""
        while not self.result():
            lines = len(self.lines())
            self.session.key("h", "t")
            self.wait_for_reply(lines, f"hinted move {lines // 2 + 1}")


def choose_by_keyboard(session, last_taker_loses, computer_first=False):
    """Play type and pairing with Tab and the arrows, then the board typed into the setup dialog."""
    take = session.wait_for_node(role="push button", name="Take")
    session.wait_until(lambda: "focused" in session.states(take), what="the focus on Take")
    session.key("Tab", "Tab")
    if last_taker_loses:
        session.key("Down")
    session.key("Tab", *(["Down"] if computer_first else ["Down", "Down"]))
    session.key("shift+Tab", "shift+Tab", "shift+Tab")
    session.wait_until(lambda: "focused" in session.states(take), what="the focus back on Take")
    type_board(session, BOARD)


def keyboard_game(session, last_taker_loses):
    label = "last taker loses" if last_taker_loses else "last taker wins"
    choose_by_keyboard(session, last_taker_loses)
    game = Game(session)
    game.wait_for_board(what=f"{label}: the typed board")
    check(game.turn() == "Your turn Human", f"{label}: the human moves first ({game.turn()!r})")
    rounds = 0
    while not game.result():
        rounds += 1
        row, take = winning_move(game.sizes(), last_taker_loses)
        before = len(game.lines())
        session.key(*[str(row + 1)] * take)
        session.key("t")
        game.wait_for_reply(before, f"{label}: round {rounds}")
        line = f"Human takes {take} token{'s' if take > 1 else ''} from row {row + 1}"
        check(game.lines()[before] == line, f"{label}: round {rounds} logged {line!r}")
    check(game.result() == "Human wins!", f"{label}: the result is {game.result()!r}")


def ask_after_tokens(session, game, held):
    """Asks after every token held from an earlier board, as a screen reader may well after it
    heard them go: those still on the board answer with their names, those taken answer nothing,
    and the game prints no warning about them (checked as the session ends)."""
    named = 0
    for token in held:
        try:
            token.getState()
            named += 1 if token_place(token.name) else 0
        except Exception:  # a token taken may be gone from the bus
            pass
    check(named == game.board.childCount,
          f"asked after the tokens of the first board, the {game.board.childCount} still on it "
          f"answer ({named})")


def learning_game(session):
    choose_by_keyboard(session, last_taker_loses=False)
    game = Game(session)
    game.wait_for_board()
    start = game.places()
    held = [game.board.getChildAtIndex(index) for index in range(game.board.childCount)]
    for rounds in (1, 2):
        session.key("h", "t")
        game.wait_for_reply(2 * rounds - 2, f"hinted round {rounds}")
    ask_after_tokens(session, game, held)
    after_first = game.lines()[:2]
    session.key("ctrl+z")
    game.wait_for_human(2, "the first undo")
    session.key("ctrl+z")
    game.wait_for_human(0, "the second undo")
    check(game.places() == start, "after two undos every token stands where it stood")
    check(game.turn() == "Your turn Human", f"after undo the human moves ({game.turn()!r})")
    session.key("ctrl+y")
    game.wait_for_human(2, "the redo")
    check(game.lines() == after_first, f"redo made the first round again ({game.lines()})")
    game.play_on_hints()
    check(game.result() == "Human wins!", f"with hints alone: {game.result()!r}")


def computer_first_game(session):
    """The computer opens from a board it wins: the player, on hints, loses to it."""
    choose_by_keyboard(session, last_taker_loses=False, computer_first=True)
    game = Game(session)
    game.wait_for_human(1, "the computer's opening move")
    check(game.lines()[0].startswith("Computer takes"), f"the computer opens ({game.lines()})")
    game.play_on_hints()
    check(game.result() == "Computer wins again!", f"computer first: {game.result()!r}")


COACH_MOVE = re.compile(r"take (\d+) from row (\d)")


def coach_game(session):
    """Opens the coach with C, then plays the moves it lists, by keyboard, to a win."""
    choose_by_keyboard(session, last_taker_loses=False)
    game = Game(session)
    game.wait_for_board()
    shown = session.listen("object:state-changed:showing")
    session.key("c")
    coach = session.wait_for_node(name="NIM coach", depth=1)

    def lines():
        return [node.name for node in session.find_all(coach, role="label")
                if "showing" in session.states(node)]

    def verdict():
        return next((line for line in lines() if line.startswith("Human can win. ")), "")

    def table_rows():
        """The binary table as a screen reader walks it, row by row, cells apart by a blank."""
        tables = session.find_all(coach, role="table")
        if not tables:
            return []
        table = tables[0].queryTable()
        return [" ".join(table.getAccessibleAt(row, column).name
                         for column in range(table.nColumns))
                for row in range(table.nRows)]

    rounds = 0
    while not game.result():
        rounds += 1
        session.wait_until(verdict, what=f"round {rounds}: the coach's winning moves ({lines()})")
        line = verdict()
        moves = COACH_MOVE.findall(line)
        expected = [f"Row {row + 1} {size} " + " ".join(f"{size:05b}")
                    for row, size in enumerate(game.sizes())]
        check(table_rows()[:5] == expected,
              f"round {rounds}: the coach's table {table_rows()[:5]} is the board's {game.sizes()}")
        if rounds > 1:
            said = shown.notifications()
            short = "Human can win: " + "; ".join(f"take {t} from row {r}" for t, r in moves) + "."
            check(said and said[-1].endswith(short),
                  f"round {rounds}: the announcement ends with {short!r} ({said[-1:]})")
        take, row = (int(n) for n in moves[0])
        before = len(game.lines())
        shown.clear()
        session.key(*[str(row)] * take, "t")
        game.wait_for_reply(before, f"round {rounds}: the move the coach listed")
    check(game.result() == "Human wins!", f"with the coach's moves: {game.result()!r}")
    session.wait_until(lambda: lines() and lines()[0] == "Human wins!",
                       what=f"the coach shows the result ({lines()})")


def review_game(session):
    """With the coach open, a mistake, the game played out, its review read, and the game tried
    again from the mistake by pressing the review's button."""
    choose_by_keyboard(session, last_taker_loses=False)
    game = Game(session)
    game.wait_for_board()
    session.key("c")
    coach = session.wait_for_node(name="NIM coach", depth=1)
    session.key("1", "t")  # takes 1 from row 1, where taking 2 wins
    game.wait_for_reply(0, "the mistake")
    while not game.result():
        before = len(game.lines())
        row = next(row for row, size in enumerate(game.sizes()) if size)
        session.key(str(row + 1), "t")
        game.wait_for_reply(before, f"move {before // 2 + 1}")
    review = session.wait_for_node(root=coach, role="list", name="Review of the game")

    def items():
        return [review.getChildAtIndex(i).name for i in range(review.childCount)]

    session.wait_until(lambda: items(), what="the review's moves")
    check(items()[0] == "1. Human took 1 from row 1, a mistake: taking 2 from row 1 would "
                        "have won.", f"the review judges the first move ({items()[:1]})")
    check(len(items()) == len(game.lines()), f"one review line a move ({items()})")
    labels = [node.name for node in session.find_all(coach, role="label")
              if "showing" in session.states(node)]
    check("First mistake: move 1, by Human." in labels, f"the first mistake is named ({labels})")
    again = session.wait_for_node(root=coach, role="push button", name="Try again from move 1")
    session.do_action(again)
    game.wait_for_board(what="the board before the first mistake")
    check(game.turn() == "Your turn Human", f"the human moves again ({game.turn()!r})")


GAMES = {
    "wins": ("keyboard play, last taker wins", lambda session: keyboard_game(session, False)),
    "loses": ("keyboard play, last taker loses", lambda session: keyboard_game(session, True)),
    "learning": ("hints, undo and redo", learning_game),
    "computer": ("computer first, on hints", computer_first_game),
    "coach": ("the coach's winning moves", coach_game),
    "review": ("the coach's review of a lost game", review_game),
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in GAMES:
        sys.exit(f"usage: keyboard_games_test.py <path-to-nimgame> {'|'.join(GAMES)}")
    run_in_private_bus()
    name, play = GAMES[sys.argv[2]]
    print(f"keyboard games: {name}", flush=True)
    with A11ySession(sys.argv[1], f"keyboard_game_{sys.argv[2]}") as session:
        def detail(error):
            game = Game(session)
            return (f"{name}: {error}; board {game.sizes()}, log {game.lines()}, "
                    f"turn {game.turn()!r}, result {game.result()!r}")

        with checked_session(session, detail):
            play(session)
    finish("keyboard games")


if __name__ == "__main__":
    main()
