// window_check: drives the real nimgame binary on the X display named by DISPLAY and checks what a
// player first sees. It starts the game, finds its mapped top-level window titled "NIM", checks
// the client area is 640 x 446, waits for the board to show blue tokens, then closes the window
// the way the title bar's close box does (WM_DELETE_WINDOW) and expects the game to exit with
// status 0. Every new game draws random row counts, so a board that stays empty (all five rows
// zero) starts the game again, a few times at most. It links Xlib only: it sees the game from the
// outside, as the user's desktop would. Prints a line per step and exits 0 when all checks pass.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kTitle = "NIM";
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 446;
constexpr auto kWindowTimeout = 20s;
constexpr auto kBoardTimeout = 10s;
constexpr auto kExitTimeout = 10s;
constexpr auto kPollInterval = 100ms;
// One token is a disc some 30 px or more across; this is a little under one token's fill.
constexpr long kMinBluePixels = 500;
constexpr int kMaxStarts = 3;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;
using ImagePtr = std::unique_ptr<XImage, ImageDestroyer>;
template <typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

void Say(const std::string& line) {
    std::printf("window_check: %s\n", line.c_str());
    std::fflush(stdout);
}

void Fail(const std::string& line) {
    std::printf("window_check: FAILED: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string Hex(unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

std::string DescribeStatus(int status) {
    if (WIFEXITED(status)) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
               ")";
    }
    return "wait status " + std::to_string(status);
}

// The game as a child process. Whatever happens to the check, the destructor leaves no game
// running and no zombie behind.
class GameProcess {
  public:
    explicit GameProcess(const char* path) {
        pid_ = fork();
        if (pid_ == 0) {
            // Qt must pick its X11 platform on our display, not offscreen or a Wayland session.
            unsetenv("QT_QPA_PLATFORM");
            unsetenv("WAYLAND_DISPLAY");
            execl(path, path, static_cast<char*>(nullptr));
            std::fprintf(stderr, "window_check: cannot run %s: %s\n", path, std::strerror(errno));
            _exit(127);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (Running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // The wait status once the process has ended; nothing while it runs.
    std::optional<int> Poll() {
        if (status_ || pid_ <= 0) {
            return status_;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        }
        return status_;
    }

    std::optional<int> WaitUntil(Clock::time_point deadline) {
        while (!Poll() && Clock::now() < deadline) {
            std::this_thread::sleep_for(kPollInterval);
        }
        return Poll();
    }

  private:
    bool Running() { return pid_ > 0 && !Poll(); }

    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A window may vanish between listing and asking about it; such requests fail and their return
// values say so, so X errors are not fatal here.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

class X11Session {
  public:
    explicit X11Session(DisplayPtr display) : display_(std::move(display)) {
        Display* d = display_.get();
        utf8String_ = XInternAtom(d, "UTF8_STRING", False);
        netWmName_ = XInternAtom(d, "_NET_WM_NAME", False);
        netWmPid_ = XInternAtom(d, "_NET_WM_PID", False);
        wmProtocols_ = XInternAtom(d, "WM_PROTOCOLS", False);
        wmDeleteWindow_ = XInternAtom(d, "WM_DELETE_WINDOW", False);
    }

    Display* display() const { return display_.get(); }

    std::string Name(Window window) const {
        if (auto name = Utf8Property(window, netWmName_)) {
            return *name;
        }
        XTextProperty text{};
        std::string name;
        if (XGetWMName(display(), window, &text) != 0 && text.value != nullptr) {
            XPtr<unsigned char> value(text.value);
            name.assign(reinterpret_cast<const char*>(text.value), text.nitems);
        }
        return name;
    }

    std::optional<long> WmPid(Window window) const {
        const std::optional<TProperty> pid = Property(window, netWmPid_, XA_CARDINAL, 32, 1);
        if (!pid || pid->Count != 1) {
            return std::nullopt;
        }
        return *reinterpret_cast<const long*>(pid->Data.get());
    }

    // Every window under the root, depth first; with no window manager running the game's
    // top-level window is a direct child of the root.
    std::vector<Window> AllWindows() const {
        std::vector<Window> found;
        Collect(DefaultRootWindow(display()), found);
        return found;
    }

    std::optional<Window> FindGameWindow(pid_t pid) const {
        for (Window window : AllWindows()) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display(), window, &attributes) == 0 ||
                attributes.map_state != IsViewable || Name(window) != kTitle) {
                continue;
            }
            const std::optional<long> owner = WmPid(window);
            if (!owner || *owner == pid) {
                return window;
            }
        }
        return std::nullopt;
    }

    bool SupportsDeleteWindow(Window window) const {
        Atom* raw = nullptr;
        int count = 0;
        if (XGetWMProtocols(display(), window, &raw, &count) == 0) {
            return false;
        }
        XPtr<Atom> protocols(raw);
        for (int i = 0; i < count; ++i) {
            if (raw[i] == wmDeleteWindow_) {
                return true;
            }
        }
        return false;
    }

    bool SendDeleteWindow(Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = wmProtocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(wmDeleteWindow_);
        event.xclient.data.l[1] = CurrentTime;
        const Status sent = XSendEvent(display(), window, False, NoEventMask, &event);
        XFlush(display());
        return sent != 0;
    }

  private:
    struct TProperty {
        XPtr<unsigned char> Data;
        unsigned long Count = 0;
    };

    // A window property of the given type and format, at most length units long.
    std::optional<TProperty> Property(Window window, Atom property, Atom wantedType,
                                      int wantedFormat, long length) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* raw = nullptr;
        if (XGetWindowProperty(display(), window, property, 0, length, False, wantedType, &type,
                               &format, &count, &remaining, &raw) != Success) {
            return std::nullopt;
        }
        TProperty result{XPtr<unsigned char>(raw), count};
        if (type != wantedType || format != wantedFormat || raw == nullptr) {
            return std::nullopt;
        }
        return result;
    }

    std::optional<std::string> Utf8Property(Window window, Atom property) const {
        const std::optional<TProperty> text = Property(window, property, utf8String_, 8, 1024);
        if (!text) {
            return std::nullopt;
        }
        return std::string(reinterpret_cast<const char*>(text->Data.get()), text->Count);
    }

    void Collect(Window parent, std::vector<Window>& found) const {
        Window root = None, parentOfParent = None;
        Window* raw = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display(), parent, &root, &parentOfParent, &raw, &count) == 0) {
            return;
        }
        XPtr<Window> children(raw);
        for (unsigned int i = 0; i < count; ++i) {
            found.push_back(raw[i]);
            Collect(raw[i], found);
        }
    }

    DisplayPtr display_;
    Atom utf8String_ = None;
    Atom netWmName_ = None;
    Atom netWmPid_ = None;
    Atom wmProtocols_ = None;
    Atom wmDeleteWindow_ = None;
};

// Pixels of pure blue (0, 0, 255) in the window's current contents, or nothing if the window
// could not be read or its visual is not true colour.
std::optional<long> CountBluePixels(const X11Session& x, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x.display(), window, &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.visual == nullptr ||
        attributes.visual->c_class != TrueColor) {
        return std::nullopt;
    }
    ImagePtr image(XGetImage(x.display(), window, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
    if (!image) {
        return std::nullopt;
    }
    const unsigned long red = attributes.visual->red_mask;
    const unsigned long green = attributes.visual->green_mask;
    const unsigned long blue = attributes.visual->blue_mask;
    long count = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            if ((pixel & (red | green)) == 0 && (pixel & blue) == blue) {
                ++count;
            }
        }
    }
    return count;
}

enum class Outcome { Passed, Failed, EmptyBoard };

Outcome CheckOneRun(const X11Session& x, const char* gamePath) {
    GameProcess game(gamePath);
    if (!game.Started()) {
        Fail(std::string("cannot fork: ") + std::strerror(errno));
        return Outcome::Failed;
    }
    Say("started " + std::string(gamePath) + " (pid " + std::to_string(game.Pid()) + ")");

    std::optional<Window> window;
    const auto windowDeadline = Clock::now() + kWindowTimeout;
    while (!(window = x.FindGameWindow(game.Pid()))) {
        if (const auto status = game.Poll()) {
            Fail("the game ended before showing its window: " + DescribeStatus(*status));
            return Outcome::Failed;
        }
        if (Clock::now() >= windowDeadline) {
            Fail("no mapped window named \"" + std::string(kTitle) + "\" appeared within 20 s");
            return Outcome::Failed;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    Say("found mapped window " + Hex(*window) + " named \"" + kTitle + "\"");

    XWindowAttributes attributes{};
    if (XGetWindowAttributes(x.display(), *window, &attributes) == 0) {
        Fail("the window vanished before its size could be read");
        return Outcome::Failed;
    }
    const std::string size =
        std::to_string(attributes.width) + " x " + std::to_string(attributes.height);
    if (attributes.width != kClientWidth || attributes.height != kClientHeight) {
        Fail("window size is " + size + ", expected " + std::to_string(kClientWidth) + " x " +
             std::to_string(kClientHeight));
        return Outcome::Failed;
    }
    Say("window size is " + size);

    std::optional<long> blue;
    const auto boardDeadline = Clock::now() + kBoardTimeout;
    for (;;) {
        blue = CountBluePixels(x, *window);
        if ((blue && *blue >= kMinBluePixels) || Clock::now() >= boardDeadline) {
            break;
        }
        if (const auto status = game.Poll()) {
            Fail("the game ended while its board was awaited: " + DescribeStatus(*status));
            return Outcome::Failed;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!blue) {
        Fail("could not read the window's image (is the visual true colour?)");
        return Outcome::Failed;
    }
    const bool emptyBoard = *blue == 0;
    if (!emptyBoard && *blue < kMinBluePixels) {
        Fail("the board shows only " + std::to_string(*blue) + " blue pixels, less than a token");
        return Outcome::Failed;
    }
    Say(emptyBoard ? "the board shows no blue tokens; it may have drawn five empty rows"
                   : "the board shows " + std::to_string(*blue) + " blue token pixels");

    if (!x.SupportsDeleteWindow(*window)) {
        Fail("the window does not list WM_DELETE_WINDOW in WM_PROTOCOLS");
        return Outcome::Failed;
    }
    if (!x.SendDeleteWindow(*window)) {
        Fail("XSendEvent of WM_DELETE_WINDOW failed");
        return Outcome::Failed;
    }
    Say("sent WM_DELETE_WINDOW");

    const std::optional<int> status = game.WaitUntil(Clock::now() + kExitTimeout);
    if (!status) {
        Fail("the game was still running 10 s after its window was closed; killing it");
        return Outcome::Failed;
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        Fail("the game ended with " + DescribeStatus(*status) + " after its window was closed");
        return Outcome::Failed;
    }
    Say("the game exited with status 0");
    return emptyBoard ? Outcome::EmptyBoard : Outcome::Passed;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path-to-nimgame>\n", argv[0]);
        return 1;
    }
    const char* displayName = std::getenv("DISPLAY");
    if (displayName == nullptr || *displayName == '\0') {
        Fail("DISPLAY is not set");
        return 1;
    }
    DisplayPtr display(XOpenDisplay(displayName));
    if (!display) {
        Fail(std::string("cannot open display ") + displayName);
        return 1;
    }
    fcntl(ConnectionNumber(display.get()), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(IgnoreXError);
    Say(std::string("opened display ") + displayName);
    const X11Session x(std::move(display));

    for (int start = 1; start <= kMaxStarts; ++start) {
        switch (CheckOneRun(x, argv[1])) {
            case Outcome::Passed:
                Say("passed");
                return 0;
            case Outcome::Failed:
                return 1;
            case Outcome::EmptyBoard:
                if (start < kMaxStarts) {
                    Say("starting the game again for a new board");
                }
                break;
        }
    }
    Fail("the board showed no blue tokens in " + std::to_string(kMaxStarts) + " runs");
    return 1;
}
