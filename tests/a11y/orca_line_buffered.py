"""Starts Orca with its debug log written line by line.

Orca buffers its --debug-file, so a test reading the log while Orca runs sees nothing of the last
seconds. This wrapper flushes the log after every line Orca writes, then runs /usr/bin/orca with
the same arguments. Usage: python3 orca_line_buffered.py [orca's arguments]
"""

import runpy
import sys

import orca.debug as debug

_println = debug.println


def _println_flushed(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = _println_flushed
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
