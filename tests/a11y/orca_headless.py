"""Runs Orca for the tests: headless, on the display and D-Bus session it is started in, with its
speech handed to a server that needs no sound device, and its debug log written line by line.

Orca's usual speech server, speech-dispatcher, blocks on a machine without a sound device, and
Orca then stops handling events after its first utterance. Here the speech server takes the text
and makes no sound; what Orca says is read from its debug log, where Orca writes every utterance
("SPEECH OUTPUT: '...'") before handing it to the server. Orca buffers that log, so a test reading
it while Orca runs would miss the last seconds: it is flushed after every line. Orca's refusal to
start beside another Orca of the same user is left out, since this one reaches only the private
accessibility bus of its session. Braille and sounds are off, and Orca listens to no keys: the
tests type no Orca command, and Qt waits only 100 ms for a key listener's answer before it prints
a warning, which a busy machine would turn into a failed test.

Usage: python3 orca_headless.py <preferences-folder> <debug-log>
"""

import sys
import types

from orca import debug, event_manager, speechserver


class SilentSpeechServer(speechserver.SpeechServer):
    """A speech server that accepts every utterance and says nothing."""

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SILENT_SERVER]

    @staticmethod
    def getSpeechServer(info=None):
        return SILENT_SERVER

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []


SILENT_SERVER = SilentSpeechServer()


def install_silent_speech():
    """Orca imports its speech server's factory module by name: this one is found in
    sys.modules."""
    factory = types.ModuleType("nim_silent_speech")
    factory.SpeechServer = SilentSpeechServer
    sys.modules[factory.__name__] = factory
    return factory.__name__


def ignore_keys():
    manager = event_manager.EventManager
    manager.activateNewKeyHandling = manager.activateLegacyKeyHandling = lambda self: None


def log_line_by_line(path):
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(path, "w")
    println = debug.println

    def println_flushed(*args, **kwargs):
        println(*args, **kwargs)
        debug.debugFile.flush()

    debug.println = println_flushed


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: orca_headless.py <preferences-folder> <debug-log>")
    prefs, log = sys.argv[1:]
    log_line_by_line(log)
    factory = install_silent_speech()
    ignore_keys()
    from orca import orca  # after the log is set up: Orca logs from its first import

    orca.getSettingsManager().activate(prefs, {
        "speechServerFactory": factory,
        "speechFactoryModules": [factory],
        "enableBraille": False,
        "enableSound": False,
    })
    sys.exit(orca.main())


if __name__ == "__main__":
    main()
