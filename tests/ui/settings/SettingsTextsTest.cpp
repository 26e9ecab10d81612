// The settings rows in every language: each row's word and the current language's name drawn at the
// smallest text size (24) or larger on their line, the name clear of the word.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/UiTestFixture.h"

namespace game::test {
namespace {

TEST(SettingsTextsTest, RowWordsAndTheLanguagesNameStayReadableInEveryLanguage) {
    platform::Log::SetQuiet(true);
    platform::Paths::SetResRoots({MERGEDUO_RES_DIR});
    ScratchPrefs prefs;
    prefs.Open("settings-texts");
    UseEnglishDevice();
    ResetUi();
    ASSERT_NE(gui::UIPackage::AddPackage("UI/Game"), nullptr);
    const std::pair<const char*, const char*> rows[] = {{"_SoundBtn", "声音"}, {"_MusicBtn", "音乐"},
                                                        {"_VibBtn", "振动"},   {"_LanguageBtn", "语言"},
                                                        {"_Yisi", "隐私"},     {"_EmailBtn", "联系我们"}};
    for (const auto& language : LanguageMgr::Languages()) {
        SCOPED_TRACE(std::string(language.key));
        LanguageMgr::SetLanguage(std::string(language.key));
        auto made = gui::UIPackage::CreateObject("Game", "Settings");
        auto* view = made ? made->As<gui::GComponent>() : nullptr;
        ASSERT_NE(view, nullptr);
        for (auto [row, key] : rows) {
            auto* title = dynamic_cast<gui::GTextField*>(view->FindChildByPath(std::string(row) + ".title"));
            ASSERT_NE(title, nullptr) << row;
            title->SetText(Localize(key));
            EXPECT_GE(title->drawnFontSize(), 24 - 0.01f) << row << " '" << title->text() << "'";
        }
        auto* word = dynamic_cast<gui::GTextField*>(view->FindChildByPath("_LanguageBtn.title"));
        auto* name = dynamic_cast<gui::GTextField*>(view->FindChildByPath("_LanguageBtn._DescLab"));
        ASSERT_TRUE(word && name);
        name->SetText(std::string(language.displayName));
        EXPECT_GE(name->drawnFontSize(), 24 - 0.01f) << "'" << name->text() << "'";
        // Right-aligned: the name starts where its drawn text begins.
        const float nameLeft = name->x() + name->width() - std::min(name->textWidth(), name->width());
        EXPECT_LE(word->x() + std::min(word->textWidth(), word->width()), nameLeft - 8);
    }
    ResetUi();
    LanguageMgr::ResetForTests();
    prefs.Close();
}

}  // namespace
}  // namespace game::test
