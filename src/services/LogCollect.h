#pragma once
// Reports the game's errors and exceptions to the log server while the installed version is the
// newest one published (a newer one in the store would only report what is already fixed). The
// published version is read from the store's listing page once a run and kept as text in
// "_LastVersion"; versions compare as dotted whole numbers ("1.10" is after "1.9").
//
// Reports are bounded: the same message twice in a row is sent once, at most 10 go out a minute,
// each at most 4 KiB; the web client's own lines and this collector's are never reported (a
// failing report would report itself).
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace game {

class LogCollect : public platform::Behaviour {
  public:
    static constexpr const char* kLastVersionKey = "_LastVersion";
    // Where the listing page and the log server are (https; unset or any other address turns that
    // part off, so a run without them never goes to the network).
    static constexpr const char* kStoreUrlKey = "_StorePageURL";
    static constexpr const char* kLogServerKey = "_LogServerURL";
    static constexpr int kReportsPerMinute = 10;
    static constexpr size_t kMaxReportBytes = 4096;

    static inline bool mIsCollcetLog = false;
    static inline bool mIsShowStackTrace = false;
    static inline std::string lastLogString, lastLogStackTrace;
    static inline int lastLogType = -1;
    static inline std::string _LastVersion, _CurrentVersion;

    ~LogCollect() override;
    void Update() override;

    // The store check, then collection.
    void Begin();
    // One message of the engine log.
    void OnLog(const std::string& text, const std::string& stackTrace, platform::LogType type);

    // -1, 0 or 1 as a is before, equal to or after b; text that is no version counts as 0.
    static int CompareVersions(std::string_view a, std::string_view b);
    // The published version found in a listing page; empty when there is none.
    static std::string VersionInPage(std::string_view page);
    // Reports sent (tests).
    int Sent() const { return sent_; }
    static void ResetForTests();

  private:
    void Report(const std::string& text);

    bool begun_ = false;
    platform::LogSubscription subscription_;
    std::deque<double> recent_;  // send times within the last minute
    int sent_ = 0;
    uint64_t pageRequest_ = 0;
};

}  // namespace game
