"""What a screen reader hears from NIM, seen from a real AT-SPI client.

On a private Xvfb display and D-Bus session (see a11y_session.py) a game of two humans is played
to its end the ways a blind player would, on a board drawn from a fixed seed (typed into the setup
dialog, so a failure replays on the same board): tokens marked through their accessible action
and with the digit keys, Take pressed with Space while it keeps the focus. For every move the game must
show a notification that names the move, the tokens left and the next turn, and at the end the
result instead of a turn; the tokens taken must leave the board as children removed, a new game's
tokens come as children added; the keyboard focus must stay on Take (no move-log line may claim
it); and no process may print at-spi's "invalid signature" warning or Qt's complaints about
objects that are gone. When Orca is installed it runs too, and what its debug log says it spoke
must hold the same messages: it runs headless, its speech to a server that needs no sound device
(see orca_headless.py), and its debug log says what it spoke. Orca runs from before the board is
typed, so the setup grid's cell editor too must be followed by Orca and draw no warning. With Orca
the game is played the way a listening player plays it: after the new board and after each move
the test waits until Orca has said the message before it acts again (see OrcaListener).

Usage: speech_events_test.py <path-to-nimgame>. Exits 0 when every check passes.
"""

import os
import random
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import A11ySession, run_in_private_bus, token_place, type_board  # noqa: E402
from checks import check, checked_session, finish  # noqa: E402

# The board's seed: its last row holds one token, so "1 token left" is said before the last move.
BOARD_SEED = 88

# What no process may print: at-spi rejecting a signal, Qt asked about an object that is gone.
FORBIDDEN_OUTPUT = re.compile(r"invalid signature|Accessible invalid|Could not find accessible")
# Orca reads an event's source after the event arrives; when the same change removed that object
# (a line of the move log that a new game removes, say), Orca finds it dead and Qt reports the late
# question as invalid. The race is the reader's, so with Orca it is set aside; the keyboard games,
# read by a client that asks no such late questions, still fail on it.
LATE_QUESTION = re.compile(r"AtSpiAdaptor: Accessible invalid")


def board_rows(board):
    """The board's accessible children of each row's tokens, by index, keyed by row number."""
    rows = {}
    for index in range(board.childCount):
        place = token_place(board.getChildAtIndex(index).name)
        if place:
            rows.setdefault(place[0], []).append(index)
    return rows


def spoken_notifications(session):
    return [line for line in session.spoken() if line.startswith("notification ")]


class OrcaListener:
    """Checks that Orca speaks each message, the way a player who listens hears them. One
    notification object carries every message, and Orca reads its name when it speaks: when Orca
    runs behind (a slow machine, the setup grid's typing still being read), it passes over a
    notification that the object has replaced meanwhile and speaks only the newest. So the test
    waits until Orca has said a message before it acts again."""

    def __init__(self, session):
        self.session = session
        self.heard = len(spoken_notifications(session))

    def expect(self, text, what):
        """Checks that Orca says text as a notification after the ones heard so far."""
        def new_lines():
            return spoken_notifications(self.session)[self.heard:]

        try:
            self.session.wait_until(
                lambda: any(line.startswith(f"notification {text}") for line in new_lines()),
                timeout=20, what=f"Orca to say {text!r}")
            said = True
        except TimeoutError:
            said = False
        check(said, f"{what}: Orca said {text!r} ({new_lines()})")
        self.heard += len(new_lines())


def wait_for_orca_in_editor(session):
    """Orca ignores the focus of an object that is no child of its parent: it must follow the
    focus into the setup grid's open cell editor."""
    session.wait_until(lambda: ("text", "") in session.orca_focus(), timeout=10,
                       what="Orca to follow the focus into the setup grid's cell editor")


def wait_for_orca_on_ok(session):
    """Orca has read the grid's typing once its focus is on OK. Pressed before, OK would bring the
    new board's message while Orca still holds more than 50 events, and Orca drops a notification
    then (it keeps only what concerns the focus in such a flood): a listening player hears OK
    first."""
    session.wait_until(lambda: session.orca_focus()[-1:] == [("push button", "OK")], timeout=20,
                       what="Orca to follow the focus to OK")


def play(session, counts, with_orca):
    take = session.wait_for_node(role="push button", name="Take")
    session.wait_until(lambda: "focused" in session.states(take), what="the focus on Take")
    orca = None
    if with_orca:
        session.start_orca()
        orca = OrcaListener(session)
        type_board(session, counts, lambda: wait_for_orca_in_editor(session),
                   lambda: wait_for_orca_on_ok(session))
    else:
        type_board(session, counts)
    board = session.wait_for_node(role="panel", name="Board")
    session.wait_until(lambda: sorted(map(len, board_rows(board).values())) == sorted(counts)
                       and "focused" in session.states(take),
                       what=f"the board {counts} and the focus back on Take")
    if orca:
        orca.expect(f"{sum(counts)} tokens on the board. Your turn Human #1", "the new board")
    events = session.listen("object:state-changed", "object:children-changed", "focus:")

    move = 0
    player = 1
    while board.childCount > 0:
        move += 1
        rows = board_rows(board)
        row, children = min(rows.items())
        taken = len(children)
        events.clear()
        if move % 2:
            for index in children:
                session.do_action(board.getChildAtIndex(index), "Press")
        else:
            session.key(*[str(row)] * taken)
        session.wait_until(
            lambda: len([e for e in events.of_type("object:state-changed:checked")
                         if e["detail1"] == 1]) >= taken,
            what=f"{taken} tokens of row {row} marked")
        events.clear()
        left = board.childCount - taken
        session.key("space")
        session.wait_until(events.notifications, what="the move's notification")
        session.pump(0.5)
        said = events.notifications()
        token_word = "token" if taken == 1 else "tokens"
        line = f"Human #{player} takes {taken} {token_word} from row {row}"
        check(len(said) == 1, f"move {move}: one notification ({said})")
        if left > 0:
            player = 3 - player
            expected = (f"{line}. {left} token{'s' if left != 1 else ''} left. "
                        f"Your turn Human #{player}")
        else:
            expected = f"{line}. Human #{player} wins!"
        check(said[-1] == expected, f"move {move}: said {said[-1]!r}, expected {expected!r}")
        if orca:
            orca.expect(expected, f"move {move}")
        removed = events.of_type("object:children-changed:remove")
        check(len(removed) == taken and all(e["name"] == "Board" for e in removed),
              f"move {move}: {taken} children removed from the board ({len(removed)})")
        check(board.childCount == left, f"move {move}: {left} tokens left on the board")
        claimed = [e for e in events.of_type("object:state-changed:focused")
                   if e["detail1"] == 1] + events.of_type("focus:")
        check(not claimed, f"move {move}: nothing claims the focus ({claimed})")
        check("focused" in session.states(take), f"move {move}: Take keeps the focus")

    log = session.wait_for_node(role="list", name="Move log")
    lines = [log.getChildAtIndex(i).name for i in range(log.childCount)]
    check(len(lines) == move, f"the move log holds {move} lines ({lines})")
    focused = [line for i, line in enumerate(lines)
               if "focused" in session.states(log.getChildAtIndex(i))]
    check(not focused, f"no move-log line is focused ({focused})")

    # A new game: its tokens come as children added, the turn and the count are said.
    events.clear()
    session.do_action(session.wait_for_node(role="push button", name="Restore game"), "Press")
    session.wait_until(events.notifications, what="the new game's notification")
    session.pump(0.5)
    added = events.of_type("object:children-changed:add")
    check(board.childCount > 0 and len(added) == board.childCount,
          f"a new game: {board.childCount} children added ({len(added)})")
    expected = f"{board.childCount} tokens on the board. Your turn Human #1"
    check(events.notifications()[-1:] == [expected],
          f"a new game: said {events.notifications()}, expected {expected!r}")
    if orca:
        orca.expect(expected, "a new game")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: speech_events_test.py <path-to-nimgame>")
    run_in_private_bus()
    with_orca = shutil.which("orca") is not None
    print("a11y: " + ("Orca runs too: its speech is checked" if with_orca else
                      "Orca is not installed: the AT-SPI events alone are checked"), flush=True)
    draw = random.Random(BOARD_SEED)
    counts = [draw.randint(1, 9) for _ in range(5)]
    print(f"a11y: the board of seed {BOARD_SEED}: {counts}", flush=True)
    tolerated = LATE_QUESTION if with_orca else None
    with A11ySession(sys.argv[1], "speech_events") as session:
        def no_complaints():
            session.pump(0.5)
            for name, output in session.all_logs().items():
                bad = [line for line in output.splitlines() if FORBIDDEN_OUTPUT.search(line)
                       and not (name == "app" and tolerated and tolerated.search(line))]
                check(not bad, f"no at-spi complaint in the {name} output ({bad[:3]})")

        with checked_session(session, end_checks=no_complaints, tolerated=tolerated):
            play(session, counts, with_orca)
    finish("a11y")


if __name__ == "__main__":
    main()
