// The rank and game-service screens' short texts in every language: tab titles and achievement names
// are drawn at the smallest text size (24) or larger, on their one line.
#include <algorithm>

#include "ranking/RankingFixture.h"

namespace game::test {
namespace {

// Puts each localized text into its real component and reads back the size it is drawn at, since a
// field shrinks text that is too wide for its line.
TEST_F(RankingTest, TabTitlesAndAchievementNamesStayReadableInEveryLanguage) {
    ASSERT_NE(gui::UIPackage::AddPackage("UI/Game"), nullptr);
    struct Field {
        const char* component;
        const char* path;
        std::vector<std::string> keys;
    };
    std::vector<std::string> names;
    // The names come from the definitions themselves, so a newly added achievement is checked
    // without touching this test.
    for (const auto& a : GameServicesHolder::AchievementDefinitions()) names.push_back(a.name);
    const std::vector<Field> fields = {
        {"RankWnd", "_Btn0.title", {"今日"}},        {"RankWnd", "_Btn1.title", {"本周"}},
        {"RankWnd", "_Btn2.title", {"本月"}},        {"GsBoardWnd", "_Hexa.title", {"六边形合并"}},
        {"GsBoardWnd", "_Dice.title", {"骰子合并"}}, {"GsAchieveItem", "_Name", names},
    };
    for (const auto& language : LanguageMgr::Languages()) {
        LanguageMgr::SetLanguage(std::string(language.key));
        for (const Field& f : fields) {
            // The view is built after the language is set and owns the component and field, so
            // those pointers hold only within this pass.
            auto view = gui::UIPackage::CreateObject("Game", f.component);
            auto* component = view ? view->As<gui::GComponent>() : nullptr;
            ASSERT_NE(component, nullptr) << f.component;
            auto* field = dynamic_cast<gui::GTextField*>(component->FindChildByPath(f.path));
            ASSERT_NE(field, nullptr) << f.component << "/" << f.path;
            for (const std::string& key : f.keys) {
                field->SetText(Localize(key));
                // The margin absorbs float rounding: 23.995 passes, 23.9 does not.
                EXPECT_GE(field->drawnFontSize(), 24 - 0.01f)
                    << language.key << ": " << f.component << "/" << f.path << " '" << field->text() << "'";
            }
        }
    }
}

}  // namespace
}  // namespace game::test
