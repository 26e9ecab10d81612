// The house ads' and the share prompt's short texts in every language: drawn at the smallest text size
// (24) or larger on their line, and kept off the edges of the badge or button that holds them.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/AdBannerView.h"
#include "ui/UiTestFixture.h"

namespace game::test {
namespace {

// Measures short texts as the real UI package lays them out. Each test builds one component on its
// own, walks to a text field by its path and reads the drawn size or the position of its box.
// SetUp has to set the resource root and load "UI/Game" before Make can create a component.
// TearDown resets the language, because the first test leaves it on the last one of the list.
class PromptTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        platform::Paths::SetResRoots({MERGEDUO_RES_DIR});
        prefs_.Open("prompt-texts");
        UseEnglishDevice();
        ResetUi();
        ASSERT_NE(gui::UIPackage::AddPackage("UI/Game"), nullptr);
    }
    void TearDown() override {
        ResetUi();
        LanguageMgr::ResetForTests();
        prefs_.Close();
    }
    // The caller owns the view. A component that cannot be made is reported here but still
    // returned as null, which FieldOf passes on, so the test stops at its own ASSERT.
    static std::unique_ptr<gui::GObject> Make(const char* component) {
        auto view = gui::UIPackage::CreateObject("Game", component);
        EXPECT_NE(view, nullptr) << component;
        return view;
    }
    // Gives null for a null view, a view without children, an unknown path or a child that is no
    // text field. The field is part of the view, so the view must be kept alive while it is used.
    static gui::GTextField* FieldOf(gui::GObject* view, const char* path) {
        auto* component = view ? view->As<gui::GComponent>() : nullptr;
        return component ? dynamic_cast<gui::GTextField*>(component->FindChildByPath(path)) : nullptr;
    }

  private:
    ScratchPrefs prefs_;
};

TEST_F(PromptTextsTest, AdAndShareTextsStayReadableInEveryLanguage) {
    struct Field {
        const char* component;
        const char* path;
        std::vector<const char*> keys;
        float scale = 1;  // the scale the game draws the view at
    };
    // The keys are the Chinese source texts that Localize translates. Where a field lists two,
    // each must fit. A '.' in a path steps into a child, so a badge's title is checked inside its
    // badge.
    const std::vector<Field> fields = {
        {"AdBanner", "_Badge.title", {"广告"}},
        {"AdBanner", "_Name", {"骰子合并", "六边形合并"}},
        {"AdBanner", "_Tagline", {"合并骰子，挑战最高分！", "合并方块，挑战最高分！"}},
        {"AdBanner", "_PlayBtn.title", {"立即试玩"}},
        {"AdOverlay", "_TopBar._Badge.title", {"广告"}},
        {"AdMediumRect", "_Badge.title", {"广告"}, AdBannerView::kMediumRectScale},
        {"AdMediumRect", "_Name", {"骰子合并", "六边形合并"}, AdBannerView::kMediumRectScale},
        {"AdMediumRect",
         "_Tagline",
         {"合并骰子，挑战最高分！", "合并方块，挑战最高分！"},
         AdBannerView::kMediumRectScale},
        {"AdMediumRect", "_PlayBtn.title", {"立即试玩"}, AdBannerView::kMediumRectScale},
        {"ShareFriendWnd", "_ShareBtn.title", {"现在分享！"}},
    };
    for (const auto& language : LanguageMgr::Languages()) {
        LanguageMgr::SetLanguage(std::string(language.key));
        for (const Field& f : fields) {
            // Built anew for each language and field, so no size left from an earlier text can
            // affect the result.
            auto view = Make(f.component);
            gui::GTextField* field = FieldOf(view.get(), f.path);
            ASSERT_NE(field, nullptr) << f.component << "/" << f.path;
            for (const char* key : f.keys) {
                field->SetText(Localize(key));
                // The drawn size is what remains after shrinking to fit, and the view's scale
                // reduces it further: at a scale of 0.8 a text would have to be drawn at 30 to
                // count as 24. The 0.01 allows for float rounding.
                EXPECT_GE(field->drawnFontSize() * f.scale, 24 - 0.01f)
                    << language.key << ": " << f.component << "/" << f.path << " '" << field->text() << "'";
            }
        }
    }
}

// However long, a title shrinks inside its badge or button face, never out to its edges.
TEST_F(PromptTextsTest, BadgeAndButtonTitlesKeepClearOfTheirEdges) {
    for (auto [component, path] : {std::pair{"AdBanner", "_Badge.title"},
                                   {"AdOverlay", "_TopBar._Badge.title"},
                                   {"AdMediumRect", "_Badge.title"},
                                   {"ShareFriendWnd", "_ShareBtn.title"},
                                   {"GoodWnd", "_GoodBtn.title"}}) {
        SCOPED_TRACE(std::string(component) + "/" + path);
        auto view = Make(component);
        gui::GTextField* title = FieldOf(view.get(), path);
        ASSERT_NE(title, nullptr);
        const gui::GObject* holder = title->parent();
        ASSERT_NE(holder, nullptr);
        // No text is set, because the box itself is measured and a title of any length shrinks
        // within it. In a holder 100 wide the box may reach from 8 to 92.
        EXPECT_GE(title->x(), 8);
        EXPECT_LE(title->x() + title->width(), holder->width() - 8);
    }
}

}  // namespace
}  // namespace game::test
