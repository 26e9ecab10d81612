#pragma once
// The economy's windows on a clean UI root: the real packages, a window manager, the coin flights,
// the coin manager, and frames run as the app runs them.
#include "EconomyFixture.h"

namespace game::test {

class EconomyUiTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ResetUi();
        ASSERT_NE(gui::UIPackage::AddPackage("UI/UtilsPkg"), nullptr);
        ASSERT_NE(gui::UIPackage::AddPackage("UI/Game"), nullptr);
        ASSERT_NE(gui::UIPackage::AddPackage("UI/Zarodar"), nullptr);
        windows = StartWindowManager();
        fly.InitMgr();
        coins.InitMgr();
    }
    void TearDown() override {
        ResetUi();
        EconomyTest::TearDown();
    }
    // UI frames, manager ticks and flights, as the app runs them (the engine clock moves too).
    void Run(int ms) {
        RunFrames(ms, [this] {
            engineMs_ += kFrameMs;
            SetEngineSeconds(engineMs_ / 1000.0);
            gui::Automation::UpdateFrame(kFrameMs / 1000.0f);
            windows->OnUpdate(kFrameMs);
            fly.Advance(kFrameMs);
            bus.OnUpdate(kFrameMs);
        });
    }
    int Coins() const { return coins.Coins(); }
    // The title the coin button of the window shows.
    static std::string CoinButtonText(WindowBase& w) {
        gui::GButton* b = w.CoinBtn.get();
        return b ? b->title() : "";
    }
    static void Click(WindowBase& w, std::string_view name) {
        gui::GObject* part = economy::Find(w.GetView(), name);
        ASSERT_NE(part, nullptr) << name;
        TapCentre(part);
    }

    std::unique_ptr<WindowManager> windows;
    FlyMgr fly;
    CoinMgr coins;

  private:
    double engineMs_ = 0;
};

}  // namespace game::test
