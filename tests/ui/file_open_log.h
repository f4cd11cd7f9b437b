// The paths the process asks to open while a TFileOpenLog lives: the test binary defines open()
// and its kin (tests/ui/file_open_log.cpp), which every library's call reaches before the C
// library's, and notes each path before passing the call on. Tries that fail are noted too.
#pragma once

#include <string>
#include <vector>

class TFileOpenLog {
  public:
    TFileOpenLog();
    ~TFileOpenLog();
    TFileOpenLog(const TFileOpenLog&) = delete;
    TFileOpenLog& operator=(const TFileOpenLog&) = delete;

    // The paths asked for so far, in order, as given (relative ones too).
    std::vector<std::string> Paths() const;
};
