#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/Log.h"

namespace platform {
namespace {

// The holder writes its id right after taking the lock; a copy that starts in between reads an
// empty file for a moment.
int ReadHolderPid(int fd) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        char buf[32] = {};
        ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
        if (n > 0) {
            char* end = nullptr;
            long pid = std::strtol(buf, &end, 10);
            if (end != buf && pid > 0 && pid < (1L << 30)) return static_cast<int>(pid);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Take(const std::filesystem::path& dir, std::string& error,
                                                 int& holderPid) {
    holderPid = 0;
    const std::filesystem::path file = dir / kFileName;
    // Close-on-exec: a program we start (the browser) must not inherit the lock and keep it alive.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        // A read-only folder: the game still starts and reads its settings (it can save none, so a
        // second copy cannot spoil them). An existing lock file still tells whether one is running.
        const int why = errno;
        fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            Log::Warn("Cannot create the lock file " + file.string() + " (" + std::strerror(why) +
                      "); running without one in a folder that takes no writes");
            return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
        }
    }
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        if (err == EWOULDBLOCK) {
            holderPid = ReadHolderPid(fd);
            error = "another copy of the game" +
                    (holderPid > 0 ? " (pid " + std::to_string(holderPid) + ")" : std::string()) +
                    " is already running on the data folder " + dir.string();
        } else {
            error = "cannot lock " + file.string() + ": " + std::strerror(err);
        }
        close(fd);
        return nullptr;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock still holds; only the id shown to a second copy is missing.
        Log::Warn("Cannot write " + file.string() + ": " + std::strerror(errno));
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace platform
