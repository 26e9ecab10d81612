#include "app/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/BusBenchmark.h"
#include "app/CommandLine.h"
#include "app/DiceBenchmark.h"
#include "app/FrameBenchmark.h"
#include "app/Gallery.h"
#include "app/HexaBenchmark.h"
#include "app/InputRecorder.h"
#include "app/LineReader.h"
#include "app/ManagerCatalog.h"
#include "app/Output.h"
#include "app/ScriptRunner.h"
#include "app/SpinBenchmark.h"
#include "app/UiBenchmark.h"
#include "app/WebBenchmark.h"
#include "core/Core.h"
#include "data/Data.h"
#include "data/PlayerPrefsMgr.h"
#include "gui/Gui.h"
#include "platform/Platform.h"
#include "services/Services.h"
#include "ui/Ui.h"

#ifndef MERGEDUO_VERSION
#define MERGEDUO_VERSION "0.0.0"
#endif

namespace app {
namespace {

// Ticks the UI toolkit (tweens, delayed calls, transitions, particles) once per engine frame.
class GuiDriver : public platform::Behaviour {
  public:
    void Update() override { gui::Automation::UpdateFrame(platform::Time::deltaTime()); }
};

// A second copy that finds this one running asks it to show its window.
void OnRaiseSignal(int) {
    platform::App::RequestRaise();
}

// Only a process that is this game gets the signal: the id comes from a file in the data folder.
void AskRunningCopyToShowItself(int pid) {
    if (pid <= 0 || pid == getpid()) return;
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    if (!std::getline(comm, name) || name.rfind("mergeduo", 0) != 0) return;
    kill(pid, SIGUSR1);
}

bool FixClock(const Options& o) {
    if (!o.now) return true;
    std::tm tm{};
    if (std::sscanf(o.now->c_str(), "%d-%d-%dT%d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec) != 6)
        return false;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    platform::Time::FixLocalNow(tm);
    return true;
}

std::string NowText() {
    double local = platform::Time::LocalNowSeconds();
    std::time_t t = static_cast<std::time_t>(local);
    std::tm tm{};
    gmtime_r(&t, &tm);  // the value is already on the local scale
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

// One shell word: as it is when it is plain, else in single quotes.
std::string ShellWord(const std::string& word) {
    bool plain = !word.empty();
    for (unsigned char c : word)
        plain = plain && (std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/' || c == '=' ||
                          c == ':' || c == ',');
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The command line that replays a recording: every option that changes what the run does.
std::string ReplayCommand(const Options& o, uint64_t seed, const std::string& startedAt) {
    std::string command = "mergeduo --headless --seed " + std::to_string(seed) + " --now " + startedAt;
    if (!o.lang.empty()) command += " --lang " + ShellWord(o.lang);
    for (const auto& pref : o.prefs) {
        if (const auto* i = std::get_if<int>(&pref.value))
            command += " --pref " + ShellWord(pref.key + "=" + std::to_string(*i));
        else
            command += " --pref " + ShellWord(pref.key + "=\"" + std::get<std::string>(pref.value) + "\"");
    }
    if (o.gallery) command += " --gallery";
    return command + " --script " + ShellWord(o.record);
}

void ApplyPrefs(const Options& o) {
    auto& store = platform::KeyValueStore::Instance();
    for (const auto& pref : o.prefs) {
        if (auto* i = std::get_if<int>(&pref.value))
            store.SetInt(pref.key, *i);
        else
            store.SetString(pref.key, std::get<std::string>(pref.value));
    }
    if (!o.prefs.empty()) store.Commit();
}

}  // namespace

// Starts the game with the parsed options and runs it to the end.
int RunGameWith(const Options& o);

int RunProgram(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "mergeduo: %s\n%s", parsed.error.c_str(), Usage());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("mergeduo %s\n", MERGEDUO_VERSION);
        return 0;
    }

    if (o.bench == "bus") return RunBusBenchmark();
    if (o.bench == "ui") return RunUiBenchmark();
    if (o.bench == "spin") return RunSpinBenchmark();
    if (o.bench == "hexa") return RunHexaBenchmark(o.runs);
    if (o.bench == "dice" && o.runs > 0) return RunDiceBalance(o.runs, o.seed ? *o.seed : 1);
    Options benchOptions;
    if (o.bench == "dice") {
        // The whole game, headless, on a scratch data folder.
        benchOptions = o;
        benchOptions.headless = true;
        benchOptions.dataDir =
            (std::filesystem::temp_directory_path() / ("mergeduo-dicebench-" + std::to_string(getpid())))
                .string();
        std::filesystem::remove_all(benchOptions.dataDir);
        if (!benchOptions.seed) benchOptions.seed = 1;
    }
    if (o.bench == "frame") {
        // The whole game in a real window, on a scratch data folder that opens at the menu.
        benchOptions = o;
        benchOptions.headless = false;
        benchOptions.script.clear();
        benchOptions.dataDir =
            (std::filesystem::temp_directory_path() / ("mergeduo-framebench-" + std::to_string(getpid())))
                .string();
        std::filesystem::remove_all(benchOptions.dataDir);
        benchOptions.prefs.push_back(PrefOption{"AutoFirst", 1});
        // No full-screen ad comes over the menu halfway through: every mode measures the same screens.
        benchOptions.prefs.push_back(PrefOption{"AdShowFailRate", 100});
    }
    if (o.bench == "web") {
        // The whole game, headless and paced in real time, against the benchmark's own local server.
        benchOptions = o;
        benchOptions.headless = true;
        benchOptions.script.clear();
        benchOptions.dataDir =
            (std::filesystem::temp_directory_path() / ("mergeduo-webbench-" + std::to_string(getpid())))
                .string();
        std::filesystem::remove_all(benchOptions.dataDir);
        const int port = StartWebBenchmarkServer();
        if (port == 0) {
            std::fprintf(stderr, "mergeduo: the benchmark's server did not start\n");
            return 1;
        }
        const std::string server = "http://127.0.0.1:" + std::to_string(port);
        benchOptions.prefs.push_back(PrefOption{"AutoFirst", 3});
        benchOptions.prefs.push_back(PrefOption{"_SignDay", 99999});
        benchOptions.prefs.push_back(PrefOption{"_StartPrompt", 0});
        benchOptions.prefs.push_back(PrefOption{"_MoreGameURL", server + "/promo/"});
        benchOptions.prefs.push_back(PrefOption{"_MatrixReportURL", server});
    }
    const bool scratch = o.bench == "dice" || o.bench == "frame" || o.bench == "web";
    const Options& run = scratch ? benchOptions : o;
    const int code = RunGameWith(run);
    if (o.bench == "frame" || o.bench == "web") {
        std::error_code ignored;
        std::filesystem::remove_all(benchOptions.dataDir, ignored);
    }
    return code;
}

int RunGameWith(const Options& o) {
    platform::StopSignal::Install();

    if (!o.dataDir.empty()) platform::Paths::SetDataDir(o.dataDir);
    // Installed before the lock is taken: a second copy may signal as soon as it sees our id.
    std::signal(SIGUSR1, OnRaiseSignal);
    if (!platform::Paths::EnsureDataDir()) return 1;
    // Before anything touches the folder (the log rotates its files when opened).
    std::string lockError;
    int runningPid = 0;
    std::unique_ptr<platform::InstanceLock> lock =
        platform::InstanceLock::Take(platform::Paths::DataDir(), lockError, runningPid);
    if (!lock) {
        std::fprintf(stderr, "mergeduo: %s\n", lockError.c_str());
        AskRunningCopyToShowItself(runningPid);
        return 1;
    }
    platform::Log::OpenFile(platform::Paths::DataDir().string());

    uint64_t seed = o.seed ? *o.seed : static_cast<uint64_t>(std::time(nullptr));
    platform::Random::Seed(seed);
    if (!FixClock(o)) {
        std::fprintf(stderr, "mergeduo: bad --now value\n");
        return 2;
    }
    std::string startedAt = NowText();
    if (!o.lang.empty()) game::LanguageMgr::SetDeviceLanguageOverride(o.lang);

    auto& store = platform::KeyValueStore::Instance();
    store.Open(platform::Paths::DataDir() / "prefs.db");
    ApplyPrefs(o);

    auto& app = platform::App::Instance();
    platform::AppConfig config;
    config.headless = o.headless;
    if (!app.Start(config)) {
        store.Close();
        return 1;
    }

    std::unique_ptr<InputRecorder> recorder;
    if (!o.record.empty()) {
        recorder =
            std::make_unique<InputRecorder>(o.record, "recorded by mergeduo " MERGEDUO_VERSION "; replay: " +
                                                          ReplayCommand(o, seed, startedAt));
        app.AddInputObserver(
            [rec = recorder.get()](const platform::InputEvent& e, int64_t) { rec->OnInput(e); });
    }

    // The engine creates the boot component first; the UI toolkit ticks after the game's timer.
    auto& mainObject = app.CreateObject("main");
    // The boot component's automatic dimming, ahead of the boot component as the engine orders them.
    mainObject.AddComponent<game::AutoBrightness>();
    mainObject.AddComponent<game::MainScript>(mainObject, BuildManagerCatalog());
    // The host bridge: the desktop host, its answers (screen, OS level, package) and the ads network.
    mainObject.AddComponent<game::SDKUtils>(mainObject);
    // Analytics batches and error reports, once the bridge has answered.
    mainObject.AddComponent<game::AnalyseUtils>();
    mainObject.AddComponent<game::LogCollect>();
    game::AdsMgr::LaunchCount = [] { return game::AutoOpenMgr::EarlierOpenings(); };
    app.CreateObject("gui").AddComponent<GuiDriver>();
    app.SetInputHandler([](const platform::InputEvent& e) {
        // While a full-screen ad shows, the back key is the ad's.
        if (e.kind == platform::InputEvent::Kind::Back && game::SimAdNetwork::Instance().HandleBackKey())
            return;
        gui::Automation::HandleInput(e);
    });
    app.SetDrawCallback([](SDL_Renderer* r, int w, int h) { gui::Automation::DrawFrame(r, w, h); });
    app.SetComposeCallback([](SDL_Renderer* r, int w, int h, bool repaintAll, bool windowKept) {
        return gui::Automation::ComposeFrame(r, w, h, repaintAll, windowKept);
    });
    gui::Audio::Instance().Init(app.Headless());

    if (o.gallery) BuildGallery();

    int exitCode = 0;
    if (o.bench == "dice") {
        exitCode = RunDiceFrameBenchmark(app);
    } else if (o.bench == "frame") {
        exitCode = RunFrameBenchmark();
    } else if (o.bench == "web") {
        exitCode = RunWebBenchmark(app);
    } else if (!o.script.empty()) {
        ScriptRunner runner;
        runner.SetRecorder(recorder.get());
        int fd = 0;
        if (o.script != "-") {
            fd = open(o.script.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                std::fprintf(stderr, "mergeduo: cannot read script %s\n", o.script.c_str());
                exitCode = 1;
            }
        }
        if (fd >= 0) {
            LineReader in(fd);
            if (!runner.Run(in)) exitCode = 1;
            if (fd != 0) close(fd);
        }
        // A real window stays open for the player after its script; headless runs end with it.
        if (!app.Headless() && !runner.quitRequested())
            while (app.RunFrame()) {
            }
    } else {
        while (app.RunFrame()) {
        }
    }
    if (platform::StopSignal::Requested() && !app.QuitRequested()) {
        // It came while the script waited for its next line; no frame has seen it.
        platform::Log::Info("Stop signal " + std::to_string(platform::StopSignal::Signal()) +
                            ": saving and quitting");
        app.RequestQuit(0);
    }
    if (OutputBroken()) exitCode = 1;

    if (recorder) recorder->Finish();
    gui::Audio::Instance().Shutdown();
    // Textures belong to the renderer the app is about to destroy.
    gui::TextureCache::Instance().SetRenderer(nullptr);
    app.Shutdown();
    store.Close();
    return exitCode;
}

}  // namespace app
