"""The checks of a test script: each prints ok or FAILED as it goes; finish() ends the script with
exit code 1 when any failed. check_game_silent() is the check every session ends with: the game
printed nothing, so any warning of Qt's fails the test."""

import sys

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        failures.append(what)


def check_game_silent(session):
    output = session.log("app").strip()
    check(not output, f"the game printed nothing on its standard output and error "
                      f"({output.splitlines()[:5]})")


def finish(prefix):
    if failures:
        print(f"{prefix}: FAILED: {len(failures)} checks", flush=True)
        sys.exit(1)
    print(f"{prefix}: all checks passed", flush=True)
