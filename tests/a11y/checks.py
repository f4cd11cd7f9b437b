"""The checks of a test script: each prints ok or FAILED as it goes; finish() ends the script with
exit code 1 when any failed."""

import sys

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        failures.append(what)


def finish(prefix):
    if failures:
        print(f"{prefix}: FAILED: {len(failures)} checks", flush=True)
        sys.exit(1)
    print(f"{prefix}: all checks passed", flush=True)
