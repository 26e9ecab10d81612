#pragma once
// A bus, a scratch settings store, the real tables, the clips the build generated, a record of
// every audio call and every log line, and a stand-in for the program xdg-open would start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/DesktopHost.h"
#include "ui/UiTestFixture.h"
#include "ui/settings/Settings.h"

namespace game::test {

inline const std::filesystem::path kGeneratedRes = MERGEDUO_GENERATED_RES_DIR;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetQuiet(true);
        platform::Paths::SetResRoots({kGeneratedRes, MERGEDUO_RES_DIR});
        SoundTable::Instance().ResetForTests();
        prefs_.Open("settings");
        UseEnglishDevice();
        gui::Audio::Instance().SetTrace([this](const std::string& event) { audio.push_back(event); });
        log_ = platform::Log::Subscribe([this](const std::string& text, const std::string&,
                                               platform::LogType) { logLines.push_back(text); });
        DesktopHost::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launcherWorks;
        });
    }
    void TearDown() override {
        DesktopHost::SetLauncher({});
        gui::Audio::Instance().SetTrace({});
        log_.Reset();
        prefs_.Close();
        LanguageMgr::ResetForTests();
        SoundTable::Instance().ResetForTests();
        platform::Paths::SetResRoots(platform::Paths::DefaultResRoots({}, MERGEDUO_RES_DIR));
    }

    int LogCount(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }
    // Audio calls recorded since the last Take.
    std::vector<std::string> TakeAudio() { return std::exchange(audio, {}); }

    MessageBus bus;
    std::vector<std::string> audio;
    std::vector<std::string> logLines;
    std::vector<std::vector<std::string>> launched;
    bool launcherWorks = true;

  private:
    ScratchPrefs prefs_;
    platform::LogSubscription log_;
};

}  // namespace game::test
