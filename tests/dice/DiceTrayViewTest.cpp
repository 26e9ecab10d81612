// The tray's pair view from the real "Game" package: however the pair is turned, by the turn
// transitions or by a refresh, each die is turned back so that its pips stay upright.
#include <cmath>
#include <filesystem>

#include "DiceTestFixture.h"
#include "dice/DiceTrayView.h"

namespace game::test {
namespace {

// Builds the play screen from the packaged layout and checks that the turning of the pair and the
// counter-turning of its dice cancel out. The fixture walks from the screen down to the inner
// button, whose rotation plus a die's own rotation must come to a whole turn. Angles are first
// folded into one turn, because fmod keeps the sign: -90 becomes 270. The test then takes the tray
// view, the transitions and the current piece through four turns in step.
float Upright(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

class DiceTrayViewTest : public DiceTest {
  protected:
    void SetUp() override {
        DiceTest::SetUp();
        gui::UIPackage::RemoveAllPackages();
        ASSERT_NE(gui::UIPackage::AddPackageFromFolder(
                      std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Game", "UI/Game"),
                  nullptr);
        screen_ = gui::UIPackage::CreateObject("Game", "DiceMain");
        ASSERT_NE(screen_, nullptr);
        rotate_ = screen_->As<gui::GComponent>()->GetChildAs<gui::GComponent>("_Rotate");
        ASSERT_NE(rotate_, nullptr);
        // Parent and child share the name _UIDouble: the outer one owns the transitions t0 to t3,
        // the inner one holds the dice.
        pair_ = rotate_->GetChildAs<gui::GComponent>("_UIDouble");
        ASSERT_NE(pair_, nullptr);
        button_ = pair_->GetChildAs<gui::GComponent>("_UIDouble");
        ASSERT_NE(button_, nullptr);
    }
    void TearDown() override {
        // The screen goes before its packages; the three raw pointers point into it and dangle
        // from here on.
        screen_.reset();
        gui::UIPackage::RemoveAllPackages();
        DiceTest::TearDown();
    }
    void ExpectPipsUpright(const std::string& when) {
        for (const char* die : {"_DiceA", "_DiceB"}) {
            gui::GObject* d = button_->GetChild(die);
            ASSERT_NE(d, nullptr);
            EXPECT_NEAR(Upright(button_->rotation() + d->rotation()), 0.0f, 0.01f) << when << " " << die;
        }
    }

    std::unique_ptr<gui::GObject> screen_;
    gui::GComponent* rotate_ = nullptr;
    gui::GComponent* pair_ = nullptr;
    gui::GComponent* button_ = nullptr;
};

TEST_F(DiceTrayViewTest, TurningThePairKeepsEachDieUpright) {
    Deal(false, 2, 5);
    DiceTrayView view(rotate_);
    for (int turn = 0; turn < 4; ++turn) {
        view.Refresh(false);
        ExpectPipsUpright("refresh at rotation " + std::to_string(turn));
        gui::Transition* t = pair_->GetTransition("t" + std::to_string(turn));
        ASSERT_NE(t, nullptr);
        t->Play();
        // A check in mid-turn catches a die that is turned back at the ends of the transition but
        // lags in between.
        gui::Automation::UpdateFrame(0.09f);  // half way through the turn
        ExpectPipsUpright("during turn " + std::to_string(turn));
        t->Stop(true, false);
        ExpectPipsUpright("after turn " + std::to_string(turn));
        // The transition moves the view alone, so the piece is turned here to match before the
        // next refresh.
        DiceGenerator::Current().Rotate();
    }
    view.Refresh(true);
    EXPECT_NEAR(Upright(button_->rotation()), 0.0f, 0.01f);
    ExpectPipsUpright("after a reset");
}

}  // namespace
}  // namespace game::test
