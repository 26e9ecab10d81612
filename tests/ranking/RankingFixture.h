#pragma once
// A bus, a scratch settings store, the real tables and UI packages, a window manager, and the local
// game service on a scratch SQLite file behind a real adapter, with the engine clock driven by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ranking/Ranking.h"
#include "ui/UiTestFixture.h"

namespace game::test {

class RankingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        platform::Paths::SetResRoots({MERGEDUO_RES_DIR});
        prefs_.Open("ranking");
        UseEnglishDevice();
        ResetUi();
        dir_ = std::filesystem::temp_directory_path() /
               ("mergeduo-ranking-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        log_ = platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                               platform::LogType) { logLines.push_back(text); });
        windows = StartWindowManager();
        AchievementMap::ResetForTests();
        now_ = 0;
        Advance(0);
    }
    void TearDown() override {
        GameServicesHolder::SetSdk(nullptr);
        manager.reset();
        adapter.reset();
        windows.reset();
        ResetUi();
        log_.Reset();
        AchievementMap::ResetForTests();
        prefs_.Close();
        LanguageMgr::ResetForTests();
        std::filesystem::remove_all(dir_);
        platform::Time::Reset();
    }

    std::filesystem::path DbFile() const { return dir_ / GameServicesHolder::kFileName; }

    // A fresh adapter over the file (a new app run), the sign-in taking delayMs.
    void StartService(int delayMs = 300, bool refuse = false) {
        GameServicesHolder::SetSdk(nullptr);
        adapter.reset();
        auto service =
            std::make_unique<LocalGameService>(DbFile(), GameServicesHolder::AchievementDefinitions());
        service->SetSignIn(delayMs, refuse);
        adapter = std::make_unique<GameServiceAdapter>(std::move(service));
        GameServicesHolder::SetSdk(adapter.get());
        adapter->Service().Flush();
        Frame();
    }
    void StartManager() {
        manager = std::make_unique<RankManager>();
        manager->InitMgr();
    }
    // Signs in through the silent sign-in the adapter starts after 2 s.
    void SignIn() {
        RunFor(2.5);
        ASSERT_TRUE(adapter->IsAuthenticated());
    }

    // One frame of the app: the clock, the adapter's component update, the UI and the windows.
    void Frame() {
        bus.OnUpdate(kFrameMs);
        if (adapter) adapter->Update();
        gui::Automation::UpdateFrame(kFrameMs / 1000.0f);
        if (windows) windows->OnUpdate(kFrameMs);
    }
    void Advance(double seconds) {
        now_ += seconds;
        platform::Time::BeginFrame(now_, now_);
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += kFrameMs / 1000.0) {
            Advance(kFrameMs / 1000.0);
            Frame();
        }
    }

    int LogCount(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
    int ShowingWindows(const std::string& name) const {
        int n = 0;
        for (WindowBase* w : windows->Windows()) n += w->WndName() == name && w->IsShowing();
        return n;
    }

    MessageBus bus;
    std::unique_ptr<WindowManager> windows;
    std::unique_ptr<GameServiceAdapter> adapter;
    std::unique_ptr<RankManager> manager;
    std::vector<std::string> logLines;

  private:
    ScratchPrefs prefs_;
    std::filesystem::path dir_;
    platform::LogSubscription log_;
    double now_ = 0;
};

}  // namespace game::test
