#pragma once
// The daily boards "cfg/daily/daily": one {"target":[codes]} per line, code = face * 1000 + cell key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dice/DiceHistory.h"

namespace game {

class DiceDaily {
  public:
    // Valid codes of one line (faces 1..7 on cells, first of duplicate cells); null when the line
    // is not such an object or holds no valid code. `dropped` counts refused codes.
    static std::optional<std::vector<DiceRecordEntry>> ParseLine(std::string_view line,
                                                                 int* dropped = nullptr);
    // The layout for the day index (line index mod the number of lines); null with a log line when
    // the file is missing, empty or that line is bad.
    static std::optional<std::vector<DiceRecordEntry>> Layout(int dayIndex);
    // Lays the day's board (DAILY marks) after clearing the run; false (run untouched) on failure.
    static bool Start();

    static inline int DayIndex = 0;
    static void ResetForTests();

  private:
    static const std::vector<std::string>* Lines();
};

}  // namespace game
