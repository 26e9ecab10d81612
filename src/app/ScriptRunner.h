#pragma once
// Runs automation scripts against the live game: one command a line, answers flushed as they are
// written, so a driver can read the answer to one command before it sends the next.
#include <istream>
#include <string>
#include <vector>

namespace app {

class ScriptRunner {
  public:
    // Runs every line of the stream; returns false when any line failed (the run goes on).
    bool Run(std::istream& in);
    // Runs one line (without its newline); false on an error, which is reported on stderr.
    bool RunLine(const std::string& line);
    bool quitRequested() const { return quit_; }
    bool failed() const { return failed_; }

  private:
    bool Fail(const std::string& message);
    bool RunFrames(double ms);
    bool Input(int kind, float x, float y, bool focused = true);

    int lineNumber_ = 0;
    bool quit_ = false;
    bool failed_ = false;
};

// Splits a script line into words; "quoted text" is one word (with \" and \\ escapes).
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace app
