# Precompiled standard headers: nearly every file includes most of these, and parsing them again in
# each of several hundred files is most of a clean build's time.
option(MERGEDUO_PCH "Precompile the standard headers (and GoogleTest for tests)" ON)

set(MERGEDUO_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>)

function(mergeduo_pch target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT MERGEDUO_PCH)
    return()
  endif()
  set(headers ${MERGEDUO_PCH_HEADERS})
  if(ARG_TEST)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
