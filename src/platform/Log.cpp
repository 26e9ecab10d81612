#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/LogDelivery.h"

namespace platform {
namespace {

constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
constexpr int kKeptOldFiles = 2;  // mergeduo.log plus .1 and .2
constexpr size_t kMaxQueuedLines = 1000;

struct SubscriberEntry {
    int id;
    Log::Subscriber callback;
    std::atomic<bool> alive{true};
};

struct QueuedLine {
    std::string text;
    LogType type;
};

struct LogState {
    std::mutex outputMutex;  // stderr and the file
    std::ofstream file;
    std::filesystem::path filePath;
    std::uintmax_t fileBytes = 0;
    std::atomic<bool> quiet{false};

    std::mutex subscribersMutex;
    std::vector<std::shared_ptr<SubscriberEntry>> subscribers;
    int nextId = 1;
    std::deque<QueuedLine> queued;  // from other threads, for the main thread
    size_t droppedLines = 0;

    // The thread running static initialisation is the one that runs the game.
    std::thread::id mainThread = std::this_thread::get_id();
};

// Never destroyed: the store's writer thread and static destructors may still log at exit.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}
[[maybe_unused]] const bool kStateMadeEarly = (State(), true);

thread_local bool t_dispatching = false;

const char* LevelName(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warn";
        case LogType::Log:
            return "info";
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            break;
    }
    return "error";
}

std::filesystem::path Rotated(const std::filesystem::path& base, int n) {
    return base.string() + "." + std::to_string(n);
}

// Shifts mergeduo.log -> .1 -> .2, dropping the oldest. Caller holds outputMutex.
void RotateFiles(LogState& s) {
    std::error_code ec;
    s.file.close();
    std::filesystem::remove(Rotated(s.filePath, kKeptOldFiles), ec);
    for (int n = kKeptOldFiles - 1; n >= 1; --n) {
        if (std::filesystem::exists(Rotated(s.filePath, n), ec))
            std::filesystem::rename(Rotated(s.filePath, n), Rotated(s.filePath, n + 1), ec);
    }
    if (std::filesystem::exists(s.filePath, ec))
        std::filesystem::rename(s.filePath, Rotated(s.filePath, 1), ec);
    s.file.open(s.filePath, std::ios::out | std::ios::trunc | std::ios::binary);
    s.fileBytes = 0;
}

// "YYYY-MM-DD HH:MM:SS.mmm [level] ", the start of a line in the file; its length.
size_t LinePrefix(char (&buf)[64], LogType type) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%s] ",
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec, static_cast<int>(ms), LevelName(type));
    return std::min(static_cast<size_t>(std::max(n, 0)), sizeof buf - 1);
}

void WriteOutputs(LogState& s, LogType type, std::string_view text) {
    std::lock_guard lock(s.outputMutex);
    if (type != LogType::Log || !s.quiet) {
        std::fprintf(stderr, "[%s] ", LevelName(type));
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
    if (s.file.is_open()) {
        if (s.fileBytes >= kRotateBytes) RotateFiles(s);
        // Written in pieces: a line costs no allocation (the game logs during play).
        char prefix[64];
        const size_t n = LinePrefix(prefix, type);
        s.file.write(prefix, static_cast<std::streamsize>(n));
        s.file.write(text.data(), static_cast<std::streamsize>(text.size()));
        s.file.put('\n');
        s.file.flush();
        s.fileBytes += n + text.size() + 1;
    }
}

// Main thread only, and never nested (a subscriber's own lines are not dispatched).
void Dispatch(LogState& s, const std::string& text, LogType type) {
    static std::vector<std::shared_ptr<SubscriberEntry>> copy;  // kept: its capacity is reused
    {
        std::lock_guard lock(s.subscribersMutex);
        copy.assign(s.subscribers.begin(), s.subscribers.end());
    }
    // A subscriber that logs gets its own line on stderr and in the file, but not back into itself.
    t_dispatching = true;
    static const std::string kNoStackTrace;
    for (auto& entry : copy) {
        if (entry->alive) entry->callback(text, kNoStackTrace, type);
    }
    t_dispatching = false;
    copy.clear();
}

}  // namespace

void Log::Write(LogType type, std::string_view text) {
    LogState& s = State();
    WriteOutputs(s, type, text);
    if (t_dispatching) return;
    if (std::this_thread::get_id() != s.mainThread) {
        std::lock_guard lock(s.subscribersMutex);
        if (s.subscribers.empty()) return;
        if (s.queued.size() >= kMaxQueuedLines) {
            s.queued.pop_front();
            ++s.droppedLines;
        }
        s.queued.push_back({std::string(text), type});
        return;
    }
    {
        std::lock_guard lock(s.subscribersMutex);
        if (s.subscribers.empty()) return;
    }
    static std::string line;  // kept: its capacity is reused
    line.assign(text);
    Dispatch(s, line, type);
}

void DeliverQueuedLogLines() {
    LogState& s = State();
    {
        std::lock_guard lock(s.subscribersMutex);
        if (s.queued.empty() && s.droppedLines == 0) return;
    }
    std::deque<QueuedLine> lines;  // libstdc++ allocates for an empty deque too, so only on demand
    size_t dropped = 0;
    {
        std::lock_guard lock(s.subscribersMutex);
        lines.swap(s.queued);
        dropped = s.droppedLines;
        s.droppedLines = 0;
    }
    if (dropped > 0) Log::Warn(std::to_string(dropped) + " log lines from worker threads were not passed on");
    for (auto& line : lines) Dispatch(s, line.text, line.type);
}

void Log::OpenFile(const std::string& folder) {
    LogState& s = State();
    std::error_code ec;
    std::filesystem::path path = std::filesystem::path(folder) / "mergeduo.log";
    {
        std::lock_guard lock(s.outputMutex);
        s.filePath = path;
        RotateFiles(s);  // every run starts a new file
        if (s.file.is_open()) return;
    }
    Error("Cannot open the log file " + path.string());
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

LogSubscription Log::Subscribe(Subscriber subscriber) {
    LogState& s = State();
    std::lock_guard lock(s.subscribersMutex);
    auto entry = std::make_shared<SubscriberEntry>();
    entry->id = s.nextId++;
    entry->callback = std::move(subscriber);
    s.subscribers.push_back(entry);
    return LogSubscription(entry->id);
}

LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void LogSubscription::Reset() {
    if (id_ == 0) return;
    LogState& s = State();
    std::lock_guard lock(s.subscribersMutex);
    for (auto it = s.subscribers.begin(); it != s.subscribers.end(); ++it) {
        if ((*it)->id == id_) {
            (*it)->alive = false;  // a dispatch holding a copy skips it from now on
            s.subscribers.erase(it);
            break;
        }
    }
    id_ = 0;
}

}  // namespace platform
