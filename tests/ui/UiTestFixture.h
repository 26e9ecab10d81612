#pragma once
// Set-up the UI test fixtures share: a settings store on a scratch file per test, a clean UI root
// between tests, headless frames of the app's length, taps, and a window manager ready for use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Core.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "ui/Ui.h"

namespace game::test {

// The settings store on <temp>/mergeduo-<tag>-<pid>-<test name>/prefs.db, so tests never share or
// keep saved values.
class ScratchPrefs {
  public:
    void Open(const std::string& tag) {
        // A parameterised test's name holds a '/', which would leave the folder above behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = std::filesystem::temp_directory_path() /
               ("mergeduo-" + tag + "-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        auto& store = platform::KeyValueStore::Instance();
        store.Close();
        PlayerPrefsMgr::ResetForTests();
        store.Open(dir_ / "prefs.db");
    }
    // The store closed, the cached values dropped and the folder removed.
    void Close() {
        platform::KeyValueStore::Instance().Close();
        PlayerPrefsMgr::ResetForTests();
        std::filesystem::remove_all(dir_);
    }

  private:
    std::filesystem::path dir_;
};

// Language from a fresh start on an English device.
inline void UseEnglishDevice() {
    LanguageMgr::ResetForTests();
    LanguageMgr::SetDeviceLanguageOverride("English");
}

// Nothing under the root, no press or drag under way, touch on, no tweens or timers left.
inline void ResetUi() {
    gui::GRoot::inst().RemoveChildren();
    gui::Stage::inst().Reset();
    gui::Stage::inst().SetTouchEnabled(true);
    gui::GTween::KillAll();
    gui::Timers::inst().Clear();
    gui::Automation::UpdateFrame(0);
}

// Length of one app frame.
constexpr int kFrameMs = 16;

// Calls frame() once per app frame for ms milliseconds.
template <class Frame>
void RunFrames(int ms, Frame frame) {
    for (int t = 0; t < ms; t += kFrameMs) frame();
}

inline void Tap(float x, float y) {
    gui::Automation::HandleInput({platform::InputEvent::Kind::Press, x, y});
    gui::Automation::HandleInput({platform::InputEvent::Kind::Release, x, y});
}

inline void TapCentre(gui::GObject* object) {
    ASSERT_NE(object, nullptr);
    const gui::Vec2 c = object->RootCenter();
    Tap(c.x, c.y);
}

inline std::unique_ptr<WindowManager> StartWindowManager() {
    auto manager = std::make_unique<WindowManager>();
    manager->InitMgr();
    return manager;
}

}  // namespace game::test
