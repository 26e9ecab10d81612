#pragma once
// Engine log: levelled lines to stderr and to a rotating file in the data folder, and subscribers
// that receive every line with a stack trace and its type (the crash-log collector is one).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

class LogSubscription;

class Log {
  public:
    using Subscriber =
        std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warn(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    static void Write(LogType type, std::string_view text);

    // Starts the rotating log file "mergeduo.log" in the folder (older runs kept as .1, .2).
    static void OpenFile(const std::string& folder);
    // Lines below this level are not written to stderr (the file and subscribers get all of them).
    static void SetQuiet(bool quiet);

    // The returned handle removes the subscriber when destroyed or reset.
    [[nodiscard]] static LogSubscription Subscribe(Subscriber subscriber);
};

class LogSubscription {
  public:
    LogSubscription() = default;
    explicit LogSubscription(int id) : id_(id) {}
    LogSubscription(LogSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    LogSubscription& operator=(LogSubscription&& other) noexcept;
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription() { Reset(); }
    void Reset();

  private:
    int id_ = 0;
};

}  // namespace platform
