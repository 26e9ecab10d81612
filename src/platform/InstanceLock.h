#pragma once
// One running copy per data folder. Each copy keeps the whole settings store in memory and writes
// only its own changes, so two copies on one folder would interleave their values (coins lost or
// doubled). The lock is an flock on a file in the folder, held for the life of the process: the
// kernel drops it when the process ends in any way, so a killed copy never blocks the next start.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class InstanceLock {
  public:
    // The lock on `dir`, or nullptr with `error` set: for a running copy, one line naming its
    // process id (and `holderPid` set to it, 0 when it could not be read).
    static std::unique_ptr<InstanceLock> Take(const std::filesystem::path& dir, std::string& error,
                                              int& holderPid);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    static constexpr const char* kFileName = "mergeduo.lock";

  private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
