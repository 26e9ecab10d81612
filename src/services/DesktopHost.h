#pragma once
// What the settings ask of the host system on a desktop: vibration (recorded in the log, a desktop
// has no motor), the browser and the mail composer (through xdg-open). Only http, https and mailto
// addresses are opened, and never through a shell: the address is one argument of xdg-open.
// Headless runs open nothing and log what they would have opened.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DesktopHost {
  public:
    // Starts a program with these arguments (argv[0] is the program, looked up in PATH); false when
    // it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // One log line "vibrate <ms> ms, amplitude <a>". Durations of 0 or less are refused (logged);
    // amplitudes are held to the motor's range 1..255.
    static void SetVibrator(int64_t milliseconds, int amplitude);

    // True for http://, https:// and mailto: addresses without control characters or spaces.
    static bool IsOpenableURL(std::string_view url);
    // Opens the address in the system's browser or mail program. False (with one log line) when the
    // address is refused or the program could not be started.
    static bool OpenURL(std::string_view url);

    // A mail composer addressed to email with the subject and body filled in; when none can be
    // started, `error` is shown to the player as a text tip.
    static void SendEmail(std::string_view email, std::string_view title, std::string_view content,
                          std::string_view error);
    // "mailto:" + address + "?subject=...&body=..." with both texts percent-encoded (RFC 6068).
    static std::string MailtoURL(std::string_view email, std::string_view title, std::string_view content);
    // True for a plain address local@domain (no spaces, no characters that would start a mailto query).
    static bool IsMailAddress(std::string_view email);

    // Replaces the program starter (tests); an empty one restores xdg-open through posix_spawnp.
    static void SetLauncher(Launcher launcher);
};

}  // namespace game
