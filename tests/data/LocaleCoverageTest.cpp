// Every text a player sees is looked up by its Chinese source text in the locale file of the chosen
// language, and a missing entry shows that Chinese text to the player. These checks keep the thirteen
// locale files complete and consistent: every key that the code or the Task table uses is translated
// in every language, all files define the same keys, and each translation keeps the placeholders of
// its key. The files are read here with a small reader of the locale line rules of its own, so that
// a fault in the game's loader cannot hide a fault in the files (and the other way round).
//
// Which literals of the code are keys: every string literal in src/ that contains a Han character,
// except the few kinds of Chinese resource names and internal strings listed in kNotTextsExact and
// kNotTextPrefixes below, package addresses ("ui://..."), and the clip names of the sound table.
// A new Chinese literal that is not shown to the player belongs in those lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLocaleCodes = {"en", "zh-CHS", "zh-TW", "ru", "fr", "es", "ja",
                                               "ar", "ko",     "pt",    "de", "id", "vi"};
// The Simplified Chinese file maps the source texts to themselves; it is the reference key set.
const std::string kReferenceCode = "zh-CHS";

// Chinese literals of the code that the player never sees as text.
const std::set<std::string> kNotTextsExact = {
    // images and components of the UI packages
    "点点", "点点B", "引导目标",
    // sound clips whose names carry no group prefix
    "炸弹合成", "刷新",
    // engine log lines
    "表名有问题", "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：",
    // analytics labels
    "离线时间:", "触发降低屏幕亮度", "任务点击跳转YOUTUBE", "免费礼物", "插页过期了，播放开屏",
    // markers searched for inside other texts: a dice-mode task title, the store page of the app,
    // and the suffix that is part of many keys
    "骰子", "包含廣告", "[大]",
    // language names, always shown in their own language
    "简体中文", "繁體中文", "日本語"};
const std::vector<std::string> kNotTextPrefixes = {
    // sound clip groups
    "通用-", "Hexa-", "骰子-", "1010-",
    // engine log lines assembled from pieces
    "表数据错误", "表格文件行数错误", "没查到"};

// ---------------------------------------------------------------------------------------------
// Reading files

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A resource is named without extension; the game tries the bare name, then the known extensions.
std::optional<fs::path> FindResource(const std::string& resPath) {
    for (const char* extension : {"", ".txt", ".tsv", ".bytes", ".json", ".xml"}) {
        fs::path path = fs::path(MERGEDUO_RES_DIR) / (resPath + extension);
        if (fs::is_regular_file(path)) return path;
    }
    return std::nullopt;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// White space as the locale reader removes it around keys: ASCII blanks, U+00A0 and U+3000.
size_t SpaceLengthAtStart(std::string_view s) {
    if (s.empty()) return 0;
    if (s[0] == ' ' || s[0] == '\t' || s[0] == '\v' || s[0] == '\f') return 1;
    if (s.starts_with("\xC2\xA0")) return 2;
    if (s.starts_with("\xE3\x80\x80")) return 3;
    return 0;
}

size_t SpaceLengthAtEnd(std::string_view s) {
    if (s.empty()) return 0;
    char c = s.back();
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    if (s.ends_with("\xC2\xA0")) return 2;
    if (s.ends_with("\xE3\x80\x80")) return 3;
    return 0;
}

std::string Trim(std::string_view s) {
    for (size_t n; (n = SpaceLengthAtStart(s)) > 0;) s.remove_prefix(n);
    for (size_t n; (n = SpaceLengthAtEnd(s)) > 0;) s.remove_suffix(n);
    return std::string(s);
}

bool ContainsHan(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        size_t length = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                 (s[i + 3] & 0x3Fu);
            length = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            length = 2;
        }
        if ((cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
            (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FA1F))
            return true;
        i += length;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Locale files: each line is split at every "="; a line with at least two parts defines the trimmed
// first part as key and the second part, untrimmed, as its text; other lines are ignored and the
// first definition of a key wins. Lines the game would read differently from how they look are
// collected as faults.

struct LocaleFile {
    bool found = false;
    std::map<std::string, std::string> texts;
    std::vector<std::string> faults;
};

LocaleFile ParseLocale(std::string_view text) {
    LocaleFile file;
    file.found = true;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    for (const std::string& line : SplitLines(text)) {
        std::vector<std::string> parts = Split(line, '=');
        if (parts.size() < 2) continue;
        std::string key = Trim(parts[0]);
        const std::string& value = parts[1];
        if (parts.size() > 2) file.faults.push_back("a second '=' cuts the text short: " + line);
        if (key.empty()) file.faults.push_back("a line without a key: " + line);
        if (key.starts_with("#"))
            file.faults.push_back("a comment line containing '=' defines a key: " + line);
        if (value.empty()) file.faults.push_back("an empty text, the player would see the key: " + line);
        if (!value.empty() && Trim(value) != value)
            file.faults.push_back("white space around the text is shown as it is: " + line);
        if (!file.texts.emplace(key, value).second)
            file.faults.push_back("a second definition, which the game ignores: " + line);
    }
    return file;
}

// ---------------------------------------------------------------------------------------------
// Config tables: line 2 names the columns (empty names dropped), data from line 3, cells split at
// tabs; string cells lose doubled and surrounding double quotes as the table loader converts them.

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    int Column(const std::string& name) const {
        auto it = std::find(columns.begin(), columns.end(), name);
        return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
    }
    std::string Cell(size_t row, int column) const {
        if (column < 0 || static_cast<size_t>(column) >= rows[row].size()) return {};
        std::string cell;
        const std::string& raw = rows[row][static_cast<size_t>(column)];
        for (size_t i = 0; i < raw.size(); ++i) {
            cell += raw[i];
            if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') ++i;
        }
        if (cell.size() > 2 && cell.front() == '"' && cell.back() == '"')
            cell = cell.substr(1, cell.size() - 2);
        return cell;
    }
};

std::string DecodeBase64(std::string_view text) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else
            continue;
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFFu);
        }
    }
    return out;
}

std::optional<Table> ReadTable(const std::string& name) {
    std::optional<fs::path> path = FindResource("cfg/" + name);
    if (!path) return std::nullopt;
    std::optional<std::string> text = ReadFile(*path);
    if (!text) return std::nullopt;
    const std::string marker = "vortalu";
    if (text->find(marker) != std::string::npos) {
        std::string plain;
        for (size_t at = 0, next; at <= text->size(); at = next + marker.size()) {
            next = std::min(text->find(marker, at), text->size());
            plain += text->substr(at, next - at);
        }
        *text = DecodeBase64(plain);
    }
    std::vector<std::string> lines;
    for (std::string& line : SplitLines(*text))
        if (!line.empty()) lines.push_back(std::move(line));
    if (lines.size() < 3) return std::nullopt;
    Table table;
    for (std::string& name_ : Split(lines[1], '\t'))
        if (!name_.empty()) table.columns.push_back(std::move(name_));
    for (size_t i = 2; i < lines.size(); ++i) table.rows.push_back(Split(lines[i], '\t'));
    return table;
}

// ---------------------------------------------------------------------------------------------
// String literals of C++ source: comments, character literals, digit separators and raw strings are
// told apart so that only the contents of real string literals are returned.

struct Literal {
    std::string text;
    int line = 0;
};

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::vector<Literal> StringLiterals(std::string_view code) {
    std::vector<Literal> literals;
    int line = 1;
    size_t i = 0;
    auto countLines = [&](size_t from, size_t to) {
        line += static_cast<int>(std::count(code.begin() + from, code.begin() + to, '\n'));
    };
    while (i < code.size()) {
        char c = code[i];
        char next = i + 1 < code.size() ? code[i + 1] : '\0';
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && next == '/') {
            i = std::min(code.find('\n', i), code.size());
        } else if (c == '/' && next == '*') {
            size_t end = code.find("*/", i + 2);
            end = end == std::string_view::npos ? code.size() : end + 2;
            countLines(i, end);
            i = end;
        } else if (c == '\'' || c == '"') {
            size_t tokenStart = i;
            while (tokenStart > 0 && IsIdentifierChar(code[tokenStart - 1])) --tokenStart;
            std::string_view prefix = code.substr(tokenStart, i - tokenStart);
            if (c == '\'' && !prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix.front()))) {
                ++i;  // a digit separator such as 1'000
                continue;
            }
            bool raw = c == '"' && (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" ||
                                    prefix == "LR");
            if (raw) {
                size_t open = code.find('(', i + 1);
                if (open == std::string_view::npos) break;
                std::string closing = ")" + std::string(code.substr(i + 1, open - i - 1)) + "\"";
                size_t end = code.find(closing, open + 1);
                if (end == std::string_view::npos) end = code.size();
                literals.push_back({std::string(code.substr(open + 1, end - open - 1)), line});
                size_t after = std::min(end + closing.size(), code.size());
                countLines(i, after);
                i = after;
                continue;
            }
            std::string text;
            size_t j = i + 1;
            for (; j < code.size() && code[j] != c && code[j] != '\n'; ++j) {
                if (code[j] == '\\' && j + 1 < code.size()) {
                    char escaped = code[++j];
                    switch (escaped) {
                        case 'n':
                            text += '\n';
                            break;
                        case 't':
                            text += '\t';
                            break;
                        case '"':
                        case '\'':
                        case '\\':
                            text += escaped;
                            break;
                        default:
                            text += '\\';
                            text += escaped;
                    }
                } else {
                    text += code[j];
                }
            }
            if (c == '"') literals.push_back({text, line});
            i = j + 1;
        } else {
            ++i;
        }
    }
    return literals;
}

bool IsKeyLiteral(const std::string& text, const std::set<std::string>& soundNames) {
    if (!ContainsHan(text)) return false;
    if (kNotTextsExact.contains(text) || soundNames.contains(text)) return false;
    if (text.find("ui://") != std::string::npos) return false;
    return std::none_of(kNotTextPrefixes.begin(), kNotTextPrefixes.end(),
                        [&](const std::string& prefix) { return text.starts_with(prefix); });
}

// ---------------------------------------------------------------------------------------------
// Placeholders: "{N}" with an optional alignment and format part; "{{" and "}}" are plain braces.

struct Placeholders {
    std::set<int> indices;
    bool strayBrace = false;
};

Placeholders FindPlaceholders(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)(,\s*-?\d+)?(:[^{}]*)?\})");
    Placeholders found;
    std::string rest;
    auto begin = std::sregex_iterator(text.begin(), text.end(), placeholder);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        found.indices.insert(std::stoi((*it)[1].str()));
        rest += text.substr(last, static_cast<size_t>(it->position()) - last);
        last = static_cast<size_t>(it->position() + it->length());
    }
    rest += text.substr(last);
    for (const char* pair : {"{{", "}}"})
        for (size_t at; (at = rest.find(pair)) != std::string::npos;) rest.erase(at, 2);
    found.strayBrace = rest.find_first_of("{}") != std::string::npos;
    return found;
}

std::string Join(const std::set<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "{" : ", {") + std::to_string(v) + "}";
    return out.empty() ? "none" : out;
}

// ---------------------------------------------------------------------------------------------

class LocaleCoverageTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        locales_ = new std::map<std::string, LocaleFile>();
        for (const std::string& code : kLocaleCodes) {
            LocaleFile& file = (*locales_)[code];
            if (std::optional<fs::path> path = FindResource("cfg/locales/" + code))
                if (std::optional<std::string> text = ReadFile(*path)) file = ParseLocale(*text);
        }
    }
    static void TearDownTestSuite() {
        delete locales_;
        locales_ = nullptr;
    }

    static const LocaleFile& Locale(const std::string& code) { return locales_->at(code); }

    // Reports every language in which key is missing or empty; where says where the key is used.
    static void ExpectTranslatedEverywhere(const std::string& key, const std::string& where) {
        std::string missing;
        for (const std::string& code : kLocaleCodes) {
            auto it = Locale(code).texts.find(key);
            if (it == Locale(code).texts.end() || it->second.empty()) missing += " " + code;
        }
        EXPECT_TRUE(missing.empty()) << "\"" << key << "\" (" << where << ") has no text in:" << missing;
    }

    static std::map<std::string, LocaleFile>* locales_;
};

std::map<std::string, LocaleFile>* LocaleCoverageTest::locales_ = nullptr;

TEST(LocaleLiteralScanTest, FindsOnlyTheContentsOfStringLiterals) {
    const std::string code =
        "// \"注释\" in a line comment\n"
        "/* \"块注释\"\n spanning lines */ int n = 1'000; char q = '\"';\n"
        "Set(\"领取\", u8\"前往\");\n"
        "auto r = R\"tag(原始\"文本)tag\"; auto e = \"a\\\"b\";\n"
        "Log(\"没查到：\"); Play(\"通用-金币\"); Img(\" <img src='ui://Game/点点'/> \"); Sfx(\"钟声\");\n";
    std::vector<Literal> literals = StringLiterals(code);
    std::vector<std::string> texts;
    for (const Literal& literal : literals) texts.push_back(literal.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"领取", "前往", "原始\"文本", "a\"b", "没查到：", "通用-金币",
                                               " <img src='ui://Game/点点'/> ", "钟声"}));
    ASSERT_EQ(literals.size(), 8u);
    EXPECT_EQ(literals[0].line, 4);
    EXPECT_EQ(literals[4].line, 6);

    std::set<std::string> sounds = {"钟声"};
    std::vector<std::string> keys;
    for (const std::string& text : texts)
        if (IsKeyLiteral(text, sounds)) keys.push_back(text);
    EXPECT_EQ(keys, (std::vector<std::string>{"领取", "前往", "原始\"文本"}));
}

TEST(LocaleReaderTest, FollowsTheLineRulesOfTheGame) {
    LocaleFile file =
        ParseLocale("\xEF\xBB\xBF# group\r\n key = text=rest\rk2=\xC2\xA0x\nk3=b\nk3=c\n\nno equals\n");
    EXPECT_EQ(file.texts.at("key"), " text");
    EXPECT_EQ(file.texts.at("k2"), "\xC2\xA0x");
    EXPECT_EQ(file.texts.at("k3"), "b");
    EXPECT_EQ(file.texts.size(), 3u);
    EXPECT_EQ(file.faults.size(), 4u) << "cut text, space around two texts, the second k3";
}

TEST_F(LocaleCoverageTest, EveryLanguageHasAFileThatReadsAsWritten) {
    for (const std::string& code : kLocaleCodes) {
        const LocaleFile& file = Locale(code);
        ASSERT_TRUE(file.found) << "no locale file cfg/locales/" << code;
        EXPECT_FALSE(file.texts.empty()) << code;
        for (const std::string& fault : file.faults) ADD_FAILURE() << code << ": " << fault;
    }
}

TEST_F(LocaleCoverageTest, AllFilesDefineTheSameKeys) {
    const auto& reference = Locale(kReferenceCode).texts;
    ASSERT_FALSE(reference.empty());
    for (const std::string& code : kLocaleCodes) {
        const auto& texts = Locale(code).texts;
        for (const auto& [key, text] : reference)
            EXPECT_TRUE(texts.contains(key)) << code << " lacks \"" << key << "\"";
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(reference.contains(key))
                << code << " has \"" << key << "\", which " << kReferenceCode << " lacks";
    }
}

TEST_F(LocaleCoverageTest, EveryKeyOfTheCodeIsTranslated) {
    std::set<std::string> soundNames;
    if (std::optional<Table> sound = ReadTable("sound"))
        for (size_t row = 0; row < sound->rows.size(); ++row)
            soundNames.insert(sound->Cell(row, sound->Column("Name")));

    const fs::path src = fs::path(MERGEDUO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::map<std::string, std::string> keys;  // key -> first place of use
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".hpp"))
            continue;
        std::optional<std::string> code = ReadFile(entry.path());
        ASSERT_TRUE(code) << entry.path();
        ++scanned;
        for (const Literal& literal : StringLiterals(*code))
            if (IsKeyLiteral(literal.text, soundNames))
                keys.emplace(literal.text, fs::relative(entry.path(), MERGEDUO_SOURCE_DIR).string() + ":" +
                                               std::to_string(literal.line));
    }
    ASSERT_GT(scanned, 0);
    for (const auto& [key, where] : keys) ExpectTranslatedEverywhere(key, "used at " + where);
}

TEST_F(LocaleCoverageTest, EveryTaskTextIsTranslated) {
    std::optional<Table> task = ReadTable("Task");
    ASSERT_TRUE(task) << "the Task table is missing or shorter than three lines";
    ASSERT_FALSE(task->rows.empty());
    const int id = task->Column("ID");
    int checked = 0;
    for (const char* column : {"Name", "Desc", "achievement"}) {
        ASSERT_GE(task->Column(column), 0) << column;
        for (size_t row = 0; row < task->rows.size(); ++row) {
            std::string text = task->Cell(row, task->Column(column));
            if (text.empty()) continue;
            ExpectTranslatedEverywhere(text, "Task " + task->Cell(row, id) + " " + column);
            ++checked;
        }
    }
    EXPECT_GE(checked, static_cast<int>(task->rows.size()) * 2) << "every task has a name and a description";
}

TEST_F(LocaleCoverageTest, TranslationsKeepThePlaceholdersOfTheirKey) {
    for (const std::string& code : kLocaleCodes) {
        for (const auto& [key, text] : Locale(code).texts) {
            Placeholders wanted = FindPlaceholders(key);
            Placeholders got = FindPlaceholders(text);
            EXPECT_EQ(got.indices, wanted.indices)
                << code << " \"" << key << "\": the key has " << Join(wanted.indices) << ", the text \""
                << text << "\" has " << Join(got.indices);
            EXPECT_FALSE(got.strayBrace)
                << code << " \"" << key << "\": a brace outside a placeholder in \"" << text << "\"";
        }
    }
}

TEST_F(LocaleCoverageTest, ReadmeListsExactlyTheKeys) {
    std::optional<std::string> readme = ReadFile(fs::path(MERGEDUO_RES_DIR) / "cfg/locales/README.md");
    ASSERT_TRUE(readme) << "res/cfg/locales/README.md";
    std::set<std::string> listed;
    for (const std::string& line : SplitLines(*readme))
        if (line.starts_with("- `") && line.ends_with("`") && line.size() > 4)
            listed.insert(line.substr(3, line.size() - 4));
    std::set<std::string> defined;
    for (const auto& [key, text] : Locale(kReferenceCode).texts) defined.insert(key);
    for (const std::string& key : defined)
        EXPECT_TRUE(listed.contains(key)) << "README lacks \"" << key << "\"";
    for (const std::string& key : listed)
        EXPECT_TRUE(defined.contains(key)) << "README lists \"" << key << "\", no file defines it";
}

}  // namespace
}  // namespace game
