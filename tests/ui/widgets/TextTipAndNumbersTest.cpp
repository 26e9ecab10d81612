// Text tips, rising numbers and the button flash on the real shared packages.
#include <algorithm>

#include "Screenshot.h"
#include "WidgetFixture.h"
#include "data/Data.h"
#include "services/SDKUtils.h"
#include "ui/widgets/Beizer.h"
#include "ui/widgets/ButtonFlash.h"
#include "ui/widgets/ButtonFlashMgr.h"
#include "ui/widgets/FlyMgr.h"
#include "ui/widgets/TextTipMgr.h"
#include "ui/widgets/UIText1.h"

namespace game::test {
namespace {

// Runs the tips in English so that texts can be compared literally; the language is global state,
// hence the reset in TearDown.
class TextTipTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        LanguageMgr::SetLanguage("English");
        tips.InitMgr();
    }
    void TearDown() override {
        LanguageMgr::ResetForTests();
        WidgetTest::TearDown();
    }
    TextTipMgr tips;
};

TEST_F(TextTipTest, AFormatTipShowsTheLocalisedFormatFilledInAtTheCentre) {
    gui::GObject* label = tips.Label();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->visible());  // nothing shows before the first tip
    // The first string is the key of a format and the second fills its {0}: the English format
    // with "5" gives "Claim x5". The message returns no result.
    EXPECT_EQ(MsgSender::SendString2(MsgID::TextTip, "领取 x{0}", "5"), nullptr);
    EXPECT_EQ(label->text(), "Claim x5");
    EXPECT_TRUE(label->visible());
    EXPECT_TRUE(label->As<gui::GComponent>()->GetTransition("tran")->playing());
    EXPECT_FLOAT_EQ(label->x(), gui::GRoot::inst().width() * 0.5f);
    EXPECT_FLOAT_EQ(label->y(), gui::GRoot::inst().height() * 0.5f);

    Screenshot shot;
    // The backdrop goes in at index 0, beneath the label, and gives the pixel count a known colour
    // to compare with.
    AddBackdrop();
    RunUi(400);
    shot.Take("tip_claim_x5");
    // The box is 600 by 120, or 72000 pixels, so well over a quarter of it must be covered by the
    // tip.
    EXPECT_GT(shot.Differing(60, 580, 660, 700, {0xFF, 0xF4, 0xE6, 255}), 20000);

    // A plain tip replaces the text and replays; then the tip hides itself again.
    MsgSender::SendString(MsgID::TextTip, "领取");
    EXPECT_EQ(label->text(), "Claim");
    RunUi(2200);
    EXPECT_FALSE(label->visible());
}

TEST_F(TextTipTest, AnyOtherTipMessageOnlyRecentresTheLabel) {
    gui::GObject* label = tips.Label();
    ASSERT_NE(label, nullptr);
    // Moved away from the centre first, so that the recentring can be seen at all.
    label->SetXY(5, 5);
    MsgSender::SendNil(MsgID::TextTip);
    // Half of the 720-unit root width. The message has no text, so the label is placed but neither
    // filled nor shown.
    EXPECT_FLOAT_EQ(label->x(), 360);
    EXPECT_FALSE(label->visible());
    EXPECT_TRUE(label->text().empty());
}

// The longest tip, the ad not being ready, is a sentence: it takes two lines before it shrinks, and
// stays at the smallest text size (24) or larger in every language.
TEST_F(TextTipTest, ASentenceLongTipStaysReadableInEveryLanguage) {
    gui::GObject* label = tips.Label();
    ASSERT_NE(label, nullptr);
    // The font size after shrinking belongs to the inner text field, not to the label component,
    // so that child is measured.
    auto* title = dynamic_cast<gui::GTextField*>(label->As<gui::GComponent>()->GetChild("title"));
    ASSERT_NE(title, nullptr);
    for (const auto& language : LanguageMgr::Languages()) {
        // The language is changed before the tip is sent, so each pass measures a text localised
        // for that language.
        LanguageMgr::SetLanguage(std::string(language.key));
        MsgSender::SendString(MsgID::TextTip, "广告没有准备好,请保证网络通畅");
        EXPECT_GE(title->drawnFontSize(), 24 - 0.01f) << language.key << ": '" << title->text() << "'";
    }
}

using UITextTest = WidgetTest;

TEST_F(UITextTest, RisesFromBelowThePointFadesAndReturnsToThePool) {
    int done = 0;
    UIText* t = UIText::Create(300, 600, 25, [&] { ++done; });
    gui::GObject* view = t->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(), "+25");
    EXPECT_FALSE(view->touchable());
    // y grows downwards: the view starts at 600 - 50 and has climbed another 100 units, to 450, by
    // the check at 816 ms. It grows from scale 0 on the way.
    EXPECT_FLOAT_EQ(view->y(), 550);
    EXPECT_FLOAT_EQ(view->scaleX(), 0);
    TypePool* pool = ObjectPool::FindPool(typeid(UIText1));
    ASSERT_NE(pool, nullptr);
    // Counted while the number is in the air, so its return shows as exactly one more idle
    // instance.
    const size_t idle = pool->IdleCount();
    RunUi(816);
    EXPECT_FLOAT_EQ(view->y(), 450);
    // The horizontal position may fall up to 50 units to either side of the requested 300, so a
    // range is checked instead of a value.
    EXPECT_GE(view->x(), 250);
    EXPECT_LT(view->x(), 350);
    EXPECT_FLOAT_EQ(view->scaleX(), 1);
    EXPECT_FLOAT_EQ(view->alpha(), 1);
    EXPECT_EQ(done, 0);
    // 1344 ms after the start the fade is over: the callback has run once, and the view is hidden
    // but kept.
    RunUi(528);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(pool->IdleCount(), idle + 1);
    // The next number reuses the instance and its view.
    const int objects = gui::GObject::liveObjects();
    // An unchanged object count shows that the old view was taken over with the instance, and it
    // must be made visible again after being hidden.
    UIText* again = UIText::Create(100, 100, 3);
    EXPECT_EQ(again, t);
    EXPECT_EQ(gui::GObject::liveObjects(), objects);
    EXPECT_TRUE(view->visible());
}

// The image gets a panel of its own, so the panel's child count tells directly whether a flash was
// added.
class ButtonFlashTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel =
            static_cast<gui::GComponent*>(gui::GRoot::inst().AddChild(std::make_unique<gui::GComponent>()));
        panel->SetSize(720, 1280);
        auto img = std::make_unique<gui::GGraph>();
        img->DrawRect(240, 96, gui::Color{0x3B, 0xB2, 0x73, 255}, 30);
        img->SetXY(240, 600);
        img->SetName("face");
        image = panel->AddChild(std::move(img));
    }
    void TearDown() override {
        SDKUtils::inst->_VersionNum = saved;
        WidgetTest::TearDown();
    }
    // Read when the fixture is constructed, before a test body changes the shared version number;
    // TearDown puts it back.
    int saved = SDKUtils::inst->_VersionNum;
    gui::GComponent* panel = nullptr;
    gui::GObject* image = nullptr;
};

TEST_F(ButtonFlashTest, OldHostsKeepThePlainImage) {
    // 23 is the last version refused and 24, in the next test, the first accepted, so the pair
    // pins the boundary.
    SDKUtils::inst->_VersionNum = 23;
    EXPECT_EQ(ButtonFlashMgr::ApplyButtonFlash(image, 135, 0.05f, 3.3f, 3), nullptr);
    EXPECT_EQ(panel->numChildren(), 1);
}

TEST_F(ButtonFlashTest, TheFlashCarriesItsParametersSitsOverTheImageAndReplacesAnEarlierOne) {
    SDKUtils::inst->_VersionNum = 24;
    // The first flash has different values throughout, so the material checks below would fail if
    // it were kept.
    ButtonFlash* first = ButtonFlashMgr::ApplyButtonFlash(image, 120, 0.1f, 2, 1);
    ASSERT_NE(first, nullptr);
    ButtonFlash* flash = ButtonFlashMgr::ApplyButtonFlash(image, 135, 0.05f, 3.3f, 3);
    ASSERT_NE(flash, nullptr);
    // The image and one flash; a flash that piled up instead of replacing the earlier one would
    // make three.
    EXPECT_EQ(panel->numChildren(), 2);
    // Siblings are drawn in index order, so the next index puts the flash directly over its image.
    EXPECT_EQ(panel->GetChildIndex(flash), panel->GetChildIndex(image) + 1);
    const ButtonFlashMaterial& m = flash->material();
    EXPECT_EQ(m.shader, "SorvikStudio/ButtonFlash");
    EXPECT_EQ(m._FlashColor, (gui::Color{255, 255, 255, 255}));
    EXPECT_EQ(m._MainColor, (gui::Color{255, 255, 255, 0}));
    EXPECT_EQ(m._Angle, 135);
    EXPECT_FLOAT_EQ(m._Width, 0.05f);
    EXPECT_FLOAT_EQ(m._LoopTime, 3.3f);
    EXPECT_EQ(m._Interval, 3);
    // A 0.3 s sweep every 3.3 s.
    EXPECT_FLOAT_EQ(flash->SweepAt(0), 0);
    // The loop time less the interval, 3.3 - 3, leaves a 0.3 s sweep, and 0.15 s is half of it. A
    // negative result, as at 1.0 s, means the band is resting.
    EXPECT_NEAR(flash->SweepAt(0.15), 0.5, 1e-3);
    EXPECT_LT(flash->SweepAt(1.0), 0);
    EXPECT_NEAR(flash->SweepAt(3.3 + 0.15), 0.5, 1e-3);
}

TEST_F(ButtonFlashTest, TheBandBrightensOnlyTheImage) {
    SDKUtils::inst->_VersionNum = 30;
    ButtonFlash* flash = ButtonFlashMgr::ApplyButtonFlash(image, 135, 0.05f, 3.3f, 3);
    ASSERT_NE(flash, nullptr);
    Screenshot shot;
    AddBackdrop();
    platform::Time::Reset();
    // The clock is set directly: 13.35 s is four whole loops plus half a sweep.
    platform::Time::BeginFrame(3.3 * 4 + 0.15, 0);  // mid-sweep
    shot.Take("button_flash_mid");
    const int brightInside = shot.Differing(240, 600, 480, 696, {0x3B, 0xB2, 0x73, 255}, 30);
    EXPECT_GT(brightInside, 500);
    // This strip ends 10 units above the image, so any change there would be the band spilling out
    // of the button.
    EXPECT_EQ(shot.Differing(0, 400, 720, 590, {0xFF, 0xF4, 0xE6, 255}, 10), 0);
    platform::Time::BeginFrame(3.3 * 4 + 1.5, 0);  // resting
    shot.Take("button_flash_rest");
    // The box is inset by 10 to stay inside the rounded corners: with radius 30 its corner lies
    // about 28.3 from the arc's centre, still on the green face.
    EXPECT_LT(shot.Differing(250, 610, 470, 686, {0x3B, 0xB2, 0x73, 255}, 30), 50);
    platform::Time::Reset();
}

// A flight in progress, drawn: nine coins strung along the curve toward the counter.
TEST_F(UITextTest, AFlightInProgressDrawsItsCoinsOnTheCurve) {
    FlyMgr fly;
    fly.InitMgr();
    AddBackdrop();
    MsgSender::PlayLoopBeizer({160, 1000}, {600, 120}, {}, nullptr, 1.4f, "", 8, 180);
    // 40 frames of 16 ms make 640 ms. With starts 100 ms apart, icons 0 to 6 of the nine have left
    // by then.
    for (int i = 0; i < 40; ++i) {
        fly.Advance(16);
        gui::Automation::UpdateFrame(0.016f);
    }
    UIText::Create(360, 700, 120);
    RunUi(300);
    Screenshot shot;
    shot.Take("fly_in_progress");
    int drawn = 0;
    for (const Beizer* b : fly.Flying())
        if (b->Started() && b->View()) {
            const gui::Vec2 p = b->View()->xy();
            // Each comparison adds 0 or 1: a coin counts as drawn when more than 400 of the 1600
            // pixels around its position differ from the backdrop.
            drawn += shot.Differing(int(p.x) - 20, int(p.y) - 20, int(p.x) + 20, int(p.y) + 20,
                                    {0xFF, 0xF4, 0xE6, 255}) > 400;
        }
    EXPECT_GE(drawn, 5);
}

}  // namespace
}  // namespace game::test
