// The hexa mode's windows (ContinueWnd shared with the dice mode) built from the real "Game" package
// and filled with each language's texts: button titles stay clear of the icons beside them and
// readable, coin rows sit in the middle of their pills, the reward block clears its neighbours.
#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "HexaFixture.h"
#include "hexa/HexaTutorial.h"
#include "ui/widgets/HintPanel.h"

namespace game::test {
namespace {

struct Box {
    float l, t, r, b;
    bool Overlaps(const Box& o) const {
        return l < o.r - 0.5f && o.l < r - 0.5f && t < o.b - 0.5f && o.t < b - 0.5f;
    }
    float CentreX() const { return (l + r) / 2; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.l << "," << b.t << " .. " << b.r << "," << b.b << "]";
}

// Where an object is drawn on the screen, its scale included.
Box OnScreen(gui::GObject* o) {
    const gui::Vec2 a = o->LocalToRoot({0, 0}), z = o->LocalToRoot({o->width(), o->height()});
    return {std::min(a.x, z.x), std::min(a.y, z.y), std::max(a.x, z.x), std::max(a.y, z.y)};
}

class HexaWindowLayoutTest : public HexaRulesTest {
  protected:
    void SetUp() override {
        HexaRulesTest::SetUp();
        gui::UIPackage::RemoveAllPackages();
        ASSERT_NE(gui::UIPackage::AddPackageFromFolder(
                      std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Game", "UI/Game"),
                  nullptr);
        ASSERT_NE(gui::UIPackage::AddPackage("UI/UtilsPkg"), nullptr);
        // The numbers' font, as the game registers it at start.
        ASSERT_TRUE(gui::FontRegistry::Instance().RegisterFont("BLOCK_FONT", "Dosis-SemiBold.ttf"));
    }
    void TearDown() override {
        windows_.clear();
        gui::UIPackage::RemoveAllPackages();
        LanguageMgr::SetLanguage("English");
        HexaRulesTest::TearDown();
    }
    gui::GComponent* Window(const std::string& name) {
        auto obj = gui::UIPackage::CreateObject("Game", name);
        auto* view = obj ? obj->As<gui::GComponent>() : nullptr;
        if (view) windows_.push_back(std::move(obj));
        return view;
    }
    std::vector<std::unique_ptr<gui::GObject>> windows_;
};

constexpr const char* kLanguages[] = {"English", "German",  "Vietnamese", "Arabic",     "Japanese", "Russian",
                                      "French",  "Spanish", "Portuguese", "Indonesian", "Korean"};

TEST_F(HexaWindowLayoutTest, ButtonTitlesStayClearOfTheirIconsAndReadableInEveryLanguage) {
    struct Case {
        const char* window;
        const char* button;
        const char* key;  // a localised text, or the raw title when `raw`
        bool raw;
    };
    const Case cases[] = {
        {"ContinueWnd", "_LookAds", "免费[大]", false}, {"ContinueWnd", "_UseCoins", "600", true},
        {"AddProps", "_LookAds", "免费[大]", false},    {"AddProps", "_UseCoins", "300", true},
        {"GameOverWnd", "_LookAds", "免费[大]", false}, {"MergeNumWnd", "_LookAds", "+105", true},
        {"MergeNumWnd", "_Claim", "+5", true},          {"MergeNumWnd", "_Free", "+105", true},
        {"ContinueWnd", "_Free", "免费[大]", false},
    };
    for (const char* language : kLanguages) {
        LanguageMgr::SetLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.window + "/" + c.button);
            gui::GComponent* view = Window(c.window);
            ASSERT_NE(view, nullptr);
            auto* button = view->GetChildAs<gui::GButton>(c.button);
            ASSERT_NE(button, nullptr);
            button->SetText(c.raw ? std::string(c.key) : LocalizedText(c.key));
            auto* title = dynamic_cast<gui::GTextField*>(button->GetChild("title"));
            ASSERT_NE(title, nullptr);
            EXPECT_GE(title->drawnFontSize(), 24.0f - 0.01f) << title->text();
            // At rest and while pressed.
            gui::Controller* state = button->GetController("button");
            ASSERT_NE(state, nullptr);
            for (const char* page : {"up", "down"}) {
                SCOPED_TRACE(page);
                state->SetSelectedPage(page);
                const Box face = OnScreen(button);
                const Box text = OnScreen(title);
                EXPECT_GE(face.r - text.r, 14.0f - 0.5f)
                    << "title " << text << " runs to the edge of " << face;
                for (const char* side : {"video", "coin", "coin2", "_CoinNum"}) {
                    gui::GObject* o = button->FindChild(side);
                    if (!o || !o->visible()) continue;
                    EXPECT_FALSE(OnScreen(o).Overlaps(text))
                        << side << " " << OnScreen(o) << ", title " << text;
                }
                gui::GObject* video = button->FindChild("video");
                gui::GObject* coin = button->FindChild("coin2");
                if (video && coin) {
                    EXPECT_FALSE(OnScreen(video).Overlaps(OnScreen(coin)));
                }
            }
            state->SetSelectedPage("up");
        }
        windows_.clear();
    }
}

// Every one-line caption of the hexa screens and windows is drawn at 24 or larger in every language.
TEST_F(HexaWindowLayoutTest, CaptionsStayAtLeast24InEveryLanguage) {
    struct Case {
        const char* window;
        const char* path;
        const char* key;  // "{0}" becomes 8
    };
    const Case cases[] = {
        {"HexaBlockWnd", "_BestScore/_ScoreLab", "最高分"},
        {"HexaBlockWnd", "_TotayScore/_ScoreLab", "今日最高分"},
        {"NullStep", "_Band/_Tips", "无法继续操作"},
        {"NewScore", "_Card/_Title", "恭喜！"},
        {"NewScore", "_Card/_DescLab", "最高分"},
        {"NewScoreToday", "_Card/_DescLab", "今日最高分"},
        {"TargetWnd", "_Card/_Title", "目标"},
        {"TargetWnd", "_DescLab2", "点击继续游戏！"},
        {"GuideGoodWnd", "_Card/_DescLab", "点击继续游戏！"},
        {"GuideGoodWnd", "_Card/_DescLab", "恭喜！"},
        {"GuideGoodWnd", "_DescLab1", "点击开始游戏！"},
        {"PauseWnd", "_BtmPanel/title", "暂停！"},
        {"PauseWnd", "_SoundLab", "声音"},
        {"PauseWnd", "_MusicLab", "音乐"},
        {"ContinueWnd", "_Title", "继续？"},
        {"AddProps", "_BtmPanel/title", "增加{0}步来帮助你！"},
        {"MergeNumWnd", "_BtmPanel/title", "奖励！"},
        {"MergeNumWnd", "_DescLab", "你已经合并到{0}！"},
        {"MergeNumWnd", "_DescLab1", "这是你的奖励！"},
        {"GameOverWnd", "_BestLab", "最高分"},
        {"GoodWnd", "_BtmPanel/title", "五星好评！"},
    };
    for (const char* language : kLanguages) {
        LanguageMgr::SetLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.window + "/" + c.path);
            gui::GComponent* view = Window(c.window);
            ASSERT_NE(view, nullptr);
            auto* text = dynamic_cast<gui::GTextField*>(view->FindChildByPath(c.path));
            ASSERT_NE(text, nullptr);
            std::string shown = LocalizedText(c.key);
            if (const size_t at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, "8");
            text->SetText(shown);
            EXPECT_GE(text->drawnFontSize(), 24.0f - 0.01f) << shown;
        }
        windows_.clear();
    }
}

// The lesson's bubbles over the tray and the delete tool grow with their text: drawn at 24 or larger,
// on the screen, the tail still pointing at the tool's middle; so does the hint panel's action pill,
// inside its panel.
TEST_F(HexaWindowLayoutTest, LessonBubblesFitTheirTextOnTheScreen) {
    for (const char* language : kLanguages) {
        LanguageMgr::SetLanguage(language);
        gui::GComponent* screen = Window("HexaBlockWnd");
        ASSERT_NE(screen, nullptr);
        gui::GRoot::inst().SetSize(720, 1280);
        for (auto [tool, key] : {std::pair{"_Touch", "点击旋转"}, std::pair{"_Delete", "点击使用"}}) {
            SCOPED_TRACE(std::string(language) + " " + tool);
            auto* owner = screen->GetChildAs<gui::GComponent>(tool);
            ASSERT_NE(owner, nullptr);
            auto* bubble = owner->GetChildAs<gui::GComponent>("_Qipao");
            ASSERT_NE(bubble, nullptr);
            const float middle = OnScreen(owner).CentreX();
            bubble->SetText(LocalizedText(key));
            HexaTutorial::FitBubble(bubble);
            auto* title = dynamic_cast<gui::GTextField*>(bubble->GetChild("title"));
            ASSERT_NE(title, nullptr);
            EXPECT_GE(title->drawnFontSize(), 24.0f - 0.01f) << title->text();
            const Box box = OnScreen(bubble->GetChild("bg"));
            EXPECT_GE(box.l, 0.0f);
            EXPECT_LE(box.r, 720.0f);
            EXPECT_NEAR(OnScreen(bubble->GetChild("tail")).CentreX(), middle, 1.0f) << "bubble " << box;
        }
        // The hint panel's action pill, as wide as the play screen's hint area.
        gui::GComponent* hint = Window("引导目标");
        ASSERT_NE(hint, nullptr);
        hint->SetSize(720, hint->height());
        for (const char* key : {"拖动方块", "点击旋转", "点击使用", "拖动炸弹"}) {
            SCOPED_TRACE(std::string(language) + " " + key);
            auto* action = dynamic_cast<gui::GTextField*>(hint->GetChild("title1"));
            ASSERT_NE(action, nullptr);
            action->SetText(LocalizedText(key));
            HintPanel::FitAction(*hint);
            EXPECT_GE(action->drawnFontSize(), 24.0f - 0.01f) << action->text();
            const Box pill = OnScreen(hint->GetChild("pill")), panel = OnScreen(hint->GetChild("bg"));
            EXPECT_TRUE(pill.l >= panel.l && pill.r <= panel.r) << "pill " << pill << ", panel " << panel;
            EXPECT_NEAR(pill.CentreX(), panel.CentreX(), 0.5f);
            EXPECT_NEAR(OnScreen(action).CentreX(), pill.CentreX(), 0.5f);
            // The text never runs to the pill's round ends.
            EXPECT_GE(OnScreen(action).l, pill.l + 20 - 0.5f)
                << "text " << OnScreen(action) << ", pill " << pill;
            EXPECT_LE(OnScreen(action).r, pill.r - 20 + 0.5f)
                << "text " << OnScreen(action) << ", pill " << pill;
        }
        windows_.clear();
    }
}

// An icon with its number beside it (left-aligned) sits in the middle of what holds it.
TEST_F(HexaWindowLayoutTest, CoinAndToolRowsSitInTheMiddleOfTheirPills) {
    struct Case {
        const char* window;
        const char* icon;
        const char* number;
        const char* text;
        const char* holder;  // empty: the screen's middle
    };
    for (const Case& c : {Case{"GameOverWnd", "_ImageCoin", "_CoinLabel", "10", "coinPill"},
                          Case{"GuideGoodWnd", "_Card/coinIcon", "_Card/_Coin", "100", "_Card/coinPill"},
                          Case{"AddProps", "tool", "_PropsNum", "+3", ""}}) {
        SCOPED_TRACE(c.window);
        gui::GComponent* view = Window(c.window);
        ASSERT_NE(view, nullptr);
        gui::GObject* icon = view->FindChildByPath(c.icon);
        auto* number = dynamic_cast<gui::GTextField*>(view->FindChildByPath(c.number));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(number, nullptr);
        number->SetText(c.text);
        const float left = OnScreen(icon).l;
        const float right = OnScreen(number).l + number->textWidth();
        ASSERT_LE(right, OnScreen(number).r);
        const float middle = *c.holder ? OnScreen(view->FindChildByPath(c.holder)).CentreX() : 360.0f;
        EXPECT_NEAR((left + right) / 2, middle, 12.0f) << "the row spans " << left << " .. " << right;
    }
}

// The new number's block on the reward window clears the title pill above it and the line below.
TEST_F(HexaWindowLayoutTest, TheRewardBlockClearsTheTitleAndTheCaption) {
    gui::GComponent* view = Window("MergeNumWnd");
    ASSERT_NE(view, nullptr);
    const Box block = OnScreen(view->GetChild("_Item"));
    for (const char* other : {"_BtmPanel/titleBg", "_DescLab"}) {
        gui::GObject* o = view->FindChildByPath(other);
        ASSERT_NE(o, nullptr) << other;
        EXPECT_FALSE(block.Overlaps(OnScreen(o))) << "block " << block << ", " << other << " " << OnScreen(o);
    }
}

// The goal card: the goal (the block, or the trophy of the best score) sits on the plain card with the
// rays turning about it, and the tap hint between the card and the play screen's tray.
TEST_F(HexaWindowLayoutTest, TheGoalCardCentresItsRaysOnTheGoalAndKeepsTheHintOffTheTray) {
    gui::GComponent* screen = Window("HexaBlockWnd");
    gui::GComponent* view = Window("TargetWnd");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(view, nullptr);
    auto* card = view->GetChildAs<gui::GComponent>("_Card");
    ASSERT_NE(card, nullptr);
    for (auto [page, goal] : {std::pair{0, "_Item"}, std::pair{2, "trophy"}}) {
        SCOPED_TRACE(goal);
        view->GetController("_Mode")->SetSelectedIndex(page);
        const Box g = OnScreen(card->GetChild(goal)), rays = OnScreen(card->GetChild("rays"));
        EXPECT_NEAR(rays.CentreX(), g.CentreX(), 6.0f);
        EXPECT_NEAR((rays.t + rays.b) / 2, (g.t + g.b) / 2, 12.0f) << "rays " << rays << ", goal " << g;
        for (int i = 0; i < card->numChildren(); ++i) {
            gui::GObject* o = card->GetChildAt(i);
            if (!dynamic_cast<gui::GGraph*>(o) || o->name() == "bg" || o->name() == "shadow") continue;
            EXPECT_FALSE(OnScreen(o).Overlaps(g))
                << o->name() << " " << OnScreen(o) << " under the goal " << g;
        }
    }
    const Box hint = OnScreen(view->GetChild("_DescLab2"));
    EXPECT_FALSE(hint.Overlaps(OnScreen(screen->GetChild("_Touch")))) << hint;
    EXPECT_FALSE(hint.Overlaps(OnScreen(card->GetChild("shadow")))) << hint;
}

// The renderer strokes square rectangles only: an outline on a rounded rectangle would show square
// corners round a round shape, and an ellipse's outline is not drawn at all. Rings are filled shapes
// laid behind.
TEST(HexaWindowFiles, DrawOutlinesOnlyOnSquareRectangles) {
    for (const char* file :
         {"HexaBlockWnd", "HexaBlocks", "PauseWnd", "GameOverWnd", "ContinueWnd", "TargetWnd", "NullStep",
          "NewScore", "NewScoreToday", "MergeNumWnd", "AddProps", "GoodWnd", "GuideGoodWnd"}) {
        SCOPED_TRACE(file);
        pugi::xml_document doc;
        const auto path =
            std::filesystem::path(MERGEDUO_RES_DIR) / "UI" / "Game" / (std::string(file) + ".xml");
        ASSERT_TRUE(doc.load_file(path.c_str()));
        for (const pugi::xpath_node& n : doc.select_nodes("//graph[@line-size]")) {
            const pugi::xml_node g = n.node();
            EXPECT_TRUE(std::string(g.attribute("shape").as_string("rect")) == "rect" &&
                        g.attribute("radius").as_float(0) == 0)
                << g.attribute("name").as_string() << " draws an outline the renderer cannot";
        }
    }
}

}  // namespace
}  // namespace game::test
