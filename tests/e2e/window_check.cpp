// window_check: starts the game on the X display named by DISPLAY and checks what a player first
// sees, from the outside through Xlib only, as a desktop would: a mapped top-level window titled
// "NIM" of the game's process appears, 640 x 446, its board shows blue tokens, and closing it the
// way a window manager's close box does (a WM_DELETE_WINDOW message) ends the game with status 0,
// and the game printed nothing on its standard output or error all the while (a warning of Qt's
// fails the check).
// Usage: window_check <program> [arguments...]; the program is looked up on PATH. Prints a line per
// step; exits 0 when every check passes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 640;
constexpr int kHeight = 446;
constexpr long kMinBluePixels = 500;  // a little under one token's fill

int Fail(const std::string& why) {
    std::printf("window_check: FAILED: %s\n", why.c_str());
    return 1;
}

void Say(const std::string& line) {
    std::printf("window_check: %s\n", line.c_str());
    std::fflush(stdout);
}

// The game as a child process, its standard output and error caught in a pipe; the destructor
// leaves no game running and no zombie behind.
class Game {
  public:
    explicit Game(char** argv) {
        int ends[2] = {-1, -1};
        if (pipe(ends) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        pid_ = fork();
        if (pid_ == 0) {
            unsetenv("QT_QPA_PLATFORM");  // Qt must pick X11 on our display
            unsetenv("WAYLAND_DISPLAY");
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            close(ends[0]);
            close(ends[1]);
            execvp(argv[0], argv);
            std::perror(argv[0]);
            _exit(127);
        }
        close(ends[1]);
        output_ = ends[0];
        fcntl(output_, F_SETFL, O_NONBLOCK);
    }
    ~Game() {
        if (pid_ > 0 && !Ended()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }
    pid_t Pid() const { return pid_; }
    bool Ended() {
        ReadOutput();
        int status = 0;
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = status;
        return status_.has_value();
    }
    // What the game printed so far.
    const std::string& Output() {
        ReadOutput();
        return printed_;
    }
    std::string HowItEnded() const {
        if (WIFEXITED(*status_))
            return "exit status " + std::to_string(WEXITSTATUS(*status_));
        return "signal " + std::to_string(WTERMSIG(*status_));
    }
    bool ExitedWithZero() const { return WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0; }

  private:
    // Empties the pipe as the game fills it, so the game never waits on a full one.
    void ReadOutput() {
        char buffer[4096];
        for (ssize_t got; (got = read(output_, buffer, sizeof buffer)) > 0;)
            printed_.append(buffer, static_cast<std::size_t>(got));
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string printed_;
    std::optional<int> status_;
};

// Calls `done` every 100 ms until it is true or the time is up; says whether it became true.
template <typename Done>
bool WaitFor(std::chrono::seconds limit, Done done) {
    for (const auto end = Clock::now() + limit; !done(); std::this_thread::sleep_for(100ms))
        if (Clock::now() >= end)
            return false;
    return true;
}

std::optional<long> WindowPid(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* data = nullptr;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &rest, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    return count == 1 && format == 32 ? std::optional(*reinterpret_cast<long*>(data))
                                      : std::nullopt;
}

// The game's mapped top-level window titled "NIM"; with no window manager it is a child of the
// root.
std::optional<Window> FindWindow(Display* display, pid_t pid) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return std::nullopt;
    const std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        char* name = nullptr;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable || XFetchName(display, children[i], &name) == 0)
            continue;
        const bool titled = std::string(name) == "NIM";
        XFree(name);
        if (titled && WindowPid(display, children[i]) == pid)
            return children[i];
    }
    return std::nullopt;
}

// Pixels of pure blue (0, 0, 255), the colour of an unmarked token, in the window's contents.
long BluePixels(Display* display, Window window, const XWindowAttributes& attributes) {
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap),
        destroy);
    if (!image)
        return 0;
    const Visual& visual = *attributes.visual;
    long count = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            count += (pixel & (visual.red_mask | visual.green_mask)) == 0 &&
                     (pixel & visual.blue_mask) == visual.blue_mask;
        }
    return count;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return Fail("cannot open the display named by DISPLAY");
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows may vanish while asked

    Game game(argv + 1);
    // A failure shows what the game printed, if anything.
    const auto failWith = [&game](const std::string& why) {
        return Fail(why + (game.Output().empty() ? "" : "; the game printed:\n" + game.Output()));
    };
    Say("started " + std::string(argv[1]) + " (pid " + std::to_string(game.Pid()) + ")");
    std::optional<Window> window;
    if (!WaitFor(20s,
                 [&] { return game.Ended() || (window = FindWindow(display.get(), game.Pid())); }))
        return failWith("no mapped window titled \"NIM\" of the game appeared within 20 s");
    if (!window)
        return failWith("the game ended before showing its window: " + game.HowItEnded());

    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), *window, &attributes);
    const std::string size =
        std::to_string(attributes.width) + " x " + std::to_string(attributes.height);
    if (attributes.width != kWidth || attributes.height != kHeight)
        return failWith("the window is " + size + ", not 640 x 446");
    Say("window \"NIM\" is up, " + size);

    long blue = 0;
    WaitFor(10s, [&] {
        return (blue = BluePixels(display.get(), *window, attributes)) >= kMinBluePixels;
    });
    if (blue < kMinBluePixels)
        return failWith("the board shows " + std::to_string(blue) +
                        " blue pixels, less than one token");
    Say("the board shows blue tokens (" + std::to_string(blue) + " pixels)");

    SendDeleteWindow(display.get(), *window);
    if (!WaitFor(10s, [&] { return game.Ended(); }))
        return failWith("the game still runs 10 s after its window was closed");
    if (!game.ExitedWithZero())
        return failWith("the game ended with " + game.HowItEnded() +
                        " after its window was closed");
    Say("closed like a window manager does; the game exited with status 0");
    if (!game.Output().empty())
        return Fail("the game printed on its standard output or error:\n" + game.Output());
    Say("the game printed nothing");
    return 0;
}
