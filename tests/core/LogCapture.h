/*
 * Subscribes to the platform log on construction and stores the type and text of each line, so a
 * test can count or list what was logged.
 */
#pragma once
// Collects the engine log lines written while it is alive.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace game::test {

class LogCapture {
  public:
    LogCapture()
        : subscription_(platform::Log::Subscribe(
              [this](const std::string& text, const std::string&, platform::LogType type) {
                  lines_.push_back({type, text});
              })) {}

    struct Line {
        platform::LogType type;
        std::string text;
    };

    // With an empty containing text, find returns 0 on any line, so Count(type) counts all lines
    // of that type.
    int Count(platform::LogType type, std::string_view containing = {}) const {
        int n = 0;
        for (const Line& line : lines_)
            if (line.type == type && line.text.find(containing) != std::string::npos) ++n;
        return n;
    }
    const std::vector<Line>& lines() const { return lines_; }

  private:
    std::vector<Line> lines_;
    // Declared after lines_, so it is set up after and destroyed before the vector its callback
    // writes to.
    platform::LogSubscription subscription_;
};

}  // namespace game::test
