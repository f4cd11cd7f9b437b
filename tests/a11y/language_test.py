"""NIM in the player's language, read through AT-SPI as a screen reader reads it.

On a private Xvfb display and D-Bus session (see a11y_session.py) the real nimgame starts under
LANG=C.UTF-8 (as in every session) with LANGUAGE set to the language under test, or unset for "C". The texts expected are
those of the language's translation source, or for "C" the described English (nim_texts.py):

- the Take and New Game buttons and the items of the two radio groups carry them;
- on the board 3, 4, 5 typed into the setup dialog, two humans play by keys, taking 1, 2, 4 and 5
  tokens, so the log shows the singular and the plural forms: each turn caption and each log line
  reads in the language, with the plural form the language's rule picks for the count;
- the result on the board names the second human, who took the last token.

Usage: language_test.py <path-to-nimgame> <language>|C. Exits 0 when every check passes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_session import A11ySession, run_in_private_bus, type_board  # noqa: E402
from checks import check, check_equal, checked_session, finish  # noqa: E402
from keyboard_games_test import Game  # noqa: E402
from nim_texts import ENGLISH, Texts, fill, ts_path  # noqa: E402

BOARD = (3, 4, 5, 0, 0)
MOVES = ((1, 1), (1, 2), (2, 4), (3, 5))  # (row, tokens), the humans in turn
RADIO_ITEMS = ("Human 1 vs.  Human 2", "Computer vs. Human", "Human vs. Computer",
               "Last token taker wins", "Last token taker loses")


def play(session, texts):
    def tr(source, n=None):
        return texts.tr("TGameTexts", source, n)

    take = session.wait_for_node(role="push button", name=tr("Take"))
    session.wait_until(lambda: "focused" in session.states(take), what="the focus on Take")
    check(session.find_all(role="push button", name=tr("New Game")),
          f"a button is named {tr('New Game')!r}")
    radios = {node.name for node in session.find_all(role="radio button")}
    items = [tr(item) for item in RADIO_ITEMS]
    check(radios.issuperset(items), f"the radio items read {items} (found: {sorted(radios)})")

    type_board(session, BOARD, texts=texts)
    game = Game(session, texts)
    game.wait_for_board(BOARD)
    humans = (tr("Human #1"), tr("Human #2"))
    for number, (row, tokens) in enumerate(MOVES):
        player = humans[number % 2]
        caption = fill(tr("Your turn %1"), player)
        check_equal(game.turn(), caption, f"move {number + 1}: the turn box")
        session.key(*[str(row)] * tokens, "t")
        session.wait_until(lambda: len(game.lines()) == number + 1, what=f"move {number + 1}")
        line = fill(tr("%1 takes %n token(s) from row %2", tokens), player, row)
        check_equal(game.lines()[number], line, f"move {number + 1}: the log line")
    session.wait_until(game.result, what="the result")
    check_equal(game.result(), fill(tr("%1 wins!"), humans[1]), "the result on the board")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: language_test.py <path-to-nimgame> <language>|C")
    language = sys.argv[2]
    if language != "C" and not os.path.exists(ts_path(language)):
        check(False, f"NIM speaks {language}: {ts_path(language)} is missing")
        finish("language")
    run_in_private_bus()
    texts = ENGLISH if language == "C" else Texts(language)
    print(f"language: {language}", flush=True)
    app_env = {} if language == "C" else {"LANGUAGE": language}
    with A11ySession(sys.argv[1], f"language_{language}", app_env=app_env) as session:
        def detail(error):
            buttons = [node.name for node in session.find_all(role="push button")]
            return f"{language}: {error}; the buttons read {buttons}"

        with checked_session(session, detail):
            play(session, texts)
    finish("language")


if __name__ == "__main__":
    main()
