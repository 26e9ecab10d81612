// Coin flights through the bus with a real FlyMgr: icon counts over frames, arrivals, callbacks.
#include <cmath>

#include "WidgetFixture.h"
#include "ui/widgets/Beizer.h"
#include "ui/widgets/FlyMgr.h"

namespace game::test {
namespace {

class FlyMgrTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        fly.InitMgr();
        target = gui::GRoot::inst().AddChild(std::make_unique<gui::GGraph>());
        target->SetName("counter");
        target->SetXY(600, 80);
        target->SetSize(60, 60);
    }
    // One frame: the flights move by 16 ms, then tweens and timers run.
    void Frame() {
        fly.Advance(16);
        gui::Automation::UpdateFrame(0.016f);
        ++frames;
    }
    int StartedIcons() const {
        int n = 0;
        for (const Beizer* b : fly.Flying()) n += b->Started();
        return n;
    }

    FlyMgr fly;
    gui::GObject* target = nullptr;
    int frames = 0;
};

TEST_F(FlyMgrTest, EightMeansNineIconsOneHundredMsApartAndOneCallbackWhenTheLastArrives) {
    int calls = 0;
    int flyingAtCallback = -1;
    MsgSender::PlayLoopBeizer(
        {100, 1000}, {630, 110},
        [&] {
            ++calls;
            flyingAtCallback = static_cast<int>(fly.Flying().size());
        },
        target, 1, "", 8, 60);
    ASSERT_EQ(fly.Flying().size(), 9u);
    EXPECT_EQ(fly.LastCount(), 9);

    // Icon i starts in the first frame whose clock passes i * 100 ms.
    std::vector<int> startedAt;
    int maxLive = 0;
    while (!fly.Flying().empty() && frames < 600) {
        const int before = StartedIcons() + (9 - static_cast<int>(fly.Flying().size()));
        Frame();
        const int after = StartedIcons() + (9 - static_cast<int>(fly.Flying().size()));
        for (int k = before; k < after; ++k) startedAt.push_back(frames * 16);
        maxLive = std::max(maxLive, StartedIcons());
        if (calls == 0) {
            EXPECT_EQ(probe.Sounds("通用-金币"), 9 - static_cast<int>(fly.Flying().size()));
        }
    }
    ASSERT_TRUE(fly.Flying().empty());
    ASSERT_EQ(startedAt.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_GT(startedAt[i], i * 100) << "icon " << i;
        EXPECT_LE(startedAt[i], i * 100 + 16) << "icon " << i;
    }
    EXPECT_GT(maxLive, 1);  // they overlap in the air
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flyingAtCallback, 1);  // the ninth, still in the list when it lands
    EXPECT_EQ(probe.Sounds("通用-金币"), 9);

    // Nine pulses, each ending in a buzz; the target is back at its size.
    RunUi(400);
    EXPECT_EQ(probe.vibrations.size(), 9u);
    for (auto [ms, amplitude] : probe.vibrations) {
        EXPECT_EQ(ms, 15);
        EXPECT_EQ(amplitude, 170);
    }
    EXPECT_FLOAT_EQ(target->scaleX(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FlyMgrTest, IconsFollowTheBentCurveIntoTheTargetAndParkInThePool) {
    MsgSender::PlayLoopBeizer({100, 1000}, {600, 100}, {}, nullptr, 1, "", 0, 150);
    ASSERT_EQ(fly.Flying().size(), 1u);
    const Beizer* icon = fly.Flying()[0];
    Frame();
    gui::GObject* view = icon->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->renderLayer(), AppParam::_CoinTopLayer);
    EXPECT_EQ(view->parent(), &gui::GRoot::inst());
    EXPECT_EQ(view->As<gui::GComponent>()->GetChild("icon")->icon(), "ui://UtilsPkg/_Coin");
    // Each frame moves at most 0.9 units per ms, toward one path point.
    gui::Vec2 last = view->xy();
    float furthestFromLine = 0;
    while (!fly.Flying().empty() && frames < 600) {
        Frame();
        if (fly.Flying().empty()) break;
        const gui::Vec2 now = view->xy();
        EXPECT_LE(std::hypot(now.x - last.x, now.y - last.y), 0.9f * 16 + 1e-3f);
        last = now;
        // Distance from the straight line start -> end: the bend pulls the path off it.
        const float d = std::abs((600 - 100) * (1000 - now.y) - (100 - 1000) * (100 - now.x)) /
                        std::hypot(500.0f, 900.0f);
        furthestFromLine = std::max(furthestFromLine, d);
    }
    EXPECT_GT(furthestFromLine, 50);
    EXPECT_NEAR(last.x, 600, 1e-3);
    EXPECT_NEAR(last.y, 100, 1e-3);
    EXPECT_EQ(view->x(), -5000);  // parked, kept for the next flight
}

TEST_F(FlyMgrTest, WarmPoolFliesAgainWithoutNewIconsOrViews) {
    // Idle icons are handed out oldest first, so the warm-up flight is big enough to give every
    // icon of the pool (some left by earlier tests with their views gone) a view.
    TypePool* existing = ObjectPool::FindPool(typeid(Beizer));
    const int icons = 5 + (existing ? static_cast<int>(existing->IdleCount()) : 0);
    auto flyAll = [&] {
        MsgSender::PlayLoopBeizer({100, 900}, {600, 100}, {}, target, 1, "ui://UtilsPkg/_Coin", icons - 1,
                                  30);
        while (!fly.Flying().empty() && frames < 2000) Frame();
        RunUi(400);
    };
    flyAll();
    TypePool* pool = ObjectPool::FindPool(typeid(Beizer));
    ASSERT_NE(pool, nullptr);
    const size_t owned = pool->OwnedCount();
    const size_t idle = pool->IdleCount();
    const int objects = gui::GObject::liveObjects();
    flyAll();
    EXPECT_EQ(pool->OwnedCount(), owned);
    EXPECT_EQ(pool->IdleCount(), idle);
    EXPECT_EQ(gui::GObject::liveObjects(), objects);
}

TEST_F(FlyMgrTest, DegeneratePathFinishesAfterItsTenPoints) {
    int calls = 0;
    MsgSender::PlayLoopBeizer(
        {300, 300}, {300, 300}, [&] { ++calls; }, nullptr, 1, "", 0, 100);
    ASSERT_EQ(fly.Flying().size(), 1u);
    EXPECT_EQ(fly.Flying()[0]->Path().size(), 10u);
    // One frame per point (each one a snap; the first frame also starts the icon), then the frame
    // that reports the end.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(fly.Flying().size(), 1u);
    Frame();
    EXPECT_TRUE(fly.Flying().empty());
    EXPECT_EQ(calls, 1);
}

TEST_F(FlyMgrTest, EnlargedIconKeepsItsScaleUntil160FromTheEndThenShrinksToOneBy100) {
    MsgSender::PlayLoopBeizer({360, 1100}, {360, 100}, {}, nullptr, 1.6f, "", 0, 0);
    const Beizer* icon = fly.Flying()[0];
    bool sawShrinking = false;
    while (!fly.Flying().empty() && frames < 600) {
        Frame();
        if (fly.Flying().empty() || icon->View() == nullptr) break;
        const gui::GObject* v = icon->View();
        const float d = std::hypot(v->x() - 360, v->y() - 100);
        if (d >= 160) {
            EXPECT_FLOAT_EQ(v->scaleX(), 1.6f) << "at " << d;
        } else if (d <= 100) {
            EXPECT_FLOAT_EQ(v->scaleX(), 1) << "at " << d;
        } else {
            EXPECT_NEAR(v->scaleX(), d * 0.01f, 1e-4) << "at " << d;
            sawShrinking = true;
        }
    }
    EXPECT_TRUE(sawShrinking);
}

TEST_F(FlyMgrTest, PlayBeizerFliesTwentyOneIconsWithOneCallback) {
    int calls = 0;
    MsgSender::SendCbVec2Img(
        MsgID::PlayBeizer, {100, 900}, {600, 100}, [&] { ++calls; }, nullptr, 3, "", 0, 0);
    ASSERT_EQ(fly.Flying().size(), 21u);
    while (!fly.Flying().empty() && frames < 2000) {
        Frame();
        if (!fly.Flying().empty()) {
            for (const Beizer* b : fly.Flying())
                if (b->View() && b->Started()) {
                    EXPECT_LE(b->View()->scaleX(), 1.0f);
                }
        }
    }
    EXPECT_TRUE(fly.Flying().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(probe.Sounds("通用-金币"), 21);
}

TEST_F(FlyMgrTest, CallbackMayStartTheNextFlight) {
    int second = 0;
    MsgSender::PlayLoopBeizer(
        {100, 900}, {600, 100},
        [&] {
            MsgSender::PlayLoopBeizer(
                {600, 100}, {100, 900}, [&] { ++second; }, nullptr, 1, "", 2, -40);
        },
        nullptr, 1, "", 1, 40);
    while (!fly.Flying().empty() && frames < 2000) Frame();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(probe.Sounds("通用-金币"), 2 + 3);
}

TEST_F(FlyMgrTest, AMessageOfTheWrongKindFliesNothing) {
    EXPECT_EQ(MsgSender::SendInt(MsgID::PlayLoopBeizer, 8), nullptr);
    EXPECT_TRUE(fly.Flying().empty());
}

TEST_F(FlyMgrTest, TargetDestroyedMidFlightStillEndsTheFlight) {
    int calls = 0;
    MsgSender::PlayLoopBeizer(
        {100, 900}, {600, 100}, [&] { ++calls; }, target, 1, "", 2, 0);
    for (int i = 0; i < 5; ++i) Frame();
    target->Dispose();
    while (!fly.Flying().empty() && frames < 2000) Frame();
    RunUi(300);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(probe.vibrations.empty());
    EXPECT_EQ(probe.Sounds("通用-金币"), 3);
}

}  // namespace
}  // namespace game::test
