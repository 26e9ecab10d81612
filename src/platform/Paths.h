#pragma once
// Where the game keeps its data (saved settings, log, caches) and where its shipped resources live.
#include <filesystem>

namespace platform {

class Paths {
  public:
    // From --data-dir; wins over the XDG default.
    static void SetDataDir(const std::filesystem::path& dir);
    // The data folder: the one set, else $XDG_DATA_HOME/mergeduo, else ~/.local/share/mergeduo.
    // Created on first use; returns false (with one Log::Error line) when it cannot be created.
    static bool EnsureDataDir();
    static const std::filesystem::path& DataDir();

    static void SetResDir(const std::filesystem::path& dir);
    // Default: <exe dir>/res if present, else the source tree's res folder.
    static const std::filesystem::path& ResDir();
};

}  // namespace platform
