/*
 * Returns the version text set at build time, or "0.0.0" without one.
 */
#include "platform/Version.h"

#ifndef MERGEDUO_VERSION
#define MERGEDUO_VERSION "0.0.0"
#endif

namespace platform {

const std::string& AppVersion() {
    static const std::string version = MERGEDUO_VERSION;
    return version;
}

}  // namespace platform
