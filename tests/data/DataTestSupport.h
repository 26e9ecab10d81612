/*
 * Gives each data test its own files and puts process-wide state back afterwards. Tables,
 * preferences, language and resource folder are shared by the whole test program, so DataTest
 * resets them both before and after a test. Tests write files with WriteRes and then use the
 * tables as the game does.
 */
#pragma once
// Shared fixtures of the data tests: a scratch folder used as the resource folder and the settings
// store, and a capture of the engine log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/MessageBus.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"

namespace game::test {

class LogCapture {
  public:
    LogCapture()
        : subscription_(platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                                        platform::LogType) { lines.push_back(text); })) {}
    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    // Declared before subscription_, so it is built first and destroyed last: the callback never
    // finds a dead vector. That callback holds this, so a LogCapture must stay where it was
    // created.
    std::vector<std::string> lines;

  private:
    platform::LogSubscription subscription_;
};

// A table that a data test loads must be listed here, or its records carry over into the next
// test.
inline void ResetTables() {
    BoxNumTable::Instance().ResetForTests();
    ExpTable::Instance().ResetForTests();
    SoundTable::Instance().ResetForTests();
    TaskTable::Instance().ResetForTests();
    ThemeTable::Instance().ResetForTests();
}

// A scratch resource folder and settings store; every table and the language state start fresh.
class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("mergeduo-data-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id and test name may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "res");
        platform::Log::SetQuiet(true);
        platform::Paths::SetResDir(dir_ / "res");
        auto& store = platform::KeyValueStore::Instance();
        store.Close();
        PlayerPrefsMgr::ResetForTests();
        store.Open(dir_ / "prefs.db");
        ResetTables();
        LanguageMgr::ResetForTests();
    }
    void TearDown() override {
        // The store is closed before its file is removed with the folder below.
        platform::KeyValueStore::Instance().Close();
        PlayerPrefsMgr::ResetForTests();
        LanguageMgr::ResetForTests();
        ResetTables();
        platform::Paths::SetResDir(MERGEDUO_RES_DIR);
        std::filesystem::remove_all(dir_);
    }
    // Binary mode keeps line ends exactly as given. The stream is a temporary, so the file is
    // closed when the statement ends and can be read at once.
    void WriteRes(const std::string& relative, const std::string& text) {
        std::filesystem::path file = dir_ / "res" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void RemoveRes(const std::string& relative) { std::filesystem::remove(dir_ / "res" / relative); }

    std::filesystem::path dir_;
};

}  // namespace game::test
