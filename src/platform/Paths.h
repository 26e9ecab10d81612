#pragma once
// Where the game keeps its data (saved settings, log, caches) and where its shipped resources live.
#include <filesystem>
#include <vector>

namespace platform {

class Paths {
  public:
    // From --data-dir; wins over the XDG default.
    static void SetDataDir(const std::filesystem::path& dir);
    // The data folder: the one set, else $XDG_DATA_HOME/mergeduo, else ~/.local/share/mergeduo.
    // Created on first use; returns false (with one Log::Error line) when it cannot be created.
    static bool EnsureDataDir();
    static const std::filesystem::path& DataDir();

    // Resources are looked up in an ordered list of folders, the first holding a file wins. Default:
    // an installed game's <exe dir>/../share/mergeduo alone; else (a build tree) <exe dir>/res, where
    // the build writes what it generates, then the source tree's res.
    static void SetResRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& ResRoots();
    // The default list for a binary in exeDir built from sourceRes: each folder that exists, once.
    static std::vector<std::filesystem::path> DefaultResRoots(const std::filesystem::path& exeDir,
                                                              const std::filesystem::path& sourceRes);

    // A single resource folder (tests, tools).
    static void SetResDir(const std::filesystem::path& dir);
    // The first resource folder. Only the first: look files up with Resources::Find, which searches
    // every folder.
    static const std::filesystem::path& ResDir();
};

}  // namespace platform
