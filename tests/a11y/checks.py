"""The checks of a test script: each prints ok or FAILED as it goes; finish() ends the script with
exit code 1 when any failed. check_game_silent() is the check every session ends with: the game
printed nothing, so any warning of Qt's fails the test."""

import sys

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        failures.append(what)


def check_equal(actual, expected, what):
    """Checks that what reads expected; a failure shows both."""
    check(actual == expected,
          f"{what}: {actual!r}" + ("" if actual == expected else f", expected {expected!r}"))


def check_game_silent(session, tolerated=None):
    """tolerated: a pattern of lines that are set aside (and shown) rather than failed."""
    lines = session.log("app").strip().splitlines()
    if tolerated is not None:
        set_aside = [line for line in lines if tolerated.search(line)]
        if set_aside:
            print(f"note: {len(set_aside)} tolerated lines of the game: {set_aside[:2]}", flush=True)
        lines = [line for line in lines if not tolerated.search(line)]
    check(not lines, f"the game printed nothing on its standard output and error ({lines[:5]})")


def finish(prefix):
    if failures:
        print(f"{prefix}: FAILED: {len(failures)} checks", flush=True)
        sys.exit(1)
    print(f"{prefix}: all checks passed", flush=True)
