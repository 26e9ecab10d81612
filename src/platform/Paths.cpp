/*
 * Works out the data folder and the ordered list of resource folders, and remembers both in one
 * shared PathState. A setter stores its value and marks it resolved, so the getter's default
 * cannot replace it afterwards. Without a setter, the first getter call computes the default and
 * later calls reuse it, so a change of environment after that has no effect.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace platform {
namespace {

struct PathState {
    std::filesystem::path dataDir;
    std::vector<std::filesystem::path> resRoots;
    bool dataDirResolved = false;
    bool resRootsResolved = false;
};

PathState& State() {
    static PathState state;
    return state;
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG says relative values are to be ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "mergeduo";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "mergeduo";
    // With neither variable usable, the data lands under the working directory and so depends on
    // where the game was started.
    return std::filesystem::current_path() / "mergeduo-data";
}

std::vector<std::filesystem::path> ResRootsOfThisBinary() {
    std::error_code ec;
    // The link names the running binary. If it cannot be read, the empty path makes
    // DefaultResRoots skip the candidates beside the binary and use the source folder.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return Paths::DefaultResRoots(ec ? std::filesystem::path() : exe.parent_path(), MERGEDUO_RES_DIR);
}

}  // namespace

void Paths::SetDataDir(const std::filesystem::path& dir) {
    State().dataDir = dir;
    State().dataDirResolved = true;
}

const std::filesystem::path& Paths::DataDir() {
    PathState& s = State();
    if (!s.dataDirResolved) {
        s.dataDir = DefaultDataDir();
        s.dataDirResolved = true;
    }
    return s.dataDir;
}

bool Paths::EnsureDataDir() {
    const std::filesystem::path& dir = DataDir();
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    Log::Error("Cannot create the data folder " + dir.string() + ": " +
               (ec ? ec.message() : std::string("a file of that name is in the way")));
    return false;
}

std::vector<std::filesystem::path> Paths::DefaultResRoots(const std::filesystem::path& exeDir,
                                                          const std::filesystem::path& sourceRes) {
    std::vector<std::filesystem::path> roots;
    // Compares the folders themselves rather than their spelling, so one folder reached by two
    // paths or through a symlink is listed once.
    auto add = [&roots](const std::filesystem::path& dir) {
        std::error_code ec;
        if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return;
        for (const auto& known : roots)
            if (std::filesystem::equivalent(known, dir, ec)) return;
        roots.push_back(dir);
    };
    // An installed game keeps every resource, generated clips included, in its own share folder and
    // never reads a source tree that happens to be on the same machine.
    if (!exeDir.empty()) {
        std::error_code ec;
        // Resolved as text: /usr/bin becomes /usr/share/mergeduo without symlinks being followed.
        std::filesystem::path installed = (exeDir / ".." / "share" / "mergeduo").lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return {installed};
        add(exeDir / "res");
    }
    add(sourceRes);
    // Nothing found: keep the source folder, so lookups fail with paths that say where they looked.
    if (roots.empty()) roots.push_back(sourceRes);
    return roots;
}

void Paths::SetResRoots(std::vector<std::filesystem::path> roots) {
    // ResDir takes the front of this list, so it must not be empty.
    if (roots.empty()) roots.push_back(MERGEDUO_RES_DIR);
    State().resRoots = std::move(roots);
    State().resRootsResolved = true;
}

const std::vector<std::filesystem::path>& Paths::ResRoots() {
    PathState& s = State();
    if (!s.resRootsResolved) {
        s.resRoots = ResRootsOfThisBinary();
        s.resRootsResolved = true;
    }
    return s.resRoots;
}

void Paths::SetResDir(const std::filesystem::path& dir) {
    SetResRoots({dir});
}

const std::filesystem::path& Paths::ResDir() {
    return ResRoots().front();
}

}  // namespace platform
