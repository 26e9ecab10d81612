#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct PrefOption {
    std::string key;
    std::variant<int, std::string> value;
};

struct Options {
    bool headless = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::optional<std::string> now;  // YYYY-MM-DDTHH:MM:SS, local time
    std::string lang;
    std::vector<PrefOption> prefs;
    std::string script;  // file, or "-" for standard input
    std::string record;
    std::string bench;
    int runs = 0;  // --runs N: the dice and hexa benchmarks' balance tables
    bool gallery = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(int argc, char** argv);
const char* Usage();

// "KEY=12" or KEY="text" (the quotes may have been taken by the shell: KEY=text is text).
std::optional<PrefOption> ParsePref(const std::string& text);

}  // namespace app
