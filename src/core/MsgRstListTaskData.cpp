/*
 * Makes pooled results that carry a list of task pointers. The scalar views log an error and
 * return an empty value.
 */
#include "core/MsgRstListTaskData.h"

#include <string_view>

#include "core/ObjectPool.h"
#include "platform/Platform.h"

namespace game {
namespace {

void ReportUnsupported(std::string_view operation) {
    // The message names the view that was called, for example "MsgRstListTaskData.AsInt is not
    // supported; read _Result".
    platform::Log::Error(std::string("MsgRstListTaskData.") + std::string(operation) +
                         " is not supported; read _Result");
}

}  // namespace

MsgRstListTaskData* MsgRstListTaskData::Get(const std::vector<TaskData*>& value) {
    MsgRstListTaskData* result = ObjectPool::Take<MsgRstListTaskData>();
    // Copies the pointers, not the tasks: later changes to the caller's vector do not show here,
    // but changes to a task do.
    result->_Result.assign(value.begin(), value.end());
    return result;
}

int32_t MsgRstListTaskData::AsInt() const {
    ReportUnsupported("AsInt");
    return 0;
}

bool MsgRstListTaskData::AsBool() const {
    ReportUnsupported("AsBool");
    return false;
}

std::string MsgRstListTaskData::AsString() const {
    ReportUnsupported("AsString");
    return {};
}

int64_t MsgRstListTaskData::AsLong() const {
    ReportUnsupported("AsLong");
    return 0;
}

}  // namespace game
