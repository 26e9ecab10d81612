#pragma once
// Runs the real game binary as a child process, the way a driver program or a player's bug
// report would: arguments, a script on standard input, and the output lines it answers with.
#include <signal.h>
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;  // -signal when killed
    std::string out;
    std::string err;
    std::vector<std::string> Lines(const std::string& prefix) const;  // stdout lines starting with prefix
    // The objects of the DUMP lines, in order; with a kind ("prefs", "ui", ...), the value under that
    // key of the dumps that have it.
    std::vector<nlohmann::json> Dumps(const std::string& kind = "") const;
};

// Runs to completion: `script` is written to standard input (then closed) when args has "--script -".
RunResult RunGame(const std::vector<std::string>& args, const std::string& script = "");

// A game running in the background with its standard input kept open.
class GameProcess {
  public:
    explicit GameProcess(const std::vector<std::string>& args);
    ~GameProcess();
    void Send(const std::string& text);  // written to the game's standard input
    bool WaitForLine(const std::string& prefix, std::string& line, int timeoutMs = 30000);
    void Kill(int signal = SIGKILL);
    // Stops reading the game's standard output, as a driver that went away would.
    void CloseOutput();
    // Closes the input and waits for the exit; a game still running after timeoutMs is killed (SIGKILL).
    RunResult Wait(int timeoutMs = 300000);
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string outBuf_, errBuf_;
    size_t outScan_ = 0;
    void Pump(int timeoutMs);
};

// A fresh empty folder under the test temp dir.
std::filesystem::path FreshDir(const std::string& name);

// A headless later start (the menu first) with nothing opening by itself: no first-start mode, the
// day's sign-in counted as taken (a saved day ahead of today), no rating ask; the script comes on
// standard input.
inline std::vector<std::string> MenuArgs(const std::filesystem::path& dir,
                                         const std::string& language = "English",
                                         const std::string& seed = "3",
                                         const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {
        "--headless",          "--data-dir", dir.string(),    "--seed", seed,          "--now",
        "2026-12-29T10:00:00", "--lang",     language,        "--pref", "AutoFirst=1", "--pref",
        "_SignDay=99999",      "--pref",     "_StartPrompt=0"};
    args.insert(args.end(), more.begin(), more.end());
    args.push_back("--script");
    args.push_back("-");
    return args;
}

// A box on screen read from `dump ui`: left, top, right, bottom in design units.
struct Box {
    double l, t, r, b;
    bool Overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

inline Box BoxOf(const nlohmann::json& ui) {
    const double x = ui["rx"], y = ui["ry"];
    return {x, y, x + ui["width"].get<double>(), y + ui["height"].get<double>()};
}

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.l << ", " << b.t << ") - (" << b.r << ", " << b.b << ")";
}

// The background ("bg") of the lessons' hint panel, "引导目标", as it shows now.
inline Box HintPanelBox(const nlohmann::json& panel) {
    for (const auto& c : panel["children"])
        if (c["name"] == "bg") return BoxOf(c);
    return {};
}

}  // namespace testing_support
