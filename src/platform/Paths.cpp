#include "platform/Paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"

namespace platform {
namespace {

struct PathState {
    std::filesystem::path dataDir;
    std::filesystem::path resDir;
    bool dataDirResolved = false;
    bool resDirResolved = false;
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
    return std::filesystem::current_path() / "mergeduo-data";
}

std::filesystem::path DefaultResDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = exe.parent_path() / "res";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return MERGEDUO_RES_DIR;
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

void Paths::SetResDir(const std::filesystem::path& dir) {
    State().resDir = dir;
    State().resDirResolved = true;
}

const std::filesystem::path& Paths::ResDir() {
    PathState& s = State();
    if (!s.resDirResolved) {
        s.resDir = DefaultResDir();
        s.resDirResolved = true;
    }
    return s.resDir;
}

}  // namespace platform
