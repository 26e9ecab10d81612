/*
 * Feeds table text straight to ConfigTableLoader and compares the resulting records and log lines
 * with the expected ones. The first line of a table holds titles, the second the field names that
 * tie columns to members, and each further line becomes a record. A text that is no table gives an
 * empty optional, while a bad cell costs only that cell: it is logged and the member keeps its
 * default. Most tests use the BoxNum record; Sample adds the other member types. A LogCapture has
 * to exist before the Parse call whose messages it should see.
 */
#include <gtest/gtest.h>

#include <array>

#include "DataTestSupport.h"

namespace game {
namespace {

using test::LogCapture;

const ConfigRecordType& BoxType() {
    return BoxNumTable::Instance().RecordTypes();
}

// The last argument is the table's name, which the log lines show as cfg/BoxNum.
std::optional<ConfigTableLoader::Records> ParseBox(std::string_view text) {
    return ConfigTableLoader::Parse(BoxType(), text, "BoxNum");
}

// The cast is unchecked, so it holds only for records parsed with BoxType, and i must be below the
// record count.
const BoxNum& Box(const ConfigTableLoader::Records& records, size_t i) {
    return static_cast<const BoxNum&>(*records[i]);
}

TEST(ConfigTableLoader, ThreeLinesMakeOneRecordAndTwoLinesMakeNoTable) {
    LogCapture log;
    auto one = ParseBox("数字\t文字\t淘汰\n_ID\t_Data\tLost_numbers\n7\tseven\t2\n");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ(Box(*one, 0)._ID, 7);
    EXPECT_EQ(Box(*one, 0)._Data, "seven");
    EXPECT_EQ(Box(*one, 0).Lost_numbers, 2);
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(ParseBox("数字\t文字\n_ID\t_Data\n"));
    EXPECT_EQ(log.Count("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：BoxNum"), 1);
    EXPECT_FALSE(ParseBox(""));
}

TEST(ConfigTableLoader, BlankLinesDoNotCountAndRowErrorsAreNumberedWithoutThem) {
    LogCapture log;
    // CR, LF and CRLF mixed, with empty lines between the records.
    auto records = ParseBox("titles\r\n\r\n_ID\t_Data\tLost_numbers\n\n\n1\ta\t0\r\r2\tb\tx\n\n3\tc\t1\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ(Box(*records, 1)._ID, 2);
    EXPECT_EQ(Box(*records, 1).Lost_numbers, 0);  // the bad cell keeps the default
    EXPECT_EQ(Box(*records, 2)._Data, "c");
    ASSERT_EQ(log.lines.size(), 1u);
    // Row counts from 1 over the lines that are not blank, titles and header included: titles 1,
    // names 2, record "1" 3, record "2" 4. Column also counts from 1.
    EXPECT_EQ(log.lines[0], "表数据错误: Row=4 Column=3 Name=Lost_numbers Want=int32 Get=x Table=cfg/BoxNum");
}

TEST(ConfigTableLoader, AHeaderWithoutAKnownFieldIsReportedNamingTheTable) {
    LogCapture log;
    // Names must match exactly, so "id" does not stand for "_ID". The line still yields a record,
    // with all members at their defaults, and the mismatch shows only in the log.
    auto records = ParseBox("titles\nid\tdata\n1\ta\n");
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cfg/BoxNum"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("no known field"), std::string::npos) << log.lines[0];
    ParseBox("titles\nid\t_Data\n1\ta\n");  // one known field is enough
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ConfigTableLoader, EmptyHeaderCellsAreCompactedButDataCellsAreNot) {
    // The empty name is dropped before columns are numbered, leaving three columns for four cells,
    // so "extra" has no column and is ignored.
    auto records = ParseBox("t\n_ID\t\t_Data\tLost_numbers\n5\tfive\t9\textra\n");
    ASSERT_TRUE(records);
    // "_Data" became the second column, so it takes "five"; "Lost_numbers" takes "9".
    EXPECT_EQ(Box(*records, 0)._ID, 5);
    EXPECT_EQ(Box(*records, 0)._Data, "five");
    EXPECT_EQ(Box(*records, 0).Lost_numbers, 9);
}

TEST(ConfigTableLoader, UnknownColumnsAreIgnoredAndShortLinesKeepDefaults) {
    LogCapture log;
    // The last line holds only tabs. It is not blank, so unlike an empty line it counts as a
    // record, and its empty number cells are defaults rather than errors.
    auto records = ParseBox("t\nComment\t_ID\t_Data\tLost_numbers\nanything\t4\n\t\t\t\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ(Box(*records, 0)._ID, 4);
    EXPECT_EQ(Box(*records, 0)._Data, "");
    EXPECT_EQ(Box(*records, 0).Lost_numbers, 0);
    EXPECT_EQ(Box(*records, 1)._ID, 0);  // a line of empty cells is a record of defaults
    EXPECT_TRUE(log.lines.empty());
}

TEST(ConfigTableLoader, StringCellsLoseDoubledAndSurroundingQuotes) {
    struct Case {
        std::string cell, expected;
    };
    // Doubled quotes shrink to one first, then a surrounding pair goes if something is between it.
    // Three quotes on each side of a become two, and stripping leaves one. Four quotes alone
    // become two, and that bare pair stays. A quote on one side only is kept.
    const std::array<Case, 6> cases = {{
        {"\"a, b\"", "a, b"},
        {"\"\"", "\""},
        {"x\"\"y", "x\"y"},
        {"\"\"\"\"", "\"\""},
        {"\"ab", "\"ab"},
        {"\"\"\"a\"\"\"", "\"a\""},
    }};
    for (const Case& c : cases) {
        auto records = ParseBox("t\n_ID\t_Data\n1\t" + c.cell + "\n");
        ASSERT_TRUE(records);
        EXPECT_EQ(Box(*records, 0)._Data, c.expected) << "cell " << c.cell;
    }
}

TEST(ConfigTableLoader, MarkedTextIsBase64OfTheTable) {
    // The table encoded as base64, split by a line break and with the marker around and inside it.
    const std::string plain = "t\n_ID\t_Data\n3\t三\n";
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    for (size_t i = 0; i < plain.size(); i += 3) {
        // Going through uint8_t keeps the bytes of the Chinese character, which are above 127,
        // from being sign-extended over the other bits. The text is 18 bytes long, so it encodes
        // to 24 characters and needs no "=" padding.
        uint32_t n = uint8_t(plain[i]) << 16;
        if (i + 1 < plain.size()) n |= uint8_t(plain[i + 1]) << 8;
        if (i + 2 < plain.size()) n |= uint8_t(plain[i + 2]);
        b64 += kAlphabet[(n >> 18) & 63];
        b64 += kAlphabet[(n >> 12) & 63];
        b64 += i + 1 < plain.size() ? kAlphabet[(n >> 6) & 63] : '=';
        b64 += i + 2 < plain.size() ? kAlphabet[n & 63] : '=';
    }
    // Five characters is not a whole group of four, so the pieces decode correctly only if the
    // markers and the line break are removed before the groups are formed.
    std::string marked = "vortalu" + b64.substr(0, 5) + "vortalu\n" + b64.substr(5) + "vortalu";
    auto records = ParseBox(marked);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(Box(*records, 0)._ID, 3);
    EXPECT_EQ(Box(*records, 0)._Data, "三");

    LogCapture log;
    EXPECT_FALSE(ParseBox("vortalu not base64 at all!"));
    EXPECT_EQ(log.Count("not valid base64"), 1);
    // Decoded bytes that are not UTF-8 are replaced rather than passed on.
    EXPECT_EQ(ConfigTableLoader::DecodeText("vortalu/w=="), "\xEF\xBF\xBD");
}

// A record exercising each conversion the loader offers.
enum class Colour : uint8_t { Red = 1, Blue = 7 };

// The initial values are what a bad or empty cell leaves behind. Tint starts at Red because 0 is
// not one of the named colours.
class Sample : public ConfigRecord {
  public:
    int32_t Id = 0;
    uint16_t Small = 0;
    uint8_t Tiny = 0;
    float Ratio = 0;
    double Precise = 0;
    Colour Tint = Colour::Red;
    bool Flag = false;
    int Key() const override { return Id; }
};

// Static, so the returned reference stays valid and the description is built once. The field names
// must equal the header cells of the table text.
const ConfigRecordType& SampleType() {
    static const ConfigRecordType type = ConfigRecordType::Of<Sample>(
        "Sample",
        {ConfigField::Of("Id", &Sample::Id), ConfigField::Of("Small", &Sample::Small),
         ConfigField::Of("Tiny", &Sample::Tiny), ConfigField::Of("Ratio", &Sample::Ratio),
         ConfigField::Of("Precise", &Sample::Precise),
         ConfigField::Enum("Tint", "Colour", &Sample::Tint, {{"Red", Colour::Red}, {"Blue", Colour::Blue}}),
         ConfigField::Of("Flag", &Sample::Flag)});
    return type;
}

TEST(ConfigTableLoader, CellsConvertByMemberTypeAndBadCellsAreReported) {
    LogCapture log;
    // The first record holds accepted extremes: blanks and a plus sign around 12, and the largest
    // uint16 and uint8. The second goes one step outside those ranges and adds spellings that are
    // refused, such as nan, a decimal comma and the word true. The third starts with one more than
    // the largest int32.
    auto records = ConfigTableLoader::Parse(SampleType(),
                                            "t\nId\tSmall\tTiny\tRatio\tPrecise\tTint\tFlag\n"
                                            " +12 \t65535\t255\t0.5\t-1.25e2\tBlue\t\n"
                                            "-3\t65536\t-1\tnan\t1,5\t7\ttrue\n"
                                            "2147483648\t\t\t\t\tGreen\t\n",
                                            "Sample");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    const auto& a = static_cast<const Sample&>(*(*records)[0]);
    EXPECT_EQ(a.Id, 12);
    EXPECT_EQ(a.Small, 65535);
    EXPECT_EQ(a.Tiny, 255);
    EXPECT_FLOAT_EQ(a.Ratio, 0.5f);
    EXPECT_DOUBLE_EQ(a.Precise, -125.0);
    EXPECT_EQ(a.Tint, Colour::Blue);
    const auto& b = static_cast<const Sample&>(*(*records)[1]);
    EXPECT_EQ(b.Id, -3);
    EXPECT_EQ(b.Small, 0);
    // Four bad cells come before this one, so an error does not end the reading of its line.
    EXPECT_EQ(b.Tint, Colour::Blue);  // by number
    EXPECT_FALSE(b.Flag);
    const auto& c = static_cast<const Sample&>(*(*records)[2]);
    EXPECT_EQ(c.Id, 0);
    EXPECT_EQ(c.Tint, Colour::Red);

    const std::vector<std::string> expected = {
        "表数据错误: Row=4 Column=2 Name=Small Want=uint16 Get=65536 Table=cfg/Sample",
        "表数据错误: Row=4 Column=3 Name=Tiny Want=uint8 Get=-1 Table=cfg/Sample",
        "表数据错误: Row=4 Column=4 Name=Ratio Want=float Get=nan Table=cfg/Sample",
        "表数据错误: Row=4 Column=5 Name=Precise Want=double Get=1,5 Table=cfg/Sample",
        "表数据错误: Row=4 Column=7 Name=Flag Want=bool Get=true Table=cfg/Sample",
        "表数据错误: Row=5 Column=1 Name=Id Want=int32 Get=2147483648 Table=cfg/Sample",
        "表数据错误: Row=5 Column=6 Name=Tint Want=Colour Get=Green Table=cfg/Sample",
    };
    // Comparing the whole list also proves that the empty cells were not reported and that errors
    // come line by line, from left to right.
    EXPECT_EQ(log.lines, expected);
}

}  // namespace
}  // namespace game
