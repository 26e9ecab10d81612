/*
 * Turns the text of a config table into records. Load fetches the resource and Parse does the
 * rest: DecodeText unwraps the text if it carries the marker, SplitLines and SplitCells cut it
 * into views, and the second line picks the field for each column. A table that cannot be read as
 * a whole gives nullopt, and its log line depends on reportFailure; a single bad cell is logged
 * and its record stays in the list.
 */
#include "data/ConfigTableLoader.h"

#include <algorithm>
#include <array>

#include "platform/Platform.h"

namespace game {
namespace {

constexpr std::string_view kBadNameError = "表名有问题";
constexpr std::string_view kLineCountError = "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：";

// Keeps empty cells so that positions stay aligned: two tabs in a row give an empty cell between
// them, and a line without tabs gives one cell. The views point into the text behind `line`.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard alphabet, padding required, white space ignored (encoders wrap their lines).
std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        symbols.push_back(c);
    }
    // From here on the groups of four are complete, so symbols[i + k] below stays in range.
    if (symbols.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    for (size_t i = 0; i < symbols.size(); i += 4) {
        bool last = i + 4 == symbols.size();
        std::array<int, 4> v{};
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            char c = symbols[i + k];
            if (c == '=') {
                // Padding only at the end of the last group, and at most two.
                if (!last || k < 2) return std::nullopt;
                ++padding;
                v[k] = 0;
                continue;
            }
            // A symbol after padding, as in "TW=u", makes the whole text invalid.
            if (padding > 0) return std::nullopt;
            v[k] = Base64Value(static_cast<unsigned char>(c));
            if (v[k] < 0) return std::nullopt;
        }
        // Four 6-bit values make 24 bits, hence three bytes. "TWE=" has the values 19, 22, 4 and
        // 0, which give 0x4D6100; its one padding sign drops the last byte and leaves "Ma".
        uint32_t bits =
            (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(static_cast<char>((bits >> 16) & 0xFF));
        if (padding < 2) out.push_back(static_cast<char>((bits >> 8) & 0xFF));
        if (padding < 1) out.push_back(static_cast<char>(bits & 0xFF));
    }
    return out;
}

// Keeps valid UTF-8 and replaces each invalid sequence with U+FFFD, so the table text is always
// well-formed whatever bytes were encoded.
std::string SanitizeUtf8(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        uint32_t minimum = 0;
        if (b < 0x80)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2, minimum = 0x80;
        else if (b >= 0xE0 && b <= 0xEF)
            length = 3, minimum = 0x800;
        else if (b >= 0xF0 && b <= 0xF4)
            length = 4, minimum = 0x10000;
        // A length of 0 marks a byte that cannot start a character: a stray continuation byte,
        // 0xC0, 0xC1 or a byte above 0xF4. The size test keeps the loop below inside `bytes`.
        bool valid = length > 0 && i + length <= bytes.size();
        uint32_t code = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; valid && k < length; ++k) {
            auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (c & 0x3F);
        }
        // Refuses overlong forms, surrogates and codes past the Unicode range. E0 80 80 has valid
        // continuation bytes but decodes to 0, below the minimum of 0x800.
        if (valid && length > 1 && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (valid) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out.append(kReplacement);
            // Only one byte is skipped, so a good character right after a broken one survives: E4
            // BD 41 gives two replacements and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace

// Text without the marker is taken as plain and returned unchanged. Otherwise each occurrence of
// the marker is cut out, wherever it stands, before the remainder is decoded as base64.
std::optional<std::string> ConfigTableLoader::DecodeText(std::string_view raw) {
    if (raw.find(kMarker) == std::string_view::npos) return std::string(raw);
    std::string stripped;
    stripped.reserve(raw.size());
    size_t start = 0;
    while (true) {
        size_t at = raw.find(kMarker, start);
        if (at == std::string_view::npos) break;
        stripped.append(raw.substr(start, at - start));
        start = at + kMarker.size();
    }
    stripped.append(raw.substr(start));
    auto bytes = DecodeBase64(stripped);
    if (!bytes) return std::nullopt;
    return SanitizeUtf8(*bytes);
}

// Either line-end character closes a line and empty lines are dropped, so a CR LF pair acts as one
// break. The loop runs one step past the end to store a last line that has no line end.
std::vector<std::string_view> ConfigTableLoader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::optional<ConfigTableLoader::Records> ConfigTableLoader::Load(const ConfigRecordType& type,
                                                                  std::string_view tableName,
                                                                  bool reportFailure) {
    if (tableName.empty()) {
        if (reportFailure) platform::Log::Error(kBadNameError);
        return std::nullopt;
    }
    std::string path = "cfg/" + std::string(tableName);
    auto text = platform::Resources::LoadText(path);
    if (!text) {
        if (reportFailure) platform::Log::Error("config table " + path + " is missing");
        return std::nullopt;
    }
    return Parse(type, *text, tableName, reportFailure);
}

std::optional<ConfigTableLoader::Records> ConfigTableLoader::Parse(const ConfigRecordType& type,
                                                                   std::string_view text,
                                                                   std::string_view tableName,
                                                                   bool reportFailure) {
    auto decoded = DecodeText(text);
    if (!decoded) {
        if (reportFailure)
            platform::Log::Error("config table cfg/" + std::string(tableName) + " holds the marker \"" +
                                 std::string(kMarker) + "\" but is not valid base64");
        return std::nullopt;
    }
    // The lines and cells are views into `decoded`, which therefore has to live until the last
    // cell is stored.
    std::vector<std::string_view> lines = SplitLines(*decoded);
    // The first line is not used, the second holds the field names and the data starts at the
    // third.
    if (lines.size() < 3) {
        if (reportFailure) platform::Log::Error(std::string(kLineCountError) + std::string(tableName));
        return std::nullopt;
    }

    // Header cells are compacted, data cells are not: column c of a data line belongs to the c-th
    // non-empty header name.
    std::vector<const ConfigField*> columns;
    for (std::string_view name : SplitCells(lines[1])) {
        // An unknown name is kept as null so that later columns do not shift.
        if (!name.empty()) columns.push_back(type.FindField(name));
    }
    if (reportFailure && std::none_of(columns.begin(), columns.end(), [](const ConfigField* f) { return f; }))
        platform::Log::Error("config table cfg/" + std::string(tableName) +
                             ": its header (line 2) names no known field, so every row stays empty");

    Records records;
    records.reserve(lines.size() - 2);
    for (size_t row = 2; row < lines.size(); ++row) {
        std::unique_ptr<ConfigRecord> record = type.Create();
        std::vector<std::string_view> cells = SplitCells(lines[row]);
        for (size_t column = 0; column < columns.size(); ++column) {
            const ConfigField* field = columns[column];
            // A short row, an empty cell or an unknown column leaves the member at its default.
            if (!field || column >= cells.size() || cells[column].empty()) continue;
            if (field->StoreCell(*record, cells[column])) continue;
            // Logged even when reportFailure is false. Row counts non-empty lines from 1, so the
            // first data line is Row=3; Column counts non-empty header names.
            platform::Log::Error("表数据错误: Row=" + std::to_string(row + 1) +
                                 " Column=" + std::to_string(column + 1) + " Name=" + field->Name() +
                                 " Want=" + field->TypeName() + " Get=" + std::string(cells[column]) +
                                 " Table=cfg/" + std::string(tableName));
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace game
