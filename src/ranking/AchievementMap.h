#pragma once
// Achievement names (a task's ChengjiuName) to game-service achievement ids, and the reporter the
// achievement tip calls when a long-term task completes. A task is reported once: its id is kept
// in the saved settings as soon as the report went out signed in, so a restart does not report
// finished tiers again (the service adds steps, so a second report would count twice).
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AchievementMap {
  public:
    struct Entry {
        const char* name;
        const char* id;
    };
    // Saved list of reported task ids, comma-separated.
    static constexpr const char* kReportedKey = "_GsReportedTasks";

    static const std::vector<Entry>& Table();
    // Empty when the name has no achievement.
    static std::string IdOf(std::string_view name);

    // A completed achievement task: level 0 sets the achievement to 100, any other level adds that
    // many steps. Returns true when it was sent now.
    static bool Report(int taskId, std::string_view chengjiuName, int level);
    static bool WasReported(int taskId);
    // Forgets what this run reported (tests); the saved list is read again.
    static void ResetForTests();
};

}  // namespace game
