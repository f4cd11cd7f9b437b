"""The checks of a test script: each prints ok or FAILED as it goes; finish() ends the script with
exit code 1 when any failed. check_game_silent() is the check every session ends with: the game
printed nothing, so any warning of Qt's fails the test. checked_session() wraps a session's
checks: a wait that timed out fails, the game must be silent, and the files stay on failure."""

import contextlib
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


def check_game_silent(session, tolerated=None, log="app"):
    """tolerated: a pattern of lines that are set aside (and shown) rather than failed. log: the
    run of the game whose output is read, "app" for the one running, "app-1" for the first one
    when it was restarted."""
    lines = session.log(log).strip().splitlines()
    if tolerated is not None:
        set_aside = [line for line in lines if tolerated.search(line)]
        if set_aside:
            print(f"note: {len(set_aside)} tolerated lines of the game: {set_aside[:2]}", flush=True)
        lines = [line for line in lines if not tolerated.search(line)]
    check(not lines,
          f"the game printed nothing on its standard output and error in {log} ({lines[:5]})")


@contextlib.contextmanager
def checked_session(session, detail=str, end_checks=None, tolerated=None):
    """Runs the checks in the with block on session. A wait that timed out ends the block as a
    failed check, detail(error) telling what was seen; in any case end_checks() (when given) and
    check_game_silent(session, tolerated) follow, and the session keeps its files when any check
    failed."""
    try:
        yield
    except TimeoutError as error:
        check(False, detail(error))
    finally:
        if end_checks is not None:
            end_checks()
        check_game_silent(session, tolerated)
        session.keep_files = bool(failures)


def finish(prefix):
    if failures:
        print(f"{prefix}: FAILED: {len(failures)} checks", flush=True)
        sys.exit(1)
    print(f"{prefix}: all checks passed", flush=True)
