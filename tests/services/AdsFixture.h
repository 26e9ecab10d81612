#pragma once
// The ads under test: a scratch settings store, a fresh desktop host installed as the bridge, the
// ads component on an engine object, the simulated network, and frames stepped by hand the way the
// engine steps them (the ads component stands still while a full-screen ad is up, the network's
// driver does not). Every bus send and every log line is kept for the checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"
#include "services/AdOverlay.h"
#include "services/Services.h"
#include "ui/UiTestFixture.h"

namespace game::test {

class AdsTest : public ::testing::Test {
  protected:
    static constexpr float kFrameSec = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::SetQuiet(true);
        prefs_.Open("ads");
        UseEnglishDevice();
        platform::HostCalls::Clear();
        platform::Time::Reset();
        SimAdNetwork::Instance().Reset();
        OrvoUtilsAds::_RemoveAds = false;
        OrvoUtilsAds::_BannerShowTop = OrvoUtilsAds::_BannerShowBtm = OrvoUtilsAds::_BannerShowBig = false;
        OrvoUtilsAds::isTouch = false;
        AdsMgr::LaunchCount = [this] { return launches; };
        savedHost_ = SDKUtils::inst;
        host = std::make_unique<DesktopUtils>();
        host->_VersionNum = 34;
        SDKUtils::inst = host.get();
        log_ = platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                               platform::LogType) { logLines.push_back(text); });
        MessageBus::SetTracer([this](const IMessage& m) {
            if (auto* task = dynamic_cast<const MsgTaskType*>(&m); task && m.GetId() == MsgID::CompleteTask)
                tasks.push_back(static_cast<int>(task->Type));
            if (auto* s = dynamic_cast<const MsgString*>(&m); s && m.GetId() == MsgID::TextTip)
                tips.push_back(s->Text);
            if (auto* s = dynamic_cast<const MsgString2*>(&m); s && m.GetId() == MsgID::UmengLog)
                events.push_back(s->Text1 + "=" + s->Text2);
        });
    }
    void TearDown() override {
        MessageBus::SetTracer(nullptr);
        SimAdNetwork::Instance().Reset();
        platform::App::Instance().Shutdown();
        ads = nullptr;
        SDKUtils::inst = savedHost_;
        host.reset();
        platform::HostCalls::Clear();
        AdsMgr::LaunchCount = nullptr;
        log_.Reset();
        ResetUi();
        prefs_.Close();
        LanguageMgr::ResetForTests();
    }

    // The ads component on an engine object (focus reaches it as the engine sends it).
    void CreateAds() { ads = &platform::App::Instance().CreateObject("main").AddComponent<OrvoUtilsAds>(); }
    // Ads component, consent answered, every unit loaded (the default load takes 1.5 s).
    void StartWithConsent() {
        CreateAds();
        Run(3);
        ASSERT_EQ(ads->_IsChildAds, 1);
    }

    void Frame(float dt = kFrameSec) {
        now_ += dt;
        platform::Time::BeginFrame(now_, now_);
        platform::HostCalls::DeliverPosted();
        if (!platform::App::Instance().Suspended()) {
            if (ads) ads->Step(dt);
            if (mgr) mgr->OnUpdate(static_cast<int>(dt * 1000));
        }
        SimAdNetwork::Instance().Tick(dt);
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrameSec + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Jumps the clocks (a long stretch of play in which nothing of interest happens).
    void Skip(double seconds) { now_ += seconds; }
    double now() const { return now_; }

    bool OverlayShowing() const { return SimAdNetwork::Instance().FullScreenShowing(); }
    // The player's close: the overlay's own close button through the stage.
    bool ClickClose() {
        std::string error;
        return gui::Automation::Click("AdOverlay/_TopBar/_CloseBtn", error);
    }
    int LogCount(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
    int TaskCount(TaskType type) const {
        int n = 0;
        for (int t : tasks) n += t == static_cast<int>(type);
        return n;
    }

    MessageBus bus;
    std::unique_ptr<DesktopUtils> host;
    OrvoUtilsAds* ads = nullptr;
    AdsMgr* mgr = nullptr;
    int launches = 0;
    std::vector<std::string> logLines, tips, events;
    std::vector<int> tasks;

  private:
    ScratchPrefs prefs_;
    platform::LogSubscription log_;
    ISDKUtils* savedHost_ = nullptr;
    double now_ = 0;
};

// A callback that records every answer it gets.
struct Answers {
    std::vector<bool> got;
    MsgCallbackBool Callback() {
        return [this](bool ok) { got.push_back(ok); };
    }
};

}  // namespace game::test
