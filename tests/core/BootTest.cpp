// Boot, the application root's two waves of managers, and the play status of mode managers.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Core.h"
#include "gui/Gui.h"

namespace game {
namespace {

// Records what it is asked, as a feature manager would be.
struct Probe : MessageReceiver, IManager, ITickable {
    // The log belongs to the fixture, so the probes write into one list and their relative order
    // can be compared.
    explicit Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
        log_.push_back("construct " + name_);
    }
    void InitMgr() override { log_.push_back("init " + name_); }
    void OnUpdate(int elapsedMs) override {
        log_.push_back("tick " + name_ + " " + std::to_string(elapsedMs));
    }
    std::vector<std::string>& log_;
    std::string name_;
};

class AppRootTest : public ::testing::Test {
  protected:
    // Only the window manager and features 0 and 28 get a factory. The slots between them stay
    // empty, so the test also covers skipping them.
    ManagerCatalog Catalog() {
        ManagerCatalog c;
        c.windowManager = {"WindowManager", [this] { return std::make_unique<Probe>(log, "window"); }};
        c.features[0] = {"MoreGameMgr", [this] { return std::make_unique<Probe>(log, "first"); }};
        c.features[28] = {"HexaManager", [this] { return std::make_unique<Probe>(log, "last"); }};
        return c;
    }
    size_t Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

    std::vector<std::string> log;
    TimeMgr timer;
};

TEST_F(AppRootTest, FeatureManagersWaitForInitMgrCtrlAndComeInTableOrder) {
    AppRoot root(Catalog());
    EXPECT_EQ(root.coreManagerCount(), 3);  // bus, table status, the window manager probe
    root.OnFrame(16, 0);
    // The window probe already ticks before InitMgrCtrl, while the feature factories have not run
    // yet.
    EXPECT_EQ(Count("tick window 16"), 1u);
    EXPECT_EQ(Count("construct first"), 0u);

    MsgSender::SendNil(MsgID::InitMgrCtrl);
    // Both features are constructed before either is initialised, so one may rely on the other's
    // existence in InitMgr. The window probe was built and initialised earlier, by the
    // constructor.
    std::vector<std::string> expected = {"construct window", "init window",    "tick window 16",
                                         "construct first",  "construct last", "init first",
                                         "init last"};
    EXPECT_EQ(log, expected);
    root.OnFrame(32, 0);
    EXPECT_EQ(Count("tick first 32"), 1u);
    EXPECT_EQ(Count("tick last 32"), 1u);

    // A second InitMgrCtrl must not build a second set of managers.
    MsgSender::SendNil(MsgID::InitMgrCtrl);
    // The count is still 1 after the repeated message, so the factory was not called again.
    EXPECT_EQ(Count("construct first"), 1u);
}

TEST_F(AppRootTest, TableStatusGateIsOpenOnceCoreManagersAreUp) {
    AppRoot root(Catalog());
    // InitMgrCtrl has not been sent here, so the answer must come from the core managers alone.
    IMessageResult* ready = MsgSender::SendNil(MsgID::GetTableStatus);
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->AsBool());
}

// A mode manager as the hexa and dice modes build theirs.
struct Mode : GameCoreBase {
    explicit Mode(int kind) : kind_(kind) {}
    int PauseKind() const override { return kind_; }
    int kind_;
};

struct PauseWindowProbe : MessageReceiver, IManager {
    void InitMgr() override {
        RegisterHandler(MsgID::OpenPauseWnd, [this](IMessage& m) {
            // The cast is unchecked: OpenPauseWnd must carry a MsgInt, whose value is the
            // PauseKind of the mode that stopped.
            kinds.push_back(static_cast<MsgInt&>(m).Value);
            return MsgRstInt::Done();
        });
    }
    std::vector<int> kinds;
};

TEST(GameCoreBaseTest, PauseReachesEveryModeButOnlyThePlayingOneStops) {
    // Declared first, so the bus exists before the receivers and is destroyed after them.
    MessageBus bus;
    Mode hexa(2), menu(1);
    PauseWindowProbe pause;
    for (IManager* m : std::initializer_list<IManager*>{&hexa, &menu, &pause}) m->InitMgr();
    // Only hexa is entered; menu stays at NONE throughout and shows that the messages leave an
    // idle mode alone.
    hexa.OnEnter(*MsgNil::Get(MsgID::OpenHexaBlock));

    MsgSender::SendNil(MsgID::Pause);
    // Exactly one entry, hexa's kind 2; had menu reacted too, its kind 1 would be in the list.
    EXPECT_EQ(pause.kinds, std::vector<int>{2});
    EXPECT_EQ(hexa.GetStatus(), GameCoreStatus::STOP);
    EXPECT_EQ(menu.GetStatus(), GameCoreStatus::NONE);
    EXPECT_FALSE(GameCoreBase::IsPlaying);

    MsgSender::SendNil(MsgID::Play);
    EXPECT_EQ(hexa.GetStatus(), GameCoreStatus::PLAYER);
    EXPECT_TRUE(GameCoreBase::IsPlaying);
    // A repeated Play must neither change the running mode nor start the idle one.
    MsgSender::SendNil(MsgID::Play);
    EXPECT_EQ(hexa.GetStatus(), GameCoreStatus::PLAYER);
    EXPECT_EQ(menu.GetStatus(), GameCoreStatus::NONE);

    hexa.OnExit(*MsgNil::Get(MsgID::CloseHexaBlock));
    EXPECT_EQ(hexa.GetStatus(), GameCoreStatus::OVER);
    EXPECT_FALSE(GameCoreBase::IsPlaying);
}

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // GameMain's offsets depend on the content scale, so each test starts from the same design
        // size of 720 by 1280.
        gui::UIContentScaler::SetContentScale(720, 1280, gui::ScreenMatchMode::MatchWidthOrHeight);
    }
    MessageBus bus;
};

TEST_F(ScreenTest, LandscapeSizeIsTurnedPortrait) {
    MainScript::GameMain(1280, 720, 0);
    EXPECT_EQ(AppParam::_DefultScreenWidth, 720);
    EXPECT_EQ(AppParam::_DefultScreenHeight, 1280);
    EXPECT_EQ(AppParam::_ScreenHeight, 1280);
    // The centre of the turned screen: 720 / 2 = 360 at scale 1.
    EXPECT_FLOAT_EQ(AppParam::offxy.x, 360);
}

TEST_F(ScreenTest, TopInsetLeavesTheUsableAreaBelowIt) {
    MainScript::GameMain(720, 1560, 80);
    EXPECT_EQ(AppParam::_ScreenWidth, 720);
    // The inset is taken off the height: 1560 - 80 = 1480.
    EXPECT_EQ(AppParam::_ScreenHeight, 1480);
    float scale = gui::UIContentScaler::scaleFactor();
    // Half the usable height in UI units, truncated before halving, plus the inset in the same
    // units. At a scale of 1 this gives 740 + 80 = 820.
    EXPECT_FLOAT_EQ(AppParam::offxy.y, std::trunc(1480 / scale) * 0.5f + 80 / scale);
}

}  // namespace
}  // namespace game
