#pragma once
// Reads a script one line at a time from a file descriptor (a file, a pipe, a terminal). A read that
// waits for its next line wakes up when a stop signal arrives, so a driver that stops the game while
// its script waits for input still gets its settings saved.
#include <string>

namespace app {

class LineReader {
  public:
    explicit LineReader(int fd) : fd_(fd) {}
    // The next line without its newline; false at the end of the input, on a read error or on a stop.
    bool Next(std::string& line);

  private:
    int fd_;
    std::string buffer_;
    size_t start_ = 0;
    bool ended_ = false;
};

}  // namespace app
