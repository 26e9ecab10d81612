#pragma once
// Writes the input a player gives (real window or script) as a script that replays the same run
// headless: every event with the time of the frame that received it.
#include <fstream>
#include <string>

#include "platform/Platform.h"

namespace app {

class InputRecorder {
  public:
    // header: the command line to replay with (seed, clock), written as a comment.
    InputRecorder(const std::string& file, const std::string& header);
    bool ok() const { return static_cast<bool>(out_); }
    void OnInput(const platform::InputEvent& event);
    // A script command that runs between frames (click, pref, send), written as it was given.
    void OnCommand(const std::string& command);
    void Finish();

  private:
    void WaitUntilNow();
    double FrameMs() const;
    std::ofstream out_;
    std::string file_;
    double lastCommandEndMs_ = 0;  // virtual time when the previous recorded command's frame ended
    bool finished_ = false;
};

}  // namespace app
