/*
 * Starts the game with its three standard streams on pipes, feeds it text and gathers what it
 * prints. Output collects in two buffers that are never trimmed: WaitForLine moves a scan position
 * through the stdout one, while Wait returns both whole. Wait also ends the conversation, closing
 * the input, draining the pipes and reaping the child, after which the process id is -1 and
 * signals are no longer sent. RunGame chains these steps for a script known in advance.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace testing_support {

// The newline is dropped but the prefix stays on each line. A last line without a newline counts
// too, so output cut off by a kill is still seen.
std::vector<std::string> RunResult::Lines(const std::string& prefix) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(start, end - start);
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Unlike a missing kind, which is skipped, malformed JSON after the five characters of "DUMP "
// throws.
std::vector<nlohmann::json> RunResult::Dumps(const std::string& kind) const {
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : Lines("DUMP ")) {
        nlohmann::json j = nlohmann::json::parse(line.substr(5));
        if (kind.empty())
            dumps.push_back(std::move(j));
        else if (j.contains(kind))
            dumps.push_back(std::move(j[kind]));
    }
    return dumps;
}

// Calling this again with the same name in one process wipes the folder, so a test that restarts
// the game on saved data must keep the returned path.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("mergeduo-test-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

GameProcess::GameProcess(const std::vector<std::string>& args) {
    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        // The child must drop its copy of the input's write end, or it would never see end of
        // input once the parent closes its own.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        std::vector<char*> argv;
        // argv holds bare pointers into binary and copy, so both must stay alive and unchanged
        // until execv.
        std::string binary = MERGEDUO_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and stream buffers inherited
        // from the test process.
        _exit(127);
    }
    // While the parent still held these write ends, reading the output would never reach end of
    // file.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    err_ = errPipe[0];
    // Writing to a game that has died then fails in Send instead of killing the test process; the
    // setting is process-wide.
    signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        Kill(SIGKILL);
        Wait();
    }
    for (int fd : {in_, out_, err_})
        if (fd >= 0) close(fd);
}

// A write may take only part of the text, so the loop continues from there; on an error the rest
// is dropped silently.
void GameProcess::Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// Does one poll and at most one read per pipe. poll ignores a negative descriptor, which is how a
// closed output drops out.
void GameProcess::Pump(int timeoutMs) {
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) <= 0) return;
    char buf[65536];
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd >= 0 && fds[i].revents & (POLLIN | POLLHUP)) {
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) (i == 0 ? outBuf_ : errBuf_).append(buf, static_cast<size_t>(n));
        }
    }
}

// Consumes lines up to and including the match, so a later call cannot find a skipped one.
// Buffered lines are checked before the deadline, so a timeout of 0 still finds what has already
// been read.
bool GameProcess::WaitForLine(const std::string& prefix, std::string& line, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // An unfinished line stays unscanned: with "A\nDU" buffered the scan stops at 2, and once
        // "MP x\n" arrives the whole "DUMP x" is compared.
        size_t end;
        while ((end = outBuf_.find('\n', outScan_)) != std::string::npos) {
            std::string candidate = outBuf_.substr(outScan_, end - outScan_);
            outScan_ = end + 1;
            if (candidate.rfind(prefix, 0) == 0) {
                line = candidate;
                return true;
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        Pump(static_cast<int>(left.count()));
    }
}

void GameProcess::Kill(int sig) {
    if (pid_ > 0) kill(pid_, sig);
}

void GameProcess::CloseOutput() {
    if (out_ >= 0) close(out_);
    out_ = -1;
}

// Drains the output before waitpid, because a child blocked on a full pipe would never exit. A
// second call returns the same text but leaves exitCode at -1.
RunResult GameProcess::Wait(int timeoutMs) {
    RunResult r;
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Drain both pipes until the child closes them.
    while (true) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(fds, 2, static_cast<int>(left.count())) <= 0) {
            if (pid_ > 0) kill(pid_, SIGKILL);  // still running at the deadline
            break;
        }
        char buf[65536];
        // Stays false only when neither pipe delivered data or was merely quiet, meaning each was
        // at end of file, failed to read or was closed here.
        bool open = false;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0) continue;
            if (fds[i].revents & (POLLIN | POLLHUP)) {
                ssize_t n = read(fds[i].fd, buf, sizeof buf);
                if (n > 0) {
                    (i == 0 ? outBuf_ : errBuf_).append(buf, static_cast<size_t>(n));
                    open = true;
                }
            } else {
                open = true;
            }
        }
        if (!open) break;
    }
    int status = 0;
    if (pid_ > 0) {
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // An exit with 3 gives 3, a SIGKILL gives -9 and an abort gives -6.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    r.out = outBuf_;
    r.err = errBuf_;
    return r;
}

RunResult RunGame(const std::vector<std::string>& args, const std::string& script) {
    GameProcess game(args);
    game.Send(script);
    return game.Wait();
}

}  // namespace testing_support
