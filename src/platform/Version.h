#pragma once
// The version of the running program, as the build numbers it ("1.2.0").
#include <string>

namespace platform {

const std::string& AppVersion();

}  // namespace platform
