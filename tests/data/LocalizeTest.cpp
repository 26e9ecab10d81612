/*
 * Checks translated text from the raw locale file to the label that shows it. The plain tests call
 * the parser, the locale mapping and the formatter directly. The fixture tests write locale files
 * and set a device language or a stored choice first, then read the static language manager, which
 * picks a language and looks keys up in its dictionary. A tracer on the message bus records the
 * ids sent, and log captures count the lines written, since several rules here are about reporting
 * a problem only once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "DataTestSupport.h"
#include "core/IMessage.h"

namespace game {
namespace {

using test::DataTest;
using test::LogCapture;

TEST(LocaleTable, LinesDefineTrimmedKeysAndUntrimmedTranslationsUpToASecondEquals) {
    auto dictionary = LocaleTable::Parse(
        "\xEF\xBB\xBF"
        "开始 = Start=ignored\r"
        "no equals sign here\n"
        "开始=Second\r\n"
        "\t任务[大]\t=TASKS \n"
        "空=\n"
        "=orphan\n");
    // The byte order mark is not part of the first key, and the first definition wins, so Second
    // does not replace it. The value keeps its leading space and stops before =ignored.
    EXPECT_EQ(dictionary.at("开始"), " Start");
    EXPECT_EQ(dictionary.at("任务[大]"), "TASKS ");
    EXPECT_EQ(dictionary.at("空"), "");
    // A line that starts with an equals sign is kept under the empty key. With 开始, 任务[大] and 空
    // that makes the four entries counted below.
    EXPECT_EQ(dictionary.at(""), "orphan");
    EXPECT_EQ(dictionary.size(), 4u);
}

TEST(LocaleTable, LeftOutLinesAreLoggedOnceWithTheirFileAndLine) {
    const std::string text =
        "# Menu\n"          // 1: a heading
        "\n"                // 2
        "开始=Start\r\n"    // 3
        "just words\r"      // 4: no equals sign
        "退出=Qu\xC3(t\n"   // 5: not UTF-8
        "   \n"             // 6: blank
        "设置=Settings\n";  // 7
    LogCapture log;
    auto dictionary = LocaleTable::Parse(text, "cfg/locales/test-lines");
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at("设置"), "Settings");
    // The byte C3 opens a two-byte UTF-8 sequence, but the bracket after it is no continuation
    // byte, so the whole line is left out.
    EXPECT_FALSE(dictionary.contains("退出"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.Count("cfg/locales/test-lines:4"), 1);
    EXPECT_EQ(log.Count("cfg/locales/test-lines:5"), 1);
    EXPECT_EQ(log.Count("UTF-8"), 1);
    LocaleTable::Parse(text, "cfg/locales/test-lines");  // read again after a language switch
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(LanguageMgr, LocalesMapToEngineLanguageNames) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The cases mix underscore and hyphen separators with charset, modifier and script suffixes.
    // Chinese needs more than its language code: TW and Hant both give the traditional form.
    const std::array<Case, 10> cases = {{
        {"ko_KR.UTF-8", "Korean"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"pt_BR", "Portuguese"},
        {"de_DE@euro", "German"},
        {"id", "Indonesian"},
        {"it_IT.UTF-8", "Italian"},
        {"C", "Unknown"},
        {"", "Unknown"},
    }};
    for (const Case& c : cases) EXPECT_EQ(LanguageMgr::LanguageFromLocale(c.locale), c.language) << c.locale;
}

class LanguageTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        MessageBus::SetTracer([this](const IMessage& msg) { sent_.push_back(msg.GetId()); });
    }
    void TearDown() override {
        // The tracer captures this fixture, so it has to be replaced before the fixture is
        // destroyed.
        MessageBus::SetTracer({});
        DataTest::TearDown();
    }
    void WriteLocales() {
        WriteRes("cfg/locales/en.txt", "开始=Start\n得分[大]=SCORE\n你获得{0}钻石=You got {0} gems\n空=\n");
        WriteRes("cfg/locales/ko.txt", "开始=시작\n");
    }
    // Flushes pending preferences and waits for the store before asking it, so false means that no
    // write was even queued.
    bool Saved(const char* key) {
        PlayerPrefsMgr::FlushNow();
        platform::KeyValueStore::Instance().WaitIdle();
        return platform::KeyValueStore::Instance().HasKey(key);
    }

    MessageBus bus_;
    std::vector<MsgID> sent_;
};

TEST_F(LanguageTest, KoreanDeviceWithoutSavedChoiceStartsInKoreanAndSavesNothing) {
    WriteLocales();
    LanguageMgr::SetDeviceLanguageOverride("ko_KR.UTF-8");
    EXPECT_EQ(LanguageMgr::CurrentName(), "Korean");
    EXPECT_EQ(LanguageMgr::CurrentIndex(), 8);
    EXPECT_EQ(LanguageMgr::CurrentDisplayName(), "한국어");
    EXPECT_EQ(Localize("开始"), "시작");
    EXPECT_FALSE(Saved("lge"));
    EXPECT_TRUE(sent_.empty());
}

TEST_F(LanguageTest, DeviceLanguageComesFromTheEnvironmentUnlessOverridden) {
    // Copies the values as strings, because later setenv calls may invalidate the pointers that
    // getenv returned. The environment belongs to the whole process, hence the loop at the end.
    std::array<std::string, 3> saved;
    const std::array<const char*, 3> names = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (size_t i = 0; i < names.size(); ++i) {
        const char* value = std::getenv(names[i]);
        saved[i] = value ? value : "";
    }
    // An empty variable counts as not set, so LANG decides here. Once LC_ALL has a value it beats
    // LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(LanguageMgr::DeviceLanguage(), "Japanese");
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(LanguageMgr::DeviceLanguage(), "Russian");
    // The override beats the environment and is matched without regard to case.
    LanguageMgr::SetDeviceLanguageOverride("vietnamese");
    EXPECT_EQ(LanguageMgr::DeviceLanguage(), "Vietnamese");
    for (size_t i = 0; i < names.size(); ++i) setenv(names[i], saved[i].c_str(), 1);
}

TEST_F(LanguageTest, UnsupportedDeviceLanguageStartsInEnglish) {
    WriteLocales();
    // Italian is a name the locale mapping can return, yet the game starts in English for it.
    LanguageMgr::SetDeviceLanguageOverride("Italian");
    EXPECT_EQ(LanguageMgr::CurrentName(), "English");
    EXPECT_EQ(LanguageMgr::CurrentIndex(), 0);
    EXPECT_EQ(Localize("开始"), "Start");
}

TEST_F(LanguageTest, SavedChoiceWinsAndAnUnknownSavedLanguageFallsBackToTheDevice) {
    LanguageMgr::SetDeviceLanguageOverride("Korean");
    // Written straight to the store, past the preference cache, as if left by an earlier run.
    platform::KeyValueStore::Instance().SetString("lge", "German");
    EXPECT_EQ(LanguageMgr::CurrentName(), "German");

    // Both the chosen language and the cached preference must be forgotten, or German would be
    // served again and Klingon never read.
    LanguageMgr::ResetForTests();
    PlayerPrefsMgr::ResetForTests();
    LanguageMgr::SetDeviceLanguageOverride("Korean");
    platform::KeyValueStore::Instance().SetString("lge", "Klingon");
    LogCapture log;
    EXPECT_EQ(LanguageMgr::CurrentName(), "Korean");
    EXPECT_EQ(log.Count("Klingon"), 1);
    EXPECT_EQ(LanguageMgr::CurrentName(), "Korean");
    EXPECT_EQ(log.Count("Klingon"), 1);  // held, not asked again
    // Falling back to the device language leaves the stored value as it was.
    EXPECT_EQ(platform::KeyValueStore::Instance().GetString("lge"), "Klingon");
}

TEST_F(LanguageTest, ChoosingALanguageSavesItBroadcastsAndReloadsTranslations) {
    WriteLocales();
    LanguageMgr::SetDeviceLanguageOverride("en_GB");
    // This lookup loads the English texts, so the Korean result further down proves that the
    // switch replaces them.
    EXPECT_EQ(Localize("开始"), "Start");
    LanguageMgr::SetLanguage("Korean");
    EXPECT_EQ(sent_, std::vector<MsgID>{MsgID::ChangeLge});
    EXPECT_EQ(PlayerPrefsMgr::GetString("lge"), "Korean");
    EXPECT_TRUE(Saved("lge"));
    EXPECT_EQ(Localize("开始"), "시작");

    LogCapture log;
    // An unknown name is refused: the language stays, nothing more is broadcast, and one line is
    // logged.
    LanguageMgr::SetLanguage("Klingon");
    EXPECT_EQ(LanguageMgr::CurrentName(), "Korean");
    EXPECT_EQ(sent_.size(), 1u);
    EXPECT_EQ(log.Count("Klingon"), 1);
}

TEST_F(LanguageTest, MissingLocaleFileShowsTheSourceTexts) {
    LanguageMgr::SetDeviceLanguageOverride("fr_FR");
    LogCapture log;
    // A screen asks for its texts every time it shows: each missing key is still one line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Localize("开始"), "开始");
        EXPECT_EQ(Localize("任务[大]"), "任务[大]");
    }
    EXPECT_EQ(log.Count("cfg/locales/fr is missing"), 1);
    EXPECT_EQ(log.Count("没查到：开始"), 1);
    EXPECT_EQ(log.Count("没查到：任务[大]"), 1);
}

// A minimal text target for MText. It starts as "old" so that setting an empty text is a visible
// change.
struct Label {
    std::string text = "old";
    void SetText(const std::string& t) { text = t; }
};

TEST_F(LanguageTest, MTextSetsTranslationsWithTheirFallbacks) {
    WriteLocales();
    LanguageMgr::SetDeviceLanguageOverride("English");
    Label label;
    LogCapture log;
    MText(label, "");
    EXPECT_EQ(label.text, "");
    EXPECT_TRUE(log.lines.empty()) << "an empty key is not looked up";
    MText(label, "得分[大]");
    EXPECT_EQ(label.text, "SCORE");
    MText(label, "空");
    EXPECT_EQ(label.text, "空");  // an empty translation falls back to the key
    std::string viaCallback;
    MText([&](const std::string& t) { viaCallback = t; }, "没有的");
    EXPECT_EQ(viaCallback, "没有的");
    EXPECT_EQ(log.Count("没查到：没有的"), 1);

    // The translation is looked up by the unfilled format, and only then is 30 put in place of
    // {0}.
    MTextFormat(label, "你获得{0}钻石", 30);
    EXPECT_EQ(label.text, "You got 30 gems");
    MTextFormat(label, "领取 x{0}", std::string("2"));
    EXPECT_EQ(label.text, "领取 x2");  // no translation: the format itself
}

TEST(CompositeFormat, PlaceholdersAlignmentAndEscapes) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const std::vector<std::string> args = {"a", "语言", "-7"};
    // Width counts characters, not bytes: 语言 takes six bytes in UTF-8 but {1,4} still adds two
    // spaces. A negative width pads on the right. In {{{2}}} the outer pairs become single braces
    // around the argument.
    const std::array<Case, 7> cases = {{
        {"{0}{1}{0}", "a语言a"},
        {"[{1,4}]", "[  语言]"},
        {"[{0,-3}]", "[a  ]"},
        {"{{{2}}}", "{-7}"},
        {"{2:D3} left", "-7 left"},
        {"{ 0}", "{ 0}"},
        {"no placeholders", "no placeholders"},
    }};
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.format, args), c.expected) << c.format;
}

TEST(CompositeFormat, BadPlaceholdersAreKeptAndLoggedOnce) {
    LogCapture log;
    const std::vector<std::string> args = {"x"};
    // Two indexes beyond the single argument and a stray closing brace stay in the text, and the
    // call logs one line for all of them.
    EXPECT_EQ(FormatComposite("{0} {1} {5} }", args), "x {1} {5} }");
    EXPECT_EQ(log.lines.size(), 1u);
    // This index is too large for a 32-bit integer and must be kept as text rather than wrap round
    // to a valid one.
    EXPECT_EQ(FormatComposite("{99999999999}", args), "{99999999999}");
    EXPECT_EQ(FormatArgument(2.5), "2.5");
    // Formatted at float precision; widened to double, the digits would show 0.1 as 0.10000000149.
    EXPECT_EQ(FormatArgument(0.1f), "0.1");
    EXPECT_EQ(FormatArgument(true), "True");
}

}  // namespace
}  // namespace game
