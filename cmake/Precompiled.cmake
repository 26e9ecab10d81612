# Precompiled headers: nearly every file includes the standard headers below, and through the
# platform and gui headers SDL (with the compiler's vector intrinsics) and nlohmann/json too; parsing
# them again in each of several hundred files is most of a clean build's time.
# Two headers are compiled per build tree, each once: one that every library (and the game and the
# fuzz programs) reuses, one with GoogleTest added that every test program reuses. Each is built by a
# small target of its own that gets the same flags as the targets reusing it.
option(MERGEDUO_PCH "Precompile the standard, SDL and JSON headers (and GoogleTest for tests)" ON)

set(MERGEDUO_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>
  <SDL.h> <nlohmann/json.hpp>)
set(MERGEDUO_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

# The flags a test program is compiled with beyond the tree's own (the test PCH needs the same).
function(mergeduo_test_flags target)
  # Tests are compiled for build speed, not run speed: the code they test keeps the tree's flags.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${target} PRIVATE -O1 -g1)
  endif()
endfunction()

function(mergeduo_pch_owner owner test)
  set(source ${CMAKE_BINARY_DIR}/${owner}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiles the precompiled header that other targets reuse.\n")
  endif()
  add_library(${owner} OBJECT ${source})
  # The libraries whose compile flags and include folders every user of the header has.
  target_link_libraries(${owner} PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_MIXER
                                         PkgConfig::SDL2_TTF nlohmann_json::nlohmann_json Threads::Threads)
  set(headers ${MERGEDUO_PCH_HEADERS})
  if(test)
    target_link_libraries(${owner} PRIVATE GTest::gtest GTest::gmock)
    mergeduo_test_flags(${owner})
    list(APPEND headers ${MERGEDUO_PCH_TEST_HEADERS})
  endif()
  mergeduo_warnings(${owner})
  target_precompile_headers(${owner} PRIVATE ${headers})
endfunction()

function(mergeduo_pch target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(NOT MERGEDUO_PCH)
    return()
  endif()
  if(ARG_TEST)
    set(owner mergeduo_pch_test)
  else()
    set(owner mergeduo_pch_lib)
  endif()
  if(NOT TARGET ${owner})
    mergeduo_pch_owner(${owner} ${ARG_TEST})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()
