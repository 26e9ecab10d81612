/*
 * Logs vibrations and hands web and mail addresses to xdg-open in a process of its own. OpenURL is
 * the single way out: it filters the address, then gives the argument list to the launcher from
 * SetLauncher, or to SystemLauncher when that one is empty. SendEmail checks the address, builds a
 * mailto URL and goes through OpenURL too, so a refusal and a failed start end in the same text
 * tip. The launcher is the only state kept between calls.
 */
#include "services/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <thread>

#include "core/Core.h"
#include "platform/Platform.h"

extern char** environ;

namespace game {
namespace {

constexpr int kMinAmplitude = 1;
constexpr int kMaxAmplitude = 255;

// True means that the process started, not that a page opened: the exit status is collected later
// and dropped.
bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow the strings of argv, which must stay unchanged until posix_spawnp
    // returns; the cast only satisfies its signature.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument array has to end with a null pointer, hence the extra reserved place.
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno, so rc goes straight
    // to strerror.
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        platform::Log::Warn("cannot start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    // xdg-open hands the address over and ends; reap it without making the game wait.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool SystemLauncher(const std::vector<std::string>& argv) {
    // Reporting success here keeps SendEmail from showing its error tip in a headless run.
    if (platform::App::Instance().Headless()) {
        platform::Log::Info("headless run: not starting " + argv[0] + " " + argv.back());
        return true;
    }
    return SpawnDetached(argv);
}

DesktopHost::Launcher& CurrentLauncher() {
    static DesktopHost::Launcher launcher;
    return launcher;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Works byte by byte: a space becomes "%20" and a two-byte UTF-8 letter such as C3 A9 becomes
// "%C3%A9".
std::string PercentEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// Mail programs expect CRLF line breaks in a mailto body.
std::string WithCrLf(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '\n' that already follows '\r' is left alone, so "a\r\nb" is unchanged while "a\nb"
        // becomes "a\r\nb".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

void DesktopHost::SetVibrator(int64_t milliseconds, int amplitude) {
    if (milliseconds <= 0) {
        platform::Log::Warn("vibration of " + std::to_string(milliseconds) + " ms refused");
        return;
    }
    const int held = std::clamp(amplitude, kMinAmplitude, kMaxAmplitude);
    // Formatted in place: a vibration comes with every merge.
    char line[64];
    // snprintf returns the length the full text would need, so n is clamped to the 63 characters
    // that fit beside the terminator; an error (negative) gives an empty line.
    const int n = std::snprintf(line, sizeof line, "vibrate %lld ms, amplitude %d",
                                static_cast<long long>(milliseconds), held);
    platform::Log::Info(std::string_view(line, static_cast<size_t>(std::clamp(n, 0, 63))));
}

bool DesktopHost::IsOpenableURL(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (StartsWithNoCase(url, "mailto:")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() <= rest) return false;
    // Spaces and control characters are never part of a well-formed address (they are written
    // percent-encoded); a raw one is a malformed or forged address.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and would count as
        // control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool DesktopHost::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        platform::Log::Warn("not opening \"" + std::string(url.substr(0, 200)) +
                            "\": only http, https and mailto addresses are opened");
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", std::string(url)};
    const Launcher& launcher = CurrentLauncher();
    // A launcher that was set is called in headless runs as well; the headless check sits in
    // SystemLauncher.
    return launcher ? launcher(argv) : SystemLauncher(argv);
}

bool DesktopHost::IsMailAddress(std::string_view email) {
    const size_t at = email.find('@');
    // npos is tested first because at + 1 would wrap to 0; the last test refuses a second '@'.
    if (at == std::string_view::npos || at == 0 || at + 1 >= email.size() ||
        email.find('@', at + 1) != email.npos)
        return false;
    return std::all_of(email.begin(), email.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F && c != '?' && c != '&' && c != '#' && c != '%' && c != '/' && c != ',';
    });
}

std::string DesktopHost::MailtoURL(std::string_view email, std::string_view title, std::string_view content) {
    // Line breaks are converted before encoding, since afterwards '\n' is already "%0A"; a break
    // ends up as "%0D%0A".
    return "mailto:" + std::string(email) + "?subject=" + PercentEncode(title) +
           "&body=" + PercentEncode(WithCrLf(content));
}

void DesktopHost::SendEmail(std::string_view email, std::string_view title, std::string_view content,
                            std::string_view error) {
    if (!IsMailAddress(email)) {
        platform::Log::Warn("support address \"" + std::string(email) + "\" is not a mail address");
        MsgSender::SendString(MsgID::TextTip, error);
        return;
    }
    if (!OpenURL(MailtoURL(email, title, content))) MsgSender::SendString(MsgID::TextTip, error);
}

void DesktopHost::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

}  // namespace game
