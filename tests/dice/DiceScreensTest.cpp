// The dice screens from the real "Game" package as a player sees them: where a die's effects start,
// and the result and pause windows laid out in every language.
#include <algorithm>
#include <filesystem>

#include "DiceTestFixture.h"
#include "core/TableStatusMgr.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceTopBar.h"
#include "services/AdBannerView.h"

namespace game::test {
namespace {

struct Box {
    float l, t, r, b;
    bool Overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

Box BoxOf(const gui::GObject& o) {
    const gui::Vec2 a = o.LocalToRoot({0, 0}), z = o.LocalToRoot({o.width(), o.height()});
    return {std::min(a.x, z.x), std::min(a.y, z.y), std::max(a.x, z.x), std::max(a.y, z.y)};
}

class DiceScreensTest : public DiceTest {
  protected:
    void SetUp() override {
        DiceTest::SetUp();
        platform::Log::SetQuiet(true);
        UseEnglishDevice();
        tables_ = std::make_unique<TableStatusMgr>();
        tables_->InitMgr();
        gui::UIPackage::RemoveAllPackages();
        ASSERT_NE(gui::UIPackage::AddPackageFromFolder(
                      std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Game", "UI/Game"),
                  nullptr);
    }
    void TearDown() override {
        screen_.reset();
        DiceBoard::UnbindCells();
        gui::UIPackage::RemoveAllPackages();
        LanguageMgr::SetLanguage("English");
        tables_.reset();
        DiceTest::TearDown();
    }
    gui::GComponent* Build(const char* name) {
        screen_ = gui::UIPackage::CreateObject("Game", name);
        return screen_ ? screen_->As<gui::GComponent>() : nullptr;
    }
    static gui::GObject* Child(gui::GComponent* view, const std::string& path) {
        gui::GObject* o = view;
        size_t start = 0;
        while (o && start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            auto* c = dynamic_cast<gui::GComponent*>(o);
            o = c ? c->GetChild(path.substr(start, end - start)) : nullptr;
            start = end + 1;
        }
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // The size a shrinking text is drawn at.
    static float DrawnSize(gui::GObject* o) {
        auto* text = dynamic_cast<gui::GTextField*>(o);
        if (!text) {
            ADD_FAILURE() << "not a text";
            return 0;
        }
        return text->drawnFontSize();
    }

    std::unique_ptr<TableStatusMgr> tables_;
    std::unique_ptr<gui::GObject> screen_;
};

// Merge stars, rocket trails and flares start where the die is drawn: its centre on its cell.
TEST_F(DiceScreensTest, ADiesEffectPointIsTheCentreOfItsCell) {
    gui::GComponent* screen = Build("DiceMain");
    ASSERT_NE(screen, nullptr);
    DiceBoard::BindCells(screen->GetChildAs<gui::GComponent>("_Desk"));
    ASSERT_TRUE(DiceBoard::HasViews());
    Lay({{0, 1}, {203, 4}, {404, 6}});
    DiceBoard::AttachAll();
    DiceBoard::ForEach([](UIDiceGrid& d) {
        ASSERT_NE(d.view(), nullptr);
        const Vector2 p = d.GlobalPoint(), cell = DiceBoard::CellPoint(d._Key);
        EXPECT_NEAR(p.x, cell.x, 0.5f) << d._Key;
        EXPECT_NEAR(p.y, cell.y, 0.5f) << d._Key;
    });
}

// The tray's plate and the lesson's ring around it stay whole: off the board and its shadow, above the
// bottom banner (the lowest 120), round the piece's centre.
TEST_F(DiceScreensTest, TheTraysPlateAndRingFitBetweenTheBoardAndTheBanner) {
    gui::GComponent* screen = Build("DiceMain");
    ASSERT_NE(screen, nullptr);
    const Box board = BoxOf(*Child(screen, "_Desk/shadow"));
    const Box piece = BoxOf(*Child(screen, "_Rotate/_SingleA"));
    for (const char* part : {"_Rotate/_Zero", "_Rotate/_GuideRing"}) {
        SCOPED_TRACE(part);
        const Box b = BoxOf(*Child(screen, part));
        EXPECT_GE(b.t, board.b);
        EXPECT_LE(b.b, 1280 - 120);
        EXPECT_NEAR((b.l + b.r) / 2, (piece.l + piece.r) / 2, 0.5f);
        EXPECT_NEAR((b.t + b.b) / 2, (piece.t + piece.b) / 2, 0.5f);
    }
}

// The score counts up as a run earns it, and a best it sets climbs with it rather than showing ahead
// of it; a new run shows its own score at once instead of counting down from the last run's.
TEST_F(DiceScreensTest, TheScoreCountsUpButANewRunStartsAtItsOwnScore) {
    gui::GComponent* screen = Build("DiceMain");
    ASSERT_NE(screen, nullptr);
    auto* score = screen->GetChildAs<gui::GProgressBar>("_Score");
    auto* best = screen->GetChildAs<gui::GProgressBar>("_Best");
    ASSERT_NE(score, nullptr);
    ASSERT_NE(best, nullptr);
    DiceTopBar bar(*screen);
    auto frame = [&](float sec) {
        gui::Automation::UpdateFrame(sec);
        bar.OnUpdate();
    };
    PlayerPrefsMgr::SetInt(DiceRunState::kMaxScore, 100);
    DiceRunState::SetScore(0);
    bar.Refresh();
    DiceRunState::SetScore(40);
    bar.TweenScore();
    frame(0.5f);
    EXPECT_EQ(Child(best, "title")->text(), "100") << "below the best";
    frame(0.6f);
    DiceRunState::SetScore(481);
    bar.TweenScore();
    frame(0.1f);
    EXPECT_EQ(Child(best, "title")->text(), "100") << "the score has not reached the old best yet";
    frame(0.4f);
    const int mid = std::stoi(Child(score, "title")->text());
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 481);
    EXPECT_EQ(Child(best, "title")->text(), Child(score, "title")->text());
    frame(0.6f);
    EXPECT_EQ(Child(score, "title")->text(), "481");
    EXPECT_EQ(Child(best, "title")->text(), "481");
    for (int next : {0, 120}) {
        DiceRunState::SetScore(next);
        bar.Refresh();
        EXPECT_EQ(Child(score, "title")->text(), std::to_string(next)) << "a new run at " << next;
        DiceRunState::SetScore(481);
        bar.Refresh();
        gui::Automation::UpdateFrame(1.1f);
    }
}

// The pause sits between the medium rectangle at the top (the ad it shows) and the bottom banner: its
// close button clear of the ad, its rows under the title, its buttons inside the panel.
TEST_F(DiceScreensTest, ThePauseFitsBetweenItsAdAndTheBanner) {
    gui::GComponent* view = Build("DicePauseWnd");
    ASSERT_NE(view, nullptr);
    const float adBottom = AdBannerView::kMediumRectMargin + AdBannerView::kMediumRectHeight;
    const Box panel = BoxOf(*Child(view, "_BtmPanel"));
    EXPECT_GE(BoxOf(*Child(view, "_BtmPanel/_CloseBtn")).t, adBottom + 6);
    EXPECT_LE(panel.b, 1280 - AdBannerView::kBannerHeight);
    const Box title = BoxOf(*Child(view, "_BtmPanel/titleShadow"));
    float above = title.b;
    for (const char* row : {"_Content/_SoundRow", "_Content/_MusicRow", "_Content/_HomeBtn"}) {
        SCOPED_TRACE(row);
        const Box b = BoxOf(*Child(view, row));
        EXPECT_GE(b.t, above + 8);
        above = b.b;
    }
    for (const char* button : {"_Content/_HomeBtn", "_Content/_ReplayBtn", "_Content/_RankBtn"})
        EXPECT_LE(BoxOf(*Child(view, button)).b, panel.b - 24) << button;
    // The row of buttons lines up with the switch rows on both sides.
    const Box row = BoxOf(*Child(view, "_Content/_SoundRow"));
    EXPECT_NEAR(BoxOf(*Child(view, "_Content/_HomeBtn")).l, row.l, 0.5f);
    EXPECT_NEAR(BoxOf(*Child(view, "_Content/_RankBtn")).r, row.r, 0.5f);
}

const char* const kLanguages[] = {"English",    "German",     "Vietnamese", "Arabic",
                                  "Japanese",   "Russian",    "French",     "Spanish",
                                  "Portuguese", "Indonesian", "Korean",     "ChineseSimplified"};

// The trophy of a new best lands between the title and the score, clear of both and of the best
// pill; the stars burst from the trophy.
TEST_F(DiceScreensTest, TheResultsTrophyLandsClearOfTheTitleTheScoreAndTheBest) {
    gui::GComponent* view = Build("DiceGameOverWnd");
    ASSERT_NE(view, nullptr);
    auto* content = view->GetChildAs<gui::GComponent>("_Content");
    ASSERT_NE(content, nullptr);
    gui::Transition* drop = content->GetTransition("tran");
    ASSERT_NE(drop, nullptr);
    auto* score = dynamic_cast<gui::GTextField*>(Child(content, "_Score/title"));
    ASSERT_NE(score, nullptr);
    score->SetText("123456");
    const Box best = BoxOf(*Child(content, "bestPill"));
    // The digits' height is about three quarters of the size; the box is taller.
    auto digits = [&] {
        const Box b = BoxOf(*score);
        const float mid = (b.t + b.b) / 2, half = DrawnSize(score) * 0.38f;
        return Box{b.l, mid - half, b.r, mid + half};
    };
    EXPECT_LE(digits().b, best.t) << "before the drop";
    drop->Play();
    drop->Stop(true, false);
    const Box trophy = BoxOf(*Child(content, "_Trophy"));
    EXPECT_FALSE(trophy.Overlaps(BoxOf(*Child(content, "titleShadow"))));
    EXPECT_LE(trophy.b, digits().t);
    EXPECT_LE(digits().b, best.t);
    const Box stars = BoxOf(*Child(content, "_Root"));
    EXPECT_NEAR((stars.t + stars.b) / 2, (trophy.t + trophy.b) / 2, 1.0f);
    EXPECT_NEAR((stars.l + stars.r) / 2, (trophy.l + trophy.r) / 2, 1.0f);
    // The buttons stay inside the panel, above the bottom banner.
    const Box panel = BoxOf(*Child(view, "_BtmPanel"));
    for (const char* button : {"_LookAds", "_Continue"}) EXPECT_LE(BoxOf(*Child(content, button)).b, panel.b);
    EXPECT_LE(panel.b, 1280 - 120);
}

// Every text of the result and pause windows is drawn at 24 or larger in every language, and the best
// label keeps clear of the best score.
TEST_F(DiceScreensTest, ResultAndPauseTextsStayReadableInEveryLanguage) {
    struct Text {
        const char* path;
        const char* key;
    };
    const Text result[] = {{"_Content/_BestLab", "最高分"},
                           {"_Content/_LookAds/title", "免费[大]"},
                           {"_Content/_Continue/title", "继续[大]"}};
    const Text pause[] = {{"_Content/_SoundRow/title", "声音"},
                          {"_Content/_MusicRow/title", "音乐"},
                          {"_Content/_HomeBtn/title", "主页[大]"},
                          {"_Content/_ReplayBtn/title", "重新开始[大]"}};
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        LanguageMgr::SetLanguage(language);
        for (auto [window, texts] :
             {std::pair{"DiceGameOverWnd", std::vector<Text>(std::begin(result), std::end(result))},
              std::pair{"DicePauseWnd", std::vector<Text>(std::begin(pause), std::end(pause))}}) {
            gui::GComponent* view = Build(window);
            ASSERT_NE(view, nullptr);
            for (const Text& t : texts) {
                gui::GObject* o = Child(view, t.path);
                ASSERT_NE(o, nullptr);
                o->SetText(LocalizedText(t.key));
                EXPECT_GE(DrawnSize(o), 24 - 0.01f) << window << " " << t.path << " '" << o->text() << "'";
            }
        }
        gui::GComponent* screen = Build("DiceMain");
        ASSERT_NE(screen, nullptr);
        gui::GObject* gift = Child(screen, "_Gift/title");
        for (std::string text : {LocalizedText("领取"), std::string("59:59")}) {
            gift->SetText(text);
            EXPECT_GE(DrawnSize(gift), 24 - 0.01f) << "the gift's '" << text << "'";
        }
        const Box giftBox = BoxOf(*Child(screen, "_Gift"));
        EXPECT_LE(giftBox.r, 720 - 8);
        for (const char* other : {"_Score", "_BestPill"})
            EXPECT_FALSE(giftBox.Overlaps(BoxOf(*Child(screen, other))));
        // The tool guides' hint: readable, and clear of the board's top row, the pause and the gift.
        for (int code : {1001, 1002}) {
            SCOPED_TRACE(code);
            DiceGuideHints::ShowHint(code);
            auto* panel = dynamic_cast<gui::GComponent*>(gui::GRoot::inst().GetChild("引导目标"));
            ASSERT_NE(panel, nullptr);
            for (const char* text : {"title", "title1"})
                EXPECT_GE(DrawnSize(panel->GetChild(text)), 24 - 0.01f)
                    << text << " '" << panel->GetChild(text)->text() << "'";
            const Box bg = BoxOf(*panel->GetChild("bg"));
            for (const char* other : {"_Desk/n0", "_Desk/n2", "_Desk/n4", "_Pause", "_Gift", "_BestPill"})
                EXPECT_FALSE(bg.Overlaps(BoxOf(*Child(screen, other)))) << other;
            DiceGuideHints::DisposeAll();
        }
        gui::GComponent* view = Build("DiceGameOverWnd");
        gui::GObject* label = Child(view, "_Content/_BestLab");
        auto* number = dynamic_cast<gui::GTextField*>(Child(view, "_Content/_Best"));
        label->SetText(LocalizedText("最高分"));
        number->SetText("123456");
        EXPECT_GE(DrawnSize(number), 30 - 0.01f) << "a six-digit best";
        EXPECT_FALSE(BoxOf(*label).Overlaps(BoxOf(*number)));
    }
}

}  // namespace
}  // namespace game::test
