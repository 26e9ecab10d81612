/*
 * Gives window tests a complete setup that they drive frame by frame. WindowTest loads the
 * packages and starts the manager before each test, Make creates windows that stay closed until
 * the test opens them, and Run advances the toolkit and the manager together so that transitions
 * and delays can finish. TestWindow counts its callbacks and reports the transition now playing,
 * while SentMessages records bus traffic through the bus's one tracer. Packages must load in
 * order, because the test windows extend parts of "Game".
 */
#pragma once
// A bus, a window manager on a clean UI root, the real "Game" and "UtilsPkg" packages, a package of
// small test windows, and a record of every message sent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/UiTestFixture.h"

namespace game::test {

// Windows of every shape the framework meets: both show transitions, only one, none, a frame and
// coin button, a component that does not exist.
constexpr const char* kWindowPackage = R"(<package name="WinTest">
  <component name="Both" size="720,1280">
    <graph name="dim" size="720,1280" color="#000000" alpha="0.55" relations="width,height"/>
    <component name="_BtmPanel" extends="ui://Game/BtmPanel" xy="60,300" size="600,640"/>
    <button name="_CoinBtn" extends="ui://Game/CoinBtn" xy="470,30"/>
    <button name="_OK" extends="ui://Game/GreenButton" xy="240,760" title="OK"/>
    <transition name="up_in"><key target="_BtmPanel" time="0" xy="60,1280" ease="cubic-out"/>
      <key target="_BtmPanel" time="0.25" xy="60,300"/></transition>
    <transition name="left_in"><key target="_BtmPanel" time="0" xy="-600,300" ease="cubic-out"/>
      <key target="_BtmPanel" time="0.25" xy="60,300"/></transition>
    <transition name="down_out"><key target="_BtmPanel" time="0" xy="60,300" ease="cubic-in"/>
      <key target="_BtmPanel" time="0.25" xy="60,1280"/></transition>
    <transition name="right_out"><key target="_BtmPanel" time="0" xy="60,300" ease="cubic-in"/>
      <key target="_BtmPanel" time="0.25" xy="720,300"/></transition>
  </component>
  <component name="Plain" size="720,1280">
    <component name="_BtmPanel" extends="ui://Game/BtmPanel" xy="60,300" size="600,640"/>
    <button name="_CoinBtn" extends="ui://Game/CoinBtn" xy="470,30"/>
    <button name="_OK" extends="ui://Game/GreenButton" xy="240,760" title="OK"/>
  </component>
  <component name="UpIn" extends="Plain">
    <transition name="up_in"><key target="_BtmPanel" time="0" xy="60,1280" ease="cubic-out"/>
      <key target="_BtmPanel" time="0.25" xy="60,300"/></transition>
    <transition name="down_out"><key target="_BtmPanel" time="0" xy="60,300" ease="cubic-in"/>
      <key target="_BtmPanel" time="0.25" xy="60,1280"/></transition>
    <transition name="right_out"><key target="_BtmPanel" time="0" xy="60,300" ease="cubic-in"/>
      <key target="_BtmPanel" time="0.25" xy="720,300"/></transition>
  </component>
  <component name="LeftIn" extends="Plain">
    <transition name="left_in"><key target="_BtmPanel" time="0" xy="-600,300" ease="cubic-out"/>
      <key target="_BtmPanel" time="0.25" xy="60,300"/></transition>
    <transition name="down_out"><key target="_BtmPanel" time="0" xy="60,300" ease="cubic-in"/>
      <key target="_BtmPanel" time="0.25" xy="60,1280"/></transition>
    <transition name="right_out"><key target="_BtmPanel" time="0" xy="60,300" ease="cubic-in"/>
      <key target="_BtmPanel" time="0.25" xy="720,300"/></transition>
  </component>
  <component name="Bare" size="720,1280">
    <graph name="bg" size="720,1280" color="#FFF4E6"/>
  </component>
  <image name="notAWindow" file="frame_coin.svg"/>
</package>)";

// "Game" as the window framework ships it: package.xml and Frame.xml with the images, without the
// windows other folders keep in the same package folder (their files are tested with their windows).
inline gui::UIPackage* LoadSharedGameParts() {
    // A loaded "Game" is returned whatever it contains. A test that needs exactly the reduced set
    // must remove the packages first.
    if (gui::UIPackage* loaded = gui::UIPackage::GetByName("Game")) return loaded;
    namespace fs = std::filesystem;
    // This path has to be absolute: the links below store it as it is, and a relative target would
    // be looked up from the temporary folder.
    const fs::path source = fs::path(MERGEDUO_RES_DIR) / "UI" / "Game";
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("mergeduo-game-parts-" + std::to_string(getpid()));
    // Removed when the test program ends.
    static const struct Cleanup {
        fs::path path;
        ~Cleanup() {
            // The overload with an error code reports failure without throwing, which matters in a
            // destructor that runs at program exit.
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } cleanup{folder};
    // Links left by an earlier call in this process, or by an old process with the same id, must
    // go first, since create_symlink throws when the name exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        // Only other XML files are left out. Images and all else are linked, so paths inside the
        // two kept files still resolve.
        if (entry.path().extension() == ".xml" && name != "package.xml" && name != "Frame.xml") continue;
        fs::create_symlink(entry.path(), folder / name);
    }
    return gui::UIPackage::AddPackageFromFolder(folder, "UI/Game");
}

// A window whose answers to the framework's questions are fixed by the constructor. The counting
// hooks pass on to WindowBase, so the real behaviour still runs under test.
class TestWindow : public WindowBase {
  public:
    TestWindow(std::string wnd, uint8_t bannerMode = kDefaultBannerMode, bool followsTheme = false)
        : wnd_(std::move(wnd)), bannerMode_(bannerMode), followsTheme_(followsTheme) {}
    ~TestWindow() override = default;

    std::string PkgName() const override { return pkg; }
    std::string WndName() const override { return wnd_; }
    uint8_t GetBannerMode() override { return bannerMode_; }
    bool FollowsTheme() override { return followsTheme_; }
    bool OnOpen() override {
        ++opened;
        SetTitle("设置");
        return WindowBase::OnOpen();
    }
    bool OnClose() override {
        // Counted before the base call, and only while there is a view, so closing a window that
        // was never built leaves the count alone.
        if (IsAlive()) ++closed;
        return WindowBase::OnClose();
    }
    bool OnShown() override {
        ++shown;
        return WindowBase::OnShown();
    }
    void OnUpdate(int elapsedMs) override { tickedMs += elapsedMs; }
    void RefreshTexts() override { ++textRefreshes; }

    // Returns the first playing transition in the view's order, or null when there is no view or
    // nothing plays. The pointer belongs to the view, so it must not be kept past a close.
    gui::Transition* Playing() const {
        gui::GComponent* view = GetView();
        if (!view) return nullptr;
        for (int i = 0; i < view->numTransitions(); ++i) {
            if (view->GetTransitionAt(i)->playing()) return view->GetTransitionAt(i);
        }
        return nullptr;
    }
    std::string PlayingName() const {
        gui::Transition* t = Playing();
        return t ? t->name() : "";
    }

    std::string pkg = "WinTest";
    int opened = 0, closed = 0, shown = 0, tickedMs = 0, textRefreshes = 0;

  private:
    std::string wnd_;
    uint8_t bannerMode_;
    bool followsTheme_;
};

// Every message sent while alive, with the int or string payload when there is one.
class SentMessages {
  public:
    // A copy of what tests look at, so no record depends on the message object living on. The
    // optional value tells a payload of 0 from a message that carries no int.
    struct Sent {
        MsgID id;
        std::optional<int> value;
        std::string text;
    };
    SentMessages() {
        // The tracer is one slot for the whole program. A second recorder would take over from the
        // first, and the end of either one clears the slot, so only one may be alive at a time.
        // The lambda holds this, so the recorder must also stay where it was built.
        MessageBus::SetTracer([this](const IMessage& m) {
            Sent s{m.GetId(), std::nullopt, {}};
            // A message of neither type is still recorded, with its id alone, so Count works for
            // each kind.
            if (auto* i = dynamic_cast<const MsgInt*>(&m)) s.value = i->Value;
            if (auto* t = dynamic_cast<const MsgString*>(&m)) s.text = t->Text;
            sent.push_back(s);
        });
    }
    ~SentMessages() { MessageBus::SetTracer(nullptr); }
    int Count(MsgID id) const {
        int n = 0;
        for (const Sent& s : sent) n += s.id == id;
        return n;
    }
    // Returns copies in the order of sending.
    std::vector<Sent> Of(MsgID id) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.id == id) out.push_back(s);
        return out;
    }
    std::vector<Sent> sent;
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetUi();
        prefs_.Open("window");
        // "Game" comes before the test package, whose components extend its frame and buttons. A
        // failed ASSERT here ends SetUp and skips the test body, but TearDown still runs, so that
        // must cope with a missing manager.
        ASSERT_NE(LoadSharedGameParts(), nullptr);
        ASSERT_NE(gui::UIPackage::AddPackage("UI/UtilsPkg"), nullptr);
        if (!gui::UIPackage::GetByName("WinTest"))
            gui::UIPackage::AddPackageFromText(kWindowPackage, "WinTest/package.xml",
                                               std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Game");
        manager = StartWindowManager();
    }
    void TearDown() override {
        // The windows are destroyed while the manager still exists, and the manager before the UI
        // root is reset. The bus is a member, so it outlives all of them.
        windows_.clear();
        manager.reset();
        ResetUi();
        prefs_.Close();
    }
    // UI frames and manager ticks, as the app runs them.
    void Run(int ms) {
        // In each frame the toolkit moves first and the manager ticks after it, so the manager
        // sees transitions already advanced for that frame.
        RunFrames(ms, [this] {
            gui::Automation::UpdateFrame(0.016f);
            manager->OnUpdate(kFrameMs);
        });
    }
    TestWindow& Make(std::string wnd, uint8_t bannerMode = WindowBase::kDefaultBannerMode,
                     bool followsTheme = false) {
        // The vector holds pointers, so a returned reference stays valid when later calls make it
        // grow. It ends in TearDown, not when the window closes, which lets a test reopen the same
        // object.
        windows_.push_back(std::make_unique<TestWindow>(std::move(wnd), bannerMode, followsTheme));
        return *windows_.back();
    }

    MessageBus bus;
    // Declared after the bus so that the bus is built first and destroyed last.
    std::unique_ptr<WindowManager> manager;

  private:
    ScratchPrefs prefs_;
    std::vector<std::unique_ptr<TestWindow>> windows_;
};

}  // namespace game::test
