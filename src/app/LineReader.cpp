/*
 * Cuts a descriptor's bytes into lines. Next hands out what the buffer already holds and blocks in
 * poll only when no complete line is left, so several lines from one read come back without
 * further system calls.
 */
#include "app/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Platform.h"

namespace app {

bool LineReader::Next(std::string& line) {
    for (;;) {
        const size_t newline = buffer_.find('\n', start_);
        if (newline != std::string::npos) {
            line.assign(buffer_, start_, newline - start_);
            start_ = newline + 1;
            return true;
        }
        if (ended_) {
            if (start_ >= buffer_.size()) return false;
            line.assign(buffer_, start_);  // a last line without its newline
            start_ = buffer_.size();
            return true;
        }
        // Lines already handed out are dropped only before more is read, which spares shifting the
        // buffer for each line.
        if (start_ > 0) {
            buffer_.erase(0, start_);
            start_ = 0;
        }
        if (platform::StopSignal::Requested()) return false;
        pollfd fds[2] = {{fd_, POLLIN, 0}, {platform::StopSignal::WakeFd(), POLLIN, 0}};
        // The wake descriptor sits second, so a count of 1 leaves it out when it is negative.
        const int count = fds[1].fd >= 0 ? 2 : 1;
        if (poll(fds, count, -1) < 0) {
            if (errno == EINTR) continue;
            ended_ = true;
            continue;
        }
        if (count == 2 && (fds[1].revents & POLLIN)) return false;
        char chunk[4096];
        const ssize_t got = read(fd_, chunk, sizeof chunk);
        if (got > 0) {
            buffer_.append(chunk, static_cast<size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            ended_ = true;
        }
    }
}

}  // namespace app
