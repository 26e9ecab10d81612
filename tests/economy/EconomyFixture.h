#pragma once
// A bus, a scratch settings store, the real tables, and a receiver that records what the economy
// sends (coin refreshes, task progress, flights) and answers videos as a test sets it to.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "economy/Economy.h"
#include "ui/UiTestFixture.h"

namespace game::test {

struct TaskEvent {
    TaskType type;
    int value;
    bool add;
    bool operator==(const TaskEvent&) const = default;
};

class EconomyProbe : public MessageReceiver {
  public:
    EconomyProbe() {
        RegisterHandler<MsgInt>(MsgID::RefashCoin, [this](MsgInt& m) -> IMessageResult* {
            refreshes.push_back(m.Value);
            return nullptr;
        });
        RegisterHandler<MsgTaskType>(MsgID::CompleteTask, [this](MsgTaskType& m) -> IMessageResult* {
            tasks.push_back({m.Type, m.Value, m.IsAdd});
            return nullptr;
        });
        RegisterHandler<MsgCallBackBool>(MsgID::ShowVideo, [this](MsgCallBackBool& m) -> IMessageResult* {
            ++videoRequests;
            if (answerVideos)
                m._Cb(videoSucceeds);
            else
                pendingVideo = m._Cb;
            return nullptr;
        });
        RegisterHandler(MsgID::RefreshPig, [this](IMessage&) -> IMessageResult* {
            ++pigRefreshes;
            return nullptr;
        });
    }
    std::vector<TaskEvent> TasksOf(TaskType type) const {
        std::vector<TaskEvent> out;
        for (const TaskEvent& e : tasks)
            if (e.type == type) out.push_back(e);
        return out;
    }
    std::vector<int> refreshes;
    std::vector<TaskEvent> tasks;
    int videoRequests = 0;
    int pigRefreshes = 0;
    bool answerVideos = true;
    bool videoSucceeds = true;
    MsgCallbackBool pendingVideo;
};

// Local wall clock fixed at the given date and time (and the engine clock back at 0).
inline void SetLocalNow(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    platform::Time::Reset();
    platform::Time::FixLocalNow(t);
}

// Engine time at seconds (frame time and real time move together, as headless).
inline void SetEngineSeconds(double seconds) {
    platform::Time::BeginFrame(seconds, seconds);
}

class EconomyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        prefs_.Open("economy");
        UseEnglishDevice();
        SetLocalNow(2026, 3, 10);
        OnlineTimer::ResetForTests();
        CoinMgr::FirstDay = 0;
        CoinMgr::FirstHour = 0;
        log_ = platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                               platform::LogType) { logLines.push_back(text); });
    }
    void TearDown() override {
        log_.Reset();
        prefs_.Close();
        LanguageMgr::ResetForTests();
        platform::Time::Reset();
        OnlineTimer::ResetForTests();
    }
    int LogCount(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
    // Flushes the cache and starts over with an empty cache over the same store (a restart).
    static void Restart() {
        PlayerPrefsMgr::FlushNow();
        platform::KeyValueStore::Instance().WaitIdle();
        PlayerPrefsMgr::ResetForTests();
    }

    MessageBus bus;
    EconomyProbe probe;
    std::vector<std::string> logLines;

  private:
    ScratchPrefs prefs_;
    platform::LogSubscription log_;
};

}  // namespace game::test
