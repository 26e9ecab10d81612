// The splash gate: the feature managers are created once, only after the splash has been seen.
#include "MenuFixture.h"

namespace game::test {
namespace {

class SplashTest : public MenuTest {
  protected:
    SplashMgr splash;
    void SetUp() override {
        MenuTest::SetUp();
        splash.InitMgr();
    }
    // Gives 0 when the window, its view or the transition is missing; the 0.3 s check in the test
    // turns that into a failure before the length is used.
    float ShowSec() const {
        gui::GComponent* view = splash.window() ? splash.window()->GetView() : nullptr;
        gui::Transition* show = view ? view->GetTransition("show") : nullptr;
        return show ? show->totalDuration() : 0;
    }
};

TEST_F(SplashTest, GateWaitsForTheShowTransitionThenStartsTheGameOnceAndCloses) {
    MsgSender::SendNil(MsgID::OpenSplash);
    ASSERT_TRUE(Live("SplashWnd"));
    const float showSec = ShowSec();
    ASSERT_GT(showSec, 0.3f);

    // Stops 48 ms before the show transition ends: a length of 1.2 s would run 1152 ms. The 200 ms
    // that follow then pass the end by about 150 ms.
    Run(static_cast<int>(showSec * 1000) - 48);
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 0) << "the gate opened before the logo was shown";
    EXPECT_TRUE(Live("SplashWnd"));

    Run(200);
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 1);
    EXPECT_EQ(Count(MsgID::AutoOpenWnd), 1);
    // The two counts would pass in either order, but the managers have to be there before any
    // window is opened for the player.
    EXPECT_LT(IndexOf(MsgID::InitMgrCtrl), IndexOf(MsgID::AutoOpenWnd));
    EXPECT_FALSE(Live("SplashWnd"));
    EXPECT_EQ(gui::UIPackage::GetByName("SplashWnd"), nullptr) << "the splash package stays loaded";

    Run(1000);
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 1);
}

TEST_F(SplashTest, ClosedTableGateKeepsTheSplashUp) {
    bool ready = false;
    // Registered before the table-status manager answers: the last answer wins.
    Probe later;
    later.Answer(MsgID::GetTableStatus, [&](IMessage&) { return MsgRstBool::Get(ready); });
    MsgSender::SendNil(MsgID::OpenSplash);
    // The other tests see the splash gone within 2000 ms, so after 3000 ms only the table status
    // can be holding it.
    Run(3000);
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 0);
    EXPECT_TRUE(Live("SplashWnd"));
    ready = true;
    // Nothing announces the change of ready, so the gate has to ask again by itself, and within
    // these 32 ms.
    Run(32);
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 1);
    EXPECT_FALSE(Live("SplashWnd"));
}

TEST_F(SplashTest, ASecondSplashShowsAndLeavesWithoutStartingTheGameAgain) {
    MsgSender::SendNil(MsgID::OpenSplash);
    // Enough for the first splash to pass the gate and leave. The record of sent messages is not
    // cleared, so the counts of 1 at the end cover both splashes.
    Run(2000);
    MsgSender::SendNil(MsgID::OpenSplash);
    EXPECT_TRUE(Live("SplashWnd"));
    Run(2000);
    EXPECT_FALSE(Live("SplashWnd"));
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 1);
    EXPECT_EQ(Count(MsgID::AutoOpenWnd), 1);
}

// A splash whose view could leave with a hide transition: closing it keeps it alive for a few more
// ticks, and the gate must still fire only once.
class SlowSplash : public SplashWindow {
  public:
    // Only the package changes; the gate is the one of SplashWindow.
    std::string PkgName() const override { return "SlowSplash"; }
};

TEST_F(SplashTest, AHideTransitionCannotMakeTheGateFireTwice) {
    gui::UIPackage::AddPackageFromText(R"(<package name="SlowSplash">
  <component name="SplashWnd" size="720,1280">
    <graph name="bg" size="720,1280" color="#4D9DE0"/>
    <transition name="show"><key target="bg" time="0" alpha="0"/><key target="bg" time="0.2" alpha="1"/></transition>
    <transition name="up_in"><key target="bg" time="0" scale="0.9,0.9"/><key target="bg" time="0.1" scale="1,1"/></transition>
    <transition name="down_out"><key target="bg" time="0" alpha="1"/><key target="bg" time="0.5" alpha="0"/></transition>
  </component>
</package>)",
                                       "SlowSplash/package.xml", {});
    SlowSplash window;
    window.Open();
    // Show ends at 200 ms, so by 300 ms the gate has fired and the window is closing, with most of
    // the 0.5 s of down_out still to run. A gate that did not remember having fired could do so
    // again in this stretch. At 900 ms the transition is over.
    Run(300);
    EXPECT_TRUE(window.Closing);
    EXPECT_TRUE(window.IsAlive()) << "the hide transition should still be running";
    Run(600);
    EXPECT_FALSE(window.IsAlive());
    EXPECT_EQ(Count(MsgID::InitMgrCtrl), 1);
    EXPECT_EQ(Count(MsgID::AutoOpenWnd), 1);
}

}  // namespace
}  // namespace game::test
