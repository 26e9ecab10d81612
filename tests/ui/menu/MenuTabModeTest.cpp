// A window of the tab bar opened as a tab or as a popup, in either order and more than once.
#include "MenuFixture.h"

namespace game::test {
namespace {

// Controller c1 starts on popup and _Menu starts hidden, so tab mode has to change both before its
// checks can pass. Each transition lasts 0.3 s and touches a part of its own: inTab fades _Panel,
// inPopup fades dim, and t0, which belongs to _Panel, fades entry. The second test can therefore
// tell them apart by their playing flags.
constexpr const char* kTabPackage = R"(<package name="TabTest">
  <component name="TabWnd" size="720,1280">
    <graph name="dim" size="720,1280" color="#000000" alpha="0.55"/>
    <component name="_BtmPanel" extends="ui://Game/BtmPanel" xy="40,300" size="640,640"/>
    <component name="_Panel" xy="40,300" size="640,640" opaque="false">
      <graph name="entry" size="640,200" color="#FFF4E6"/>
      <transition name="t0"><key target="entry" time="0" alpha="0"/><key target="entry" time="0.3" alpha="1"/></transition>
    </component>
    <component name="_Menu" extends="ui://Game/_Menu" xy="0,1130" visible="false"/>
    <controller name="c1" pages="tab,popup" selected="popup"/>
    <transition name="inTab"><key target="_Panel" time="0" alpha="0"/><key target="_Panel" time="0.3" alpha="1"/></transition>
    <transition name="inPopup"><key target="dim" time="0" alpha="0"/><key target="dim" time="0.3" alpha="0.55"/></transition>
  </component>
</package>)";

class TabWnd : public WindowBase {
  public:
    explicit TabWnd(MenuTabMode::Look look) : mode(look) {}
    std::string PkgName() const override { return "TabTest"; }
    std::string WndName() const override { return "TabWnd"; }
    // The look is known when the window is constructed, but Bind also takes the _Panel child, so
    // it has to wait until there is a view.
    bool OnOpen() override {
        mode.Bind(*this, GetView()->GetChildAs<gui::GComponent>("_Panel"));
        return WindowBase::OnOpen();
    }
    bool OnClose() override {
        mode.Reset();
        return WindowBase::OnClose();
    }
    // Open goes first because Apply works on what OnOpen has bound.
    void OpenAs(bool tab) {
        Open();
        mode.Apply(tab);
    }
    MenuTabMode mode;
};

class MenuTabModeTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_NE(gui::UIPackage::AddPackage("UI/Game"), nullptr);
        ASSERT_NE(gui::UIPackage::AddPackageFromText(kTabPackage, "TabTest/package.xml", {}), nullptr);
    }
};

TEST_F(MenuTabModeTest, EveryModeStartsFromTheBuiltHeightsHoweverOftenItIsApplied) {
    TabWnd w({MenuTab::REWARD, nullptr, nullptr, false, false});
    const auto panel = [&] { return w.GetView()->GetChild("_Panel"); };
    const auto menu = [&] { return w.GetView()->GetChild("_Menu"); };
    // Each mode is applied twice running and tab comes back at the end. A shrink taken from the
    // current height instead of the built 640 would show in the second round as 640 - 2 *
    // kPanelShrink, and a popup after a tab would stay short.
    for (bool tab : {true, true, false, false, true}) {
        SCOPED_TRACE(tab ? "tab" : "popup");
        w.OpenAs(tab);
        Run(400);
        const float expected = tab ? 640 - MenuTabMode::kPanelShrink : 640;
        EXPECT_FLOAT_EQ(panel()->height(), expected);
        EXPECT_FLOAT_EQ(w.Frame->height(), expected);
        EXPECT_EQ(w.GetView()->GetController("c1")->selectedIndex(), tab ? 0 : 1);
        EXPECT_EQ(w.CloseBtn->visible(), !tab);
        EXPECT_EQ(menu()->visible(), tab);
        EXPECT_EQ(w.mode.IsTab(), tab);
        EXPECT_EQ(w.mode.BannerMode(4), tab ? 0 : 4);
    }
    ASSERT_NE(w.mode.tabBar(), nullptr);
    EXPECT_EQ(w.mode.tabBar()->CurrentTab(), MenuTab::REWARD);

    // Another tab closes the window at once, before its own window is asked for, once: the bars of
    // the earlier modes left nothing on the buttons.
    bool goneFirst = false;
    int asked = 0;
    Probe shop;
    shop.Answer(MsgID::OpenShop, [&](IMessage&) {
        // Liveness is read while the request is being answered: after the tap the window is gone
        // in either order, so a later look could not tell which came first.
        goneFirst = !w.IsAlive();
        ++asked;
        return MsgRstInt::Done();
    });
    // Tab mode has been applied three times by now. Had each bar left its handler on _Shop, one
    // tap would ask three times.
    TapCentre(w.GetView()->FindChildByPath("_Menu/_Shop"));
    EXPECT_TRUE(goneFirst);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.mode.tabBar(), nullptr);
}

TEST_F(MenuTabModeTest, EachModePlaysOnlyTheTransitionsItsWindowNames) {
    struct Case {
        MenuTabMode::Look look;
        bool tab;
        bool inTab, inPopup, t0;
    };
    // The last flag of a look goes with t0 in both modes. A null name leaves that mode without a
    // transition of the window, as STORE shows when opened as a tab.
    for (const Case& c : {
             Case{{MenuTab::STORE, nullptr, "inPopup", true, true}, true, false, false, true},
             Case{{MenuTab::STORE, nullptr, "inPopup", true, true}, false, false, true, true},
             Case{{MenuTab::TASK, "inTab", "inPopup", false, false}, true, true, false, false},
             Case{{MenuTab::TASK, "inTab", "inPopup", false, false}, false, false, true, false},
             Case{{MenuTab::REWARD, nullptr, nullptr, true, false}, false, false, false, false},
         }) {
        SCOPED_TRACE(std::string(c.tab ? "tab" : "popup") + " of tab " + std::to_string(int(c.look.tab)));
        TabWnd w(c.look);
        w.OpenAs(c.tab);
        gui::GComponent* view = w.GetView();
        // No frames are run between OpenAs and these checks, so a 0.3 s transition that was
        // started is still playing.
        EXPECT_EQ(view->GetTransition("inTab")->playing(), c.inTab);
        EXPECT_EQ(view->GetTransition("inPopup")->playing(), c.inPopup);
        EXPECT_EQ(view->GetChildAs<gui::GComponent>("_Panel")->GetTransition("t0")->playing(), c.t0);
        w.CloseNow();
    }
}

}  // namespace
}  // namespace game::test
