#pragma once
// A bus, a frame timer, a window manager on a clean UI root, the real packages, a scratch settings
// store, and a record of every message sent. Probe receivers answer the queries of features this
// build does not have yet.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/UiTestFixture.h"

namespace game::test {

struct Sent {
    MsgID id;
    std::optional<int> value;
    std::string text1, text2;
};

// Answers chosen messages, as the features that own them will.
class Probe : public MessageReceiver, public IManager {
  public:
    void InitMgr() override {}
    void Answer(MsgID id, std::function<IMessageResult*(IMessage&)> answer) {
        RegisterHandler(id, [answer = std::move(answer)](IMessage& m) { return answer(m); });
    }
};

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetUi();
        platform::Log::SetQuiet(true);
        prefs_.Open("menu");
        UseEnglishDevice();
        MessageBus::SetTracer([this](const IMessage& m) {
            Sent s{m.GetId(), std::nullopt, {}, {}};
            if (auto* i = dynamic_cast<const MsgInt*>(&m)) s.value = i->Value;
            if (auto* t = dynamic_cast<const MsgString2*>(&m)) {
                s.text1 = t->Text1;
                s.text2 = t->Text2;
            }
            sent.push_back(s);
        });
        tables.InitMgr();
        windows = StartWindowManager();
    }
    void TearDown() override {
        MessageBus::SetTracer(nullptr);
        windows.reset();
        ResetUi();
        prefs_.Close();
    }
    // Frames as the app runs them: the game timer (managers, interval timers), then the UI.
    void Run(int ms) {
        RunFrames(ms, [this] {
            nowMs_ += kFrameMs;
            platform::Time::BeginFrame(nowMs_ / 1000.0, nowMs_ / 1000.0);
            timer.Tick(nowMs_);
            bus.OnUpdate(kFrameMs);
            windows->OnUpdate(kFrameMs);
            gui::Automation::UpdateFrame(0.016f);
        });
    }
    static void BackKey() { gui::Automation::HandleInput({platform::InputEvent::Kind::Back, 0, 0}); }

    int Count(MsgID id) const {
        int n = 0;
        for (const Sent& s : sent) n += s.id == id;
        return n;
    }
    // Position of the first send of id in the record, or -1.
    int IndexOf(MsgID id) const {
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].id == id) return static_cast<int>(i);
        return -1;
    }
    std::vector<Sent> Of(MsgID id) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.id == id) out.push_back(s);
        return out;
    }
    bool Live(const std::string& name) const {
        for (const WindowInfo& w : windows->LiveWindows())
            if (w.name == name) return true;
        return false;
    }

    MessageBus bus;
    TimeMgr timer;
    TableStatusMgr tables;
    std::unique_ptr<WindowManager> windows;
    std::vector<Sent> sent;

  private:
    ScratchPrefs prefs_;
    double nowMs_ = 0;
};

}  // namespace game::test
