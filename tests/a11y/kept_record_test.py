"""The computer strength and the record of games, kept from one run to the next, through AT-SPI.

On a private Xvfb display and D-Bus session (see a11y_session.py), with config and data folders of
its own (XDG_CONFIG_HOME, XDG_DATA_HOME), the real nimgame is played by keys alone and read as a
screen reader reads it:

- Shift+F10 opens the board's context menu, whose submenu "Computer strength" shows Perfect
  checked; its item "Beginner" is chosen. C opens the coach. Between two humans the status bar's
  about line names no level; in "Human vs. Computer" it names Beginner.
- In "Human vs. Computer" on the board 3, 4, 5, the player wins with hints (H, then T).
- The program is quit (Ctrl+Q) and started again: Beginner is still chosen (in the menu; the about
  line, between two humans, names no level), the coach is open again, the described start-up is
  not remembered, and S opens the
  Statistics window, whose table has the game as one played and, since hints were used, assisted,
  in the row "Human vs. Computer, Last token taker wins, Beginner".

Usage: kept_record_test.py <path-to-nimgame>. Exits 0 when every check passes.
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import A11ySession, run_in_private_bus  # noqa: E402
from checks import check, check_game_silent, checked_session, finish  # noqa: E402
from keyboard_games_test import Game, choose_by_keyboard  # noqa: E402

ROW = "Human vs. Computer, Last token taker wins, Beginner"


def about_line(session):
    labels = session.find_all(role="label",
                              predicate=lambda node: node.name.startswith("NIM, made by"))
    return labels[0].name if labels else ""


def checked_item(session, name):
    items = session.find_all(role="radio button", name=name)
    return bool(items) and "checked" in session.states(items[0])


class MenuFocus:
    """The menu items a screen reader is told of as the keys move through a menu, as (name,
    checked): popup menus are not in the application's tree, only in its focus events."""

    def __init__(self, session):
        self.session = session
        self.items = []
        session.registry.registerEventListener(self._record, "object:state-changed:focused")

    def _record(self, event):
        try:
            if event.detail1 and "menu item" in event.source.getRoleName():
                self.items.append((event.source.name.split("\t")[0],
                                   "checked" in self.session.states(event.source)))
        except Exception:  # the item may be gone by now
            pass

    def move_to(self, key, name, tries=10):
        """Presses key until the item named name has the focus; returns the items passed."""
        first = len(self.items)
        for _ in range(tries):
            count = len(self.items)
            self.session.key(key)
            self.session.wait_until(lambda: len(self.items) > count,
                                    what=f"the menu's focus to move on {key}")
            key = "Down"
            if self.items[-1][0] == name:
                return self.items[first:]
        raise TimeoutError(f"no menu item {name!r} reached: {self.items[first:]}")


def strength_levels(session, focus):
    """Opens the board's context menu with Shift+F10 and its submenu "Computer strength" by keys;
    returns the submenu's items as (name, checked), with the focus on Beginner, the last."""
    session.key("shift+F10")
    focus.move_to("Down", "Computer strength")
    return focus.move_to("Right", "Beginner")


def first_run(session, focus):
    session.wait_until(lambda: about_line(session), what="the about line")
    check(not about_line(session).endswith("Beginner"), f"Perfect at first: {about_line(session)!r}")
    levels = strength_levels(session, focus)
    check(levels == [("Perfect", True), ("Strong", False), ("Fair", False), ("Beginner", False)],
          f"the board's menu lists the levels, Perfect checked: {levels}")
    session.key("Return")
    session.key("c")
    session.wait_for_node(name="NIM coach", depth=1)
    check(not about_line(session).endswith("Beginner"),
          f"between two humans the about line names no level: {about_line(session)!r}")
    choose_by_keyboard(session, last_taker_loses=False)
    session.wait_until(lambda: about_line(session).endswith(" · Computer: Beginner"),
                       what="Beginner in the about line against the computer")
    check(True, "the board's menu chose Beginner")
    game = Game(session)
    game.wait_for_board()
    game.play_on_hints()
    check(game.result() == "Human wins!", f"won against Beginner with hints: {game.result()!r}")


def second_run(session, focus):
    session.wait_until(lambda: about_line(session), what="the about line after the restart")
    check(not about_line(session).endswith("Beginner"),
          f"between two humans the about line names no level: {about_line(session)!r}")
    coach = session.wait_for_node(name="NIM coach", depth=1)
    check("showing" in session.states(coach), "the coach, open as the first run ended, is open")
    levels = strength_levels(session, focus)
    check([name for name, checked in levels if checked] == ["Beginner"],
          f"Beginner checked in the board's menu: {levels}")
    session.key("Escape", "Escape")
    check(checked_item(session, "Human 1 vs.  Human 2") and
          checked_item(session, "Last token taker wins"),
          "the first pairing and play type are chosen, as described")
    session.key("s")
    table = session.wait_for_node(role="table", name="Games played")
    cells = session.wait_until(
        lambda: [cell.name for cell in session.find_all(table, role="table cell")
                 if cell.name.startswith(ROW)] or None,
        what="the row of the Beginner game")
    expected = [f"{ROW}: 1 game played", f"{ROW}: won 0 games", f"{ROW}: lost 0 games",
                f"{ROW}: 1 assisted game"]
    check(cells == expected, f"the Statistics window counts the hinted win: {cells}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: kept_record_test.py <path-to-nimgame>")
    run_in_private_bus()
    print("kept record: Beginner and the record of games across a restart", flush=True)
    with tempfile.TemporaryDirectory(prefix="nim-kept-") as home, \
            A11ySession(sys.argv[1], "kept_record",
                        app_env={"XDG_CONFIG_HOME": os.path.join(home, "config"),
                                 "XDG_DATA_HOME": os.path.join(home, "data")}) as session:
        with checked_session(session):
            focus = MenuFocus(session)
            first_run(session, focus)
            session.key("ctrl+q")
            session.restart_app()
            check_game_silent(session, log="app-1")
            second_run(session, focus)
            record = os.path.join(home, "data", "NIM", "statistics.txt")
            check(os.path.exists(record), f"the record is in XDG_DATA_HOME: {record}")
            check(os.path.exists(os.path.join(home, "config", "NIM", "nimgame.conf")),
                  "the settings are in XDG_CONFIG_HOME")
    finish("kept record")


if __name__ == "__main__":
    main()
