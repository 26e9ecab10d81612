/*
 * Turns the program's arguments into an Options struct, or into a message that says what is wrong
 * with them. ParseCommandLine walks the arguments from left to right, and an option that takes a
 * value also consumes the argument after it. The first mistake ends the walk and leaves the
 * options read so far in place, so a caller has to look at the error before using them. The
 * helpers check the form of numbers, moments and preferences, but nothing here acts on an option.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace app {

// The benchmark names stand here, in the --bench check and in its error message, so a new one has
// to be added in all three places.
const char* Usage() {
    return "usage: mergeduo [--headless] [--data-dir DIR] [--seed N] [--now YYYY-MM-DDTHH:MM:SS] [--lang "
           "NAME]\n"
           "                [--pref KEY=INT | --pref KEY=\"TEXT\"]... [--script FILE|-] [--record FILE]\n"
           "                [--bench bus|ui|spin|dice|hexa|frame|web [--runs N]] [--gallery] [--help] "
           "[--version]\n";
}

namespace {

bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: ec catches text that is no number or does not fit an int, and the
    // comparison with the end catches trailing characters, as in "12x".
    return ec == std::errc{} && p == text.data() + text.size();
}

bool ValidNow(const std::string& text) {
    // YYYY-MM-DDTHH:MM:SS, a real moment: no 13th month, 30 February or 25 o'clock.
    static const char* shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != std::strlen(shape)) return false;
    // In the shape, d stands for any digit and every other character must match itself. Checking
    // this first means the std::stoi calls below see only digits and cannot throw.
    for (size_t i = 0; i < text.size(); ++i) {
        if (shape[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i]) return false;
    }
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The month has to be checked before it is used as an index into kDays.
    if (year < 1970 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 and 2024 are leap years, 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    return hour <= 23 && minute <= 59 && second <= 59;
}

// "-12", "12": the shape of a whole number, whatever its size.
bool LooksWhole(std::string_view text) {
    // Only one minus sign is dropped, so "-" and "--5" do not count as whole numbers.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Splits at the first equals sign, so the text itself may contain more of them. A missing key is
// refused, while "KEY=" gives an empty text.
std::optional<PrefOption> ParsePref(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    PrefOption pref;
    pref.key = text.substr(0, eq);
    std::string value = text.substr(eq + 1);
    int number = 0;
    // Quotes are looked at before numbers, so KEY="12" is saved as text and KEY=12 as an int. The
    // size test keeps a lone quote character from serving as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        pref.value = value.substr(1, value.size() - 2);
    else if (ParseInt(value, number))
        pref.value = number;
    else if (LooksWhole(value))
        return std::nullopt;  // a number too big for a saved int is a mistake, not text
    else
        pref.value = value;
    return pref;
}

ParseResult ParseCommandLine(int argc, char** argv) {
    ParseResult result;
    Options& o = result.options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like: "--lang --headless" sets the language to
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                result.error = "missing value for " + arg;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--gallery") {
            o.gallery = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) break;
            if (o.dataDir.empty()) {
                // An empty value would fall back to the player's own folder.
                result.error = "--data-dir needs a folder, got an empty value";
                break;
            }
        } else if (arg == "--seed") {
            if (!value(v)) break;
            uint64_t seed = 0;
            // Parsed as unsigned, so a minus sign is refused and the full 64-bit range is
            // accepted.
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc{} || p != v.data() + v.size()) {
                result.error = "--seed needs a whole number, got \"" + v + "\"";
                break;
            }
            o.seed = seed;
        } else if (arg == "--now") {
            if (!value(v)) break;
            if (!ValidNow(v)) {
                result.error = "--now needs YYYY-MM-DDTHH:MM:SS, got \"" + v + "\"";
                break;
            }
            o.now = v;
        } else if (arg == "--lang") {
            if (!value(o.lang)) break;
        } else if (arg == "--pref") {
            if (!value(v)) break;
            auto pref = ParsePref(v);
            if (!pref) {
                result.error =
                    "--pref needs KEY=INT (a 32-bit whole number) or KEY=\"TEXT\", got \"" + v + "\"";
                break;
            }
            // Repeated --pref options add up in the order given, whereas repeating another option
            // with a value replaces the earlier one.
            o.prefs.push_back(*pref);
        } else if (arg == "--script") {
            if (!value(o.script)) break;
            // With an error code is_directory does not throw. A file that does not exist passes
            // this check, so opening the script can still fail later.
            std::error_code ec;
            if (o.script.empty() || (o.script != "-" && std::filesystem::is_directory(o.script, ec))) {
                result.error = "--script needs a script file or -, got \"" + o.script + "\"";
                break;
            }
        } else if (arg == "--record") {
            if (!value(o.record)) break;
            if (o.record.empty()) {
                result.error = "--record needs a file name";
                break;
            }
        } else if (arg == "--bench") {
            if (!value(o.bench)) break;
            if (o.bench != "bus" && o.bench != "ui" && o.bench != "spin" && o.bench != "dice" &&
                o.bench != "hexa" && o.bench != "frame" && o.bench != "web") {
                result.error =
                    "unknown benchmark \"" + o.bench + "\" (bus, ui, spin, dice, hexa, frame, web)";
                break;
            }
        } else if (arg == "--runs") {
            std::string v;
            if (!value(v)) break;
            char* end = nullptr;
            // A number too big for a long comes back as the largest long and fails the range test,
            // whose upper limit also makes the cast to int exact.
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || n < 1 || n > 10000000) {
                result.error = "--runs needs a number of runs from 1, got \"" + v + "\"";
                break;
            }
            o.runs = static_cast<int>(n);
        } else {
            result.error = "unknown option " + arg;
            break;
        }
    }
    return result;
}

}  // namespace app
