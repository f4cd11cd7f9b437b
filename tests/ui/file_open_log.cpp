// open(), open64(), openat() and openat64() as this binary defines them: each notes its path while
// a log is open, then calls the C library's own, found with dlsym(RTLD_NEXT). Nothing else of the
// C library is included here: its headers declare these functions in forms of their own.
#include "file_open_log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

namespace {

struct TLogState {
    std::mutex Lock;
    bool Open = false;
    std::vector<std::string> Paths;
};

TLogState& State() {
    static TLogState state;
    return state;
}

void Note(const char* path) {
    TLogState& state = State();
    const std::lock_guard<std::mutex> lock(state.Lock);
    if (state.Open && path != nullptr) {
        state.Paths.emplace_back(path);
    }
}

constexpr int CreateFlags = 0100 | 020000000;  // O_CREAT | O_TMPFILE: the only ones with a mode

template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

unsigned ModeOf(int flags, std::va_list arguments) {
    return (flags & CreateFlags) != 0 ? va_arg(arguments, unsigned) : 0U;
}

}  // namespace

TFileOpenLog::TFileOpenLog() {
    const std::lock_guard<std::mutex> lock(State().Lock);
    State().Paths.clear();
    State().Open = true;
}

TFileOpenLog::~TFileOpenLog() {
    const std::lock_guard<std::mutex> lock(State().Lock);
    State().Open = false;
}

std::vector<std::string> TFileOpenLog::Paths() const {
    const std::lock_guard<std::mutex> lock(State().Lock);
    return State().Paths;
}

extern "C" {

int open(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = ModeOf(flags, arguments);
    va_end(arguments);
    Note(path);
    static auto* const next = Next<int(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = ModeOf(flags, arguments);
    va_end(arguments);
    Note(path);
    static auto* const next = Next<int(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = ModeOf(flags, arguments);
    va_end(arguments);
    Note(path);
    static auto* const next = Next<int(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const unsigned mode = ModeOf(flags, arguments);
    va_end(arguments);
    Note(path);
    static auto* const next = Next<int(int, const char*, int, ...)>("openat64");
    return next(folder, path, flags, mode);
}
}
