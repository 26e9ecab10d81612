/*
 * Logs an error naming the class that refused disposal, then returns normally.
 */
#include "core/PooledMessage.h"

#include "platform/Platform.h"

namespace game {

void ReportDisposeUnsupported(std::type_index type) {
    platform::Log::Error(PoolTypeName(type) + ".DisposeFromPool is not supported");
}

}  // namespace game
