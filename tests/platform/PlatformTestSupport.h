#pragma once
// Shared fixtures for the platform tests: a scratch folder, files written into it, a log recorder
// and a loopback port nothing listens on.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform::test {

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mergeduo-platform-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Writes content to path, making the folders on the way.
inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A loopback port where connections are refused: it stays bound, never listening, until the test
// program ends, so no server of another test running beside it can take it meanwhile.
inline int ClosedLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);  // fd is kept open on purpose
}

// Records every line logged on the main thread while it lives.
class LogRecorder {
  public:
    LogRecorder()
        : subscription_(Log::Subscribe([this](const std::string& text, const std::string&, LogType type) {
              lines_.emplace_back(type, text);
          })) {}
    const std::vector<std::pair<LogType, std::string>>& lines() const { return lines_; }
    int Count(LogType type) const {
        int n = 0;
        for (const auto& line : lines_) n += line.first == type ? 1 : 0;
        return n;
    }
    int Errors() const { return Count(LogType::Error); }

  private:
    std::vector<std::pair<LogType, std::string>> lines_;
    LogSubscription subscription_;
};

}  // namespace platform::test
