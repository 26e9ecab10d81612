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
  # In the sanitized tree that is -O0 (optimising the instrumented test bodies at -O1 costs half as
  # much again, and -O0 is where the sanitizers check the most).
  if(MERGEDUO_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  elseif(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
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

# Unity builds: the targets below compile their sources a few at a time as one file, so the headers'
# templates (nlohmann/json's parser, GoogleTest's, the message classes') are instantiated and the
# precompiled header is loaded once per batch instead of once per file. In these targets a name in a
# file's anonymous namespace (or a static one) must not be declared again in another file of the same
# folder; a clash shows as a redefinition in build/.../Unity/unity_N_cxx.cxx. The other targets keep
# such names per file (they repeat some today).
option(MERGEDUO_UNITY "Compile the listed libraries and test programs in batches of files" ON)
set(MERGEDUO_UNITY_BATCH 8 CACHE STRING "Files per unity batch")
set(MERGEDUO_UNITY_TARGETS
  mergeduo_core mergeduo_ui mergeduo_hexa mergeduo_dice mergeduo_economy mergeduo_services mergeduo_effects
  mergeduo_ranking test_platform test_data test_ui_window test_ui_menu test_ui_settings test_ui_widgets
  test_ui_moregame test_effects test_ranking test_hexa test_economy test_dice test_services test_app)
function(mergeduo_unity target)
  if(MERGEDUO_UNITY AND target IN_LIST MERGEDUO_UNITY_TARGETS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MERGEDUO_UNITY_BATCH})
  endif()
endfunction()
