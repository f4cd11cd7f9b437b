"""A private desktop for looking at NIM the way a screen reader does.

A11ySession starts, in order: an Xvfb server on a free display, the AT-SPI accessibility bus
(at-spi-bus-launcher, which starts the registry) and the game with Qt's AT-SPI bridge forced on;
start_orca() adds Orca (headless, see orca_headless.py). It then gives access to the game's
accessible tree through pyatspi, records the AT-SPI events a screen reader listens to, types keys
with xdotool, and keeps the output of every process it started so a test can look for warnings.

Its files (logs, Orca's preferences) live in a folder named after the session in the current
folder; the next session of that name removes it. When the session ends, every process it started
is stopped by its process id, in reverse order, and so is any process they started in turn (such
as the registry the accessibility bus starts), found by a mark in its environment. The files are
removed too, unless the test asked to keep them or an exception ends the session: then the
folder is named on standard output.

It needs a D-Bus session bus of its own: run_in_private_bus() re-executes the calling script under
dbus-run-session once, so that nothing here touches the user's desktop. Works as root and with no
display of its own. Debian packages: xvfb, xdotool, dbus, at-spi2-core, python3-pyatspi (and orca
for Orca's log).

Typical use:

    run_in_private_bus()
    with A11ySession(app_path, "my_test") as session:
        events = session.listen("object:state-changed:showing")
        take = session.wait_for_node(role="push button", name="Take")
        session.key("space")
        session.wait_until(lambda: events.spoken())
"""

import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

from nim_texts import ENGLISH, pattern

PRIVATE_BUS_FLAG = "NIM_A11Y_PRIVATE_BUS"
# Every process a session starts inherits this variable, set to the session's folder.
SESSION_MARK = "NIM_A11Y_SESSION"
# How Orca's debug log shows an utterance: SPEECH OUTPUT: 'text' followed by the voice.
_SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\S+\s*)?\{", re.MULTILINE)
# How it shows the object it follows: Changing locusOfFocus from [role | name] to [role | name].
_FOCUS_LINE = re.compile(r"Changing locusOfFocus from .*? to \[(.*?) \| (.*?)\]\. Notify", re.MULTILINE)


class SessionError(RuntimeError):
    """A part of the session did not start or ended early."""


def run_in_private_bus():
    """Re-executes the running script under dbus-run-session unless it already runs in one."""
    if os.environ.get(PRIVATE_BUS_FLAG) == "1":
        return
    runner = shutil.which("dbus-run-session")
    if runner is None:
        sys.exit("a11y: FAILED: dbus-run-session is not installed (apt-get install dbus-daemon)")
    os.environ[PRIVATE_BUS_FLAG] = "1"
    os.execv(runner, [runner, "--", sys.executable, *sys.argv])


def token_place(name, texts=ENGLISH):
    """The (row, token) numbers of a token's accessible name, "Row 2, token 3" (or "Row 2, token 3,
    selected" when marked) in the language of texts, or None for a name that is not a token's."""
    for text in ("Row %1, token %2", "Row %1, token %2, selected"):
        match = pattern(texts.tr("TBoardAccessible", text), r"(\d+)").match(name)
        if match:
            return int(match.group(1)), int(match.group(2))
    return None


def type_board(session, counts, while_editing=None, on_ok=None, texts=ENGLISH):
    """Sets up a board through the setup dialog by keyboard: Ctrl+N, each row's count typed into
    the grid, then OK. The keyboard focus returns to where it was in the main window.
    while_editing, when given, is called while the first row's cell editor is open, its count
    typed; on_ok once the focus has gone to OK, before it is pressed. texts: the language the
    dialog speaks."""
    session.key("ctrl+n")
    session.wait_for_node(role="dialog", name=texts.tr("TSetupDlg", "Make a new NIM board"))
    session.key("Tab")
    for row, count in enumerate(counts):
        session.key(*str(count))
        if row == 0 and while_editing:
            while_editing()
        session.key("Return", "Down")
    session.key("shift+Tab")
    if on_ok:
        on_ok()
    session.key("Return")


def _require(program):
    path = shutil.which(program) or (program if os.access(program, os.X_OK) else None)
    if path is None:
        raise SessionError(f"{program} is not installed")
    return path


class EventLog:
    """The AT-SPI events received since listening began, as plain tuples."""

    def __init__(self):
        self.events = []

    def record(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the source may be gone by now
            role, name = "", ""
        data = event.any_data
        if not isinstance(data, (str, int, float)) or isinstance(data, bool):
            data = None
        self.events.append(
            {"type": event.type, "role": role, "name": name, "detail1": event.detail1, "data": data}
        )

    def of_type(self, prefix):
        return [e for e in self.events if e["type"].startswith(prefix)]

    def notifications(self):
        """The texts of the notifications shown, in order."""
        return [e["name"] for e in self.of_type("object:state-changed:showing")
                if e["role"] == "notification" and e["detail1"] == 1]

    def clear(self):
        self.events.clear()


class A11ySession:
    def __init__(self, app, name, *, app_args=(), app_env=None, screen="1024x768x24"):
        self.app = app
        self.app_args = list(app_args)
        self.app_env = dict(app_env or {})
        self.screen = screen
        self.workdir = os.path.abspath(f"{name}.session")
        shutil.rmtree(self.workdir, ignore_errors=True)  # what a failed run before kept
        os.makedirs(self.workdir)
        self.processes = []  # (name, Popen), in start order
        self.registry = None
        self.app_process = None
        self._stderr_saved = None
        self.keep_files = False  # set to keep the logs in workdir after the session

    # --- start and stop -------------------------------------------------------------------

    def __enter__(self):
        # A test stopped from outside (a timeout) still leaves through __exit__.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        os.environ[SESSION_MARK] = self.workdir
        runtime = os.path.join(self.workdir, "runtime")  # private to the user, as it must be
        os.makedirs(runtime, mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        try:
            self._capture_own_stderr()
            self._start_xvfb()
            self._start_accessibility_bus()
            import pyatspi  # after the bus exists: libatspi connects on import

            self.pyatspi = pyatspi
            self.registry = pyatspi.Registry
            self._start_app()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, exc_type, *exc):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._stop_marked_processes()
        self._restore_own_stderr()
        if self.keep_files or exc_type is not None:
            print("a11y: the session's files are kept in " + self.workdir, flush=True)
        else:
            shutil.rmtree(self.workdir, ignore_errors=True)
        return False

    def _marked_processes(self):
        """The process ids of the processes still running with this session's mark."""
        mark = f"{SESSION_MARK}={self.workdir}".encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if mark in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:  # gone meanwhile, or not ours
                pass
        return found

    def _stop_marked_processes(self):
        """Stops what the started processes left behind: given a moment to end on their own
        once their bus is gone, then asked to end, then killed."""
        for stop in (signal.SIGTERM, signal.SIGKILL, None):
            deadline = time.monotonic() + 2
            while self._marked_processes() and time.monotonic() < deadline:
                time.sleep(0.05)
            for pid in self._marked_processes() if stop else ():
                try:
                    os.kill(pid, stop)
                except ProcessLookupError:
                    pass

    def _log_path(self, name):
        return os.path.join(self.workdir, name + ".log")

    def _spawn(self, name, argv, env=None, **kwargs):
        log = open(self._log_path(name), "wb")
        process = subprocess.Popen(
            argv, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            env=env, **kwargs
        )
        log.close()
        self.processes.append((name, process))
        return process

    def _capture_own_stderr(self):
        # libatspi prints its warnings (such as "invalid signature") on this process's stderr.
        sys.stderr.flush()
        self._stderr_saved = os.dup(2)
        fd = os.open(self._log_path("client"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.dup2(fd, 2)
        os.close(fd)

    def _restore_own_stderr(self):
        if self._stderr_saved is not None:
            os.dup2(self._stderr_saved, 2)
            os.close(self._stderr_saved)
            self._stderr_saved = None

    def _start_xvfb(self):
        # A display number of its own, far from the low ones other X servers started with
        # -displayfd take: a server stopping on the same number could remove this one's socket.
        xvfb = _require("Xvfb")
        for _ in range(10):
            display = random.randrange(200, 900)
            if os.path.exists(f"/tmp/.X{display}-lock"):
                continue
            name = f"xvfb-{display}"
            # -noreset: the probe below is the server's first client, and a server that resets
            # when its last client leaves refuses the game's connection meanwhile.
            process = self._spawn(name, [xvfb, f":{display}", "-screen", "0", self.screen,
                                         "-nolisten", "tcp", "-noreset"])
            os.environ["DISPLAY"] = f":{display}"
            deadline = time.monotonic() + 10
            while process.poll() is None and time.monotonic() < deadline:
                probe = subprocess.run([_require("xdotool"), "getdisplaygeometry"],
                                       capture_output=True)
                if probe.returncode == 0:
                    return
                time.sleep(0.1)
            process.kill()
            process.wait()
        raise SessionError("Xvfb did not start; its last output: " + self.log(name))

    def _start_accessibility_bus(self):
        self._spawn("atspi-bus", [_require("/usr/libexec/at-spi-bus-launcher"),
                                  "--launch-immediately"])
        # Asks whether the launcher holds its name yet: a call to the name itself would have
        # the session bus start a second launcher.
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            reply = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"],
                capture_output=True, text=True,
            )
            if reply.returncode == 0 and "boolean true" in reply.stdout:
                return
            time.sleep(0.1)
        raise SessionError("the accessibility bus did not start: " + self.log("atspi-bus"))

    def start_orca(self):
        """Starts Orca (headless, see orca_headless.py) and waits until it listens."""
        prefs = os.path.join(self.workdir, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        env = dict(os.environ, GTK_A11Y="none", NO_AT_BRIDGE="1")
        self._spawn(
            "orca",
            [sys.executable, os.path.join(os.path.dirname(__file__), "orca_headless.py"),
             prefs, self.orca_log_path()],
            env=env,
        )
        self.wait_until(lambda: "ORCA: Starting ATSPI registry." in self.orca_log(),
                        timeout=30, what="Orca to start")

    def orca_log_path(self):
        return os.path.join(self.workdir, "orca-debug.log")

    def orca_log(self):
        try:
            with open(self.orca_log_path(), errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Orca's speech so far, one utterance a line, from its debug log."""
        return [match.group(1) for match in _SPEECH_LINE.finditer(self.orca_log())]

    def orca_focus(self):
        """The objects Orca's focus went to so far, as (role, name), from its debug log."""
        return [match.groups() for match in _FOCUS_LINE.finditer(self.orca_log())]

    def _start_app(self):
        env = dict(os.environ)
        # The game keeps its settings and record in the session's folder unless told otherwise,
        # never in the user's.
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "QT_QPA_PLATFORM": "xcb",
                    "XDG_CONFIG_HOME": os.path.join(self.workdir, "config"),
                    "XDG_DATA_HOME": os.path.join(self.workdir, "data")})
        # English unless the test chooses a language: the developer's own settings stay out.
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(variable, None)
        env["LANG"] = "C.UTF-8"
        env.update(self.app_env)
        self.app_process = self._spawn("app", [self.app, *self.app_args], env=env)

    def restart_app(self, timeout=20.0):
        """Waits for the game to end (after Ctrl+Q, say) and starts it again, as a user starting
        the program anew; its output so far stays in the app log's file as app-<n>.log."""
        self.app_process.wait(timeout=timeout)
        runs = sum(1 for name, _ in self.processes if name.startswith("app"))
        os.replace(self._log_path("app"), self._log_path(f"app-{runs}"))
        self._start_app()

    # --- logs --------------------------------------------------------------------------------

    def log(self, name):
        """The output of one started process ("app", "atspi-bus", "orca") or "client", this
        process's own standard error."""
        sys.stderr.flush()
        try:
            with open(self._log_path(name), errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def all_logs(self):
        return {name: self.log(name) for name in ("app", "atspi-bus", "client", "orca")}

    # --- the accessible tree -------------------------------------------------------------------

    def pump(self, seconds=0.0):
        """Lets pending AT-SPI events arrive for the given time."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def require_app_running(self):
        """Raises SessionError, with what the game printed (a sanitizer's report, say), once the
        game has ended: a wait for it would otherwise last until the test's time is up."""
        process = self.app_process
        if process is not None and process.poll() is not None:
            raise SessionError(f"the game ended early (exit code {process.returncode}): "
                               + self.log("app"))

    def wait_until(self, predicate, timeout=10.0, what="a condition"):
        deadline = time.monotonic() + timeout
        while True:
            if self.registry is not None:
                self.pump()
            try:
                result = predicate()
            except SessionError:
                raise
            except Exception:
                result = None
            if result:
                return result
            self.require_app_running()
            if time.monotonic() >= deadline:
                raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
            time.sleep(0.05)

    def application(self, timeout=20.0):
        """The game's accessible application object."""
        pid = self.app_process.pid

        def find():
            self.require_app_running()
            desktop = self.registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        return self.wait_until(find, timeout, "the game on the accessibility bus")

    def find_all(self, root=None, *, role=None, name=None, predicate=None, depth=20):
        """Every node under root (the application by default) with the given role and name."""
        root = root or self.application()
        found = []

        def visit(node, level):
            if node is None:
                return
            if ((role is None or node.getRoleName() == role)
                    and (name is None or node.name == name)
                    and (predicate is None or predicate(node))):
                found.append(node)
            if level < depth:
                for index in range(node.childCount):
                    visit(node.getChildAtIndex(index), level + 1)

        visit(root, 0)
        return found

    def wait_for_node(self, timeout=20.0, **criteria):
        return self.wait_until(lambda: (self.find_all(**criteria) or [None])[0], timeout,
                               f"a node with {criteria}")

    def states(self, node):
        return {self.pyatspi.stateToString(s) for s in node.getState().getStates()}

    def do_action(self, node, action="Press"):
        actions = node.queryAction()
        for index in range(actions.nActions):
            if actions.getName(index).lower() == action.lower():
                return actions.doAction(index)
        raise ValueError(f"{node.name} has no action {action}")

    def listen(self, *event_types):
        """Starts recording the given AT-SPI event types; returns the EventLog."""
        events = EventLog()
        self.registry.registerEventListener(events.record, *event_types)
        self.pump(0.3)
        return events

    # --- the keyboard ---------------------------------------------------------------------------

    def key(self, *keys, delay_ms=50):
        """Types the keys (xdotool names such as "space", "Tab", "3", "ctrl+z") on the focused
        window."""
        subprocess.run([_require("xdotool"), "key", "--delay", str(delay_ms), *keys], check=True)
