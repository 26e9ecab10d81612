#pragma once
// A bus, a clean UI root with the shared packages loaded, and a receiver standing in for the sound
// and vibration managers, so widget tests see what the widgets send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiTestFixture.h"

namespace game::test {

// "Game" may be loaded from its folder; its shared parts live in other files than ours, so when the
// folder does not load as a whole the effect views are read from their own file.
inline void LoadPackages() {
    gui::UIPackage::AddPackage("UI/UtilsPkg");
    if (gui::UIPackage::GetByName("Game") == nullptr ||
        !gui::UIPackage::GetByName("Game")->GetItem("_UIText1")) {
        gui::UIPackage::RemovePackage("Game");
        if (gui::UIPackage::AddPackage("UI/Game") == nullptr) {
            auto text = platform::Resources::LoadText("UI/Game/Effects.xml");
            ASSERT_TRUE(text.has_value());
            gui::UIPackage::AddPackageFromText(*text, "UI/Game/Effects.xml",
                                               std::string(MERGEDUO_RES_DIR) + "/UI/Game");
        }
    }
    gui::UIPackage::AddPackage("UI/Falling");
}

class Probe : public MessageReceiver {
  public:
    Probe() {
        RegisterHandler(MsgID::PlayClipSound, [this](IMessage& m) {
            sounds.push_back(static_cast<MsgString&>(m).Text);
            return nullptr;
        });
        RegisterHandler(MsgID::SetVibrator, [this](IMessage& m) {
            auto& v = static_cast<MsgInt2&>(m);
            vibrations.push_back({v.Value1, v.Value2});
            return nullptr;
        });
    }
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds) n += s == name;
        return n;
    }
    std::vector<std::string> sounds;
    std::vector<std::pair<int, int>> vibrations;
};

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetUi();
        LoadPackages();
    }
    void TearDown() override { ResetUi(); }
    // Runs the toolkit's frame for ms milliseconds of app frames.
    static void RunUi(int ms) {
        RunFrames(ms, [] { gui::Automation::UpdateFrame(0.016f); });
    }

    MessageBus bus;
    Probe probe;
};

}  // namespace game::test
