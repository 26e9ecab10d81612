#include "economy/TaskListFormat.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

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
    if (!it->is_number_integer()) return false;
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
    return j.is_object() && ReadInt(j, "ID", t.ID) && ReadString(j, "Name", t.Name) &&
           ReadString(j, "Desc", t.Desc) && ReadInt(j, "bType", t.bType) &&
           ReadInt(j, "StarNum", t.StarNum) && ReadInt(j, "IsDaily", t.IsDaily) &&
           ReadInt(j, "Reward", t.Reward) && ReadInt(j, "IntParams", t.IntParams) &&
           ReadString(j, "StrParams", t.StrParams) && ReadInt(j, "UICoexist", t.UICoexist) &&
           ReadInt(j, "lv", t.lv) && ReadString(j, "achievement", t.achievement);
}

}  // namespace

std::string TaskListFormat::Write(const std::vector<TaskData>& tasks) {
    json list = json::array();
    for (const TaskData& t : tasks) {
        json element{
            {"_TaskID", t._TaskID}, {"_Progress", t._Progress}, {"_Claimed", t._Claimed}, {"_Time", t._Time}};
        element["_Data"] = t._Data ? RecordJson(*t._Data) : json();
        list.push_back(std::move(element));
    }
    return json{{"target", std::move(list)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::vector<TaskData>> TaskListFormat::Parse(std::string_view text) {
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
