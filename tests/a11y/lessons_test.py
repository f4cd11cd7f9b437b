"""Lesson 2 through AT-SPI, as a screen reader's user takes it.

On a private Xvfb display and D-Bus session (see a11y_session.py), with config and data folders of
its own, the real nimgame is opened to its lessons with the key P and read as a screen reader reads
it:

- The window "NIM lessons" holds the list "Lessons", one item a lesson, "2. Two rows" second.
- The item's Toggle action selects lesson 2, whose heading reads "Lesson 2: Two rows"; the Press
  action of "Start lesson" starts its game: the board 5, 3, 0, 0, 0, "Human vs. Computer" checked,
  the about line ending " · Lesson 2", and the lesson heard first as the game starts.
- The player wins by keys alone (row keys, then T), each move a winning move of the test's own game
  tree search.
- The result is heard with "Lesson 2 done."; the list item reads "2. Two rows, done" and the
  window's line "Lesson 2 done.".

Usage: lessons_test.py <path-to-nimgame>. Exits 0 when every check passes.
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import A11ySession, run_in_private_bus  # noqa: E402
from checks import check, check_equal, checked_session, finish  # noqa: E402
from keyboard_games_test import Game, winning_move  # noqa: E402

BOARD = (5, 3, 0, 0, 0)


def lesson_two(session):
    take = session.wait_for_node(role="push button", name="Take")
    session.wait_until(lambda: "focused" in session.states(take), what="the focus on Take")
    shown = session.listen("object:state-changed:showing")
    session.key("p")
    window = session.wait_for_node(name="NIM lessons", depth=1)
    lessons = session.wait_for_node(root=window, role="list", name="Lessons")
    items = [lessons.getChildAtIndex(i).name for i in range(lessons.childCount)]
    check(len(items) >= 12 and items[:3] == ["1. One row", "2. Two rows", "3. Three rows"],
          f"the list names the lessons in order: {items[:3]}, {len(items)} in all")

    session.do_action(lessons.getChildAtIndex(1), "Toggle")
    session.wait_until(lambda: session.find_all(window, role="label", name="Lesson 2: Two rows"),
                       what="the heading of lesson 2")
    check(True, "the list's Toggle selected lesson 2")
    shown.clear()
    session.do_action(session.wait_for_node(root=window, role="push button", name="Start lesson"))
    game = Game(session)
    game.wait_for_board(BOARD, "the board of lesson 2")
    pairing = session.find_all(role="radio button", name="Human vs. Computer")
    check(bool(pairing) and "checked" in session.states(pairing[0]),
          "Start lesson chose Human vs. Computer")
    about = session.wait_until(
        lambda: session.find_all(role="label", predicate=lambda n: n.name.endswith(" · Lesson 2")),
        what="the lesson in the about line")
    check(about[0].name.startswith("NIM, made by"), f"the about line names it: {about[0].name!r}")
    session.wait_until(shown.notifications, what="the lesson's start heard")
    check_equal(shown.notifications()[0],
                "Lesson 2: Two rows. 8 tokens on the board. Your turn Human",
                "what is heard as the lesson's game starts")

    rounds = 0
    while not game.result():
        rounds += 1
        row, count = winning_move(game.sizes(), False)
        before = len(game.lines())
        shown.clear()
        session.key(*[str(row + 1)] * count, "t")
        game.wait_for_reply(before, f"round {rounds}: take {count} from row {row + 1}")
    check_equal(game.result(), "Human wins!", "the result")
    session.wait_until(lambda: any(n.endswith("Lesson 2 done.") for n in shown.notifications()),
                       what=f"the lesson heard done ({shown.notifications()})")
    check(any(n.endswith("Human wins! Lesson 2 done.") for n in shown.notifications()),
          f"the result is heard with the lesson done: {shown.notifications()[-1:]}")
    session.wait_until(lambda: lessons.getChildAtIndex(1).name == "2. Two rows, done",
                       what="the list item done")
    check(True, "the list reads '2. Two rows, done'")
    check(bool(session.find_all(window, role="label", name="Lesson 2 done.")),
          "the window's line reads 'Lesson 2 done.'")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: lessons_test.py <path-to-nimgame>")
    run_in_private_bus()
    print("lessons: lesson 2 opened with P, started and won through AT-SPI", flush=True)
    with tempfile.TemporaryDirectory(prefix="nim-lessons-") as home, \
            A11ySession(sys.argv[1], "lessons",
                        app_env={"XDG_CONFIG_HOME": os.path.join(home, "config"),
                                 "XDG_DATA_HOME": os.path.join(home, "data")}) as session:
        def detail(error):
            game = Game(session)
            return f"{error}; board {game.sizes()}, log {game.lines()}, result {game.result()!r}"

        with checked_session(session, detail):
            lesson_two(session)
    finish("lessons")


if __name__ == "__main__":
    main()
