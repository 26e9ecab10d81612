/*
 * Turns the task list into JSON text and back. WriteInto is the usual writer: it appends straight
 * into the caller's string and hands over to Write, which builds a JSON tree, when a text is not
 * valid UTF-8. Parse accepts output of either and rejects the whole list on the first malformed
 * element. A new record field has to be added to RecordJson, ReadRecord and AppendRecord, and to
 * AllTextValid if it is a string.
 */
#include "economy/TaskListFormat.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/Data.h"

namespace game {
namespace {

using nlohmann::json;

json RecordJson(const Task& t) {
    return json{{"ID", t.ID},
                {"Name", t.Name},
                {"Desc", t.Desc},
                {"bType", t.bType},
                {"StarNum", t.StarNum},
                {"IsDaily", t.IsDaily},
                {"Reward", t.Reward},
                {"IntParams", t.IntParams},
                {"StrParams", t.StrParams},
                {"UICoexist", t.UICoexist},
                {"lv", t.lv},
                {"achievement", t.achievement}};
}

// A missing field keeps its default (as the engine's serialiser reads it); a field of another kind,
// or a number outside the 32-bit range, fails the whole list.
bool ReadInt(const json& object, const char* name, int32_t& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    // Also refuses numbers written as floating point, such as 3.0.
    if (!it->is_number_integer()) return false;
    // The library stores non-negative numbers as unsigned. Comparing them as uint64 keeps a huge
    // value from wrapping to a negative one: 2147483647 passes, 2147483648 fails.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ReadString(const json& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool ReadBool(const json& object, const char* name, bool& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadRecord(const json& j, Task& t) {
    // The object test is needed because find on another kind of value just reports the field as
    // missing, so a plain number would pass as a record of defaults. Reading stops at the first
    // bad field and leaves t partly filled; Parse then drops it.
    return j.is_object() && ReadInt(j, "ID", t.ID) && ReadString(j, "Name", t.Name) &&
           ReadString(j, "Desc", t.Desc) && ReadInt(j, "bType", t.bType) &&
           ReadInt(j, "StarNum", t.StarNum) && ReadInt(j, "IsDaily", t.IsDaily) &&
           ReadInt(j, "Reward", t.Reward) && ReadInt(j, "IntParams", t.IntParams) &&
           ReadString(j, "StrParams", t.StrParams) && ReadInt(j, "UICoexist", t.UICoexist) &&
           ReadInt(j, "lv", t.lv) && ReadString(j, "achievement", t.achievement);
}

// The hand-written form below matches the JSON library's compact output byte for byte: keys in
// sorted order, strings escaped as it escapes them.
void AppendInt(std::string& out, int32_t v) {
    // The longest value, -2147483648, takes 11 characters. to_chars adds no terminator, hence the
    // append by range.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char ch : text) {
        // As a signed char, a byte of a multi-byte UTF-8 character would be negative and fall
        // under the 0x20 test below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

// Writes one key and value, with a comma before it unless it is the first of its object. The name
// is not escaped, so it must be a plain key.
template <typename Value>
void AppendField(std::string& out, const char* name, const Value& value, bool first = false) {
    if (!first) out.push_back(',');
    out.push_back('"');
    out.append(name);
    out.append("\":");
    // bool needs its own branch: as an integer it would be written as 1 or 0, which ReadBool
    // refuses. The constexpr form compiles only the branch that fits the type.
    if constexpr (std::is_same_v<Value, bool>)
        out.append(value ? "true" : "false");
    else if constexpr (std::is_same_v<Value, std::string>)
        AppendString(out, value);
    else
        AppendInt(out, value);
}

void AppendRecord(std::string& out, const Task& t) {
    out.push_back('{');
    // Sorted by byte value, so capitals come before lower case: UICoexist stands ahead of
    // achievement. Moving a line breaks the match with Write.
    AppendField(out, "Desc", t.Desc, true);
    AppendField(out, "ID", t.ID);
    AppendField(out, "IntParams", t.IntParams);
    AppendField(out, "IsDaily", t.IsDaily);
    AppendField(out, "Name", t.Name);
    AppendField(out, "Reward", t.Reward);
    AppendField(out, "StarNum", t.StarNum);
    AppendField(out, "StrParams", t.StrParams);
    AppendField(out, "UICoexist", t.UICoexist);
    AppendField(out, "achievement", t.achievement);
    AppendField(out, "bType", t.bType);
    AppendField(out, "lv", t.lv);
    out.push_back('}');
}

// Text the library would have to repair (not UTF-8) goes through the library.
bool AllTextValid(const std::vector<TaskData>& tasks) {
    // Only the four record texts need checking; the other values are numbers, booleans and fixed
    // keys. A task without a record has no text to check.
    for (const TaskData& t : tasks)
        if (t._Data &&
            !(LocaleTable::ValidUtf8(t._Data->Name) && LocaleTable::ValidUtf8(t._Data->Desc) &&
              LocaleTable::ValidUtf8(t._Data->StrParams) && LocaleTable::ValidUtf8(t._Data->achievement)))
            return false;
    return true;
}

}  // namespace

// For one task with ID 7 and no record the result is
// {"target":[{"_Claimed":false,"_Data":null,"_Progress":0,"_TaskID":7,"_Time":0}]}.
void TaskListFormat::WriteInto(const std::vector<TaskData>& tasks, std::string& out) {
    if (!AllTextValid(tasks)) {
        out = Write(tasks);
        return;
    }
    out.clear();
    out.append("{\"target\":[");
    for (size_t i = 0; i < tasks.size(); ++i) {
        const TaskData& t = tasks[i];
        if (i > 0) out.push_back(',');
        out.push_back('{');
        AppendField(out, "_Claimed", t._Claimed, true);
        // Written by hand because the value is an object or null, which AppendField does not
        // handle.
        out.append(",\"_Data\":");
        if (t._Data)
            AppendRecord(out, *t._Data);
        else
            out.append("null");
        AppendField(out, "_Progress", t._Progress);
        AppendField(out, "_TaskID", t._TaskID);
        AppendField(out, "_Time", t._Time);
        out.push_back('}');
    }
    out.append("]}");
}

std::string TaskListFormat::Write(const std::vector<TaskData>& tasks) {
    json list = json::array();
    for (const TaskData& t : tasks) {
        json element{
            {"_TaskID", t._TaskID}, {"_Progress", t._Progress}, {"_Claimed", t._Claimed}, {"_Time", t._Time}};
        // A default json value is null, the same as the hand-written form gives for a missing
        // record.
        element["_Data"] = t._Data ? RecordJson(*t._Data) : json();
        list.push_back(std::move(element));
    }
    // -1 gives compact output and false leaves non-ASCII text unescaped. The replace handler puts
    // U+FFFD in place of invalid bytes, where the default handler would throw.
    return json{{"target", std::move(list)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::vector<TaskData>> TaskListFormat::Parse(std::string_view text) {
    // The last argument turns exceptions off; malformed or empty text comes back as a discarded
    // value instead.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto target = root.find("target");
    if (target == root.end() || !target->is_array()) return std::nullopt;
    std::vector<TaskData> tasks;
    tasks.reserve(target->size());
    for (const json& element : *target) {
        if (!element.is_object()) return std::nullopt;
        TaskData t;
        if (!ReadInt(element, "_TaskID", t._TaskID) || !ReadInt(element, "_Progress", t._Progress) ||
            !ReadBool(element, "_Claimed", t._Claimed) || !ReadInt(element, "_Time", t._Time))
            return std::nullopt;
        auto data = element.find("_Data");
        // A missing or null record is accepted and left empty, to be filled later through
        // TaskData::Record.
        if (data != element.end() && !data->is_null()) {
            Task record;
            if (!ReadRecord(*data, record)) return std::nullopt;
            t._Data = std::move(record);
        }
        tasks.push_back(std::move(t));
    }
    return tasks;
}

}  // namespace game
