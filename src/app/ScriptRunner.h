#pragma once
// Runs automation scripts against the live game: one command a line, answers flushed as they are
// written, so a driver can read the answer to one command before it sends the next.
#include <istream>
#include <string>
#include <vector>

namespace app {

class InputRecorder;
class LineReader;

class ScriptRunner {
  public:
    // Runs every line of the stream; returns false when any line failed (the run goes on). Stops early
    // when the game quits (a quit command, a stop signal, output nobody reads any more).
    bool Run(std::istream& in);
    bool Run(LineReader& in);
    // Runs one line (without its newline); false on an error, which is reported on stderr.
    bool RunLine(const std::string& line);
    bool quitRequested() const { return quit_; }
    // Input commands that reach the game without a platform input event (click) and commands that
    // change what it does (pref, send) are written to the recording as they run.
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    bool failed() const { return failed_; }

  private:
    bool Fail(const std::string& message);
    bool RunFrames(double ms);
    bool Input(int kind, float x, float y, bool focused = true);

    void Record(const std::string& line);

    InputRecorder* recorder_ = nullptr;
    int lineNumber_ = 0;
    bool quit_ = false;
    bool failed_ = false;
};

// Splits a script line into words; "quoted text" is one word (with \" and \\ escapes).
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace app
