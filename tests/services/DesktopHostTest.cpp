// Addresses handed to the system's opener: which are refused, and that the address reaches the
// program as one argument, never through a shell.
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ui/settings/SettingsFixture.h"

namespace game::test {
namespace {

// Follows an address on its way to the desktop's opener: the check of its form, the building of
// mail addresses, the hand-over as a list of arguments, and the tip when nothing can open it. The
// first two tests call the string functions directly. The others use a fixture whose launcher
// records the argument lists, until SetLauncher({}) brings back the real starter, which finds
// xdg-open through PATH. PATH belongs to the whole process, so a test that changes it puts the old
// value back.
TEST(DesktopHostUrl, OnlyWellFormedWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme may be in capitals, and "$(id)" passes because no shell will read it. A blank or
    // line break anywhere refuses the address, as does a missing host; a leading '-' would look
    // like an option to the opener.
    for (Case c :
         {Case{"https://mergeduo.example.com/privacy", true}, Case{"http://example.com", true},
          Case{"HTTPS://EXAMPLE.COM/A?b=1&c=$(id)", true}, Case{"mailto:a@b.c?subject=x", true},
          Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"ftp://example.com", false}, Case{"-https://x", false}, Case{"example.com", false},
          Case{"https://x.com/a b", false}, Case{"https://x.com/\n--help", false}, Case{"", false}}) {
        EXPECT_EQ(DesktopHost::IsOpenableURL(c.url), c.openable) << c.url;
    }
}

TEST(DesktopHostUrl, MailtoEncodesSubjectAndBodyWithCrLfLineBreaks) {
    // Unencoded, the '&' in the subject would start a new field and the '%' in the body would look
    // like an escape. The one '\n' becomes the pair %0D%0A.
    EXPECT_EQ(DesktopHost::MailtoURL("help@example.com", "Re: a&b?", "x\ny =1%"),
              "mailto:help@example.com?subject=Re%3A%20a%26b%3F&body=x%0D%0Ay%20%3D1%25");
    // Text outside ASCII is encoded byte by byte in UTF-8, so two characters give six escapes. An
    // empty body keeps its "&body=".
    EXPECT_EQ(DesktopHost::MailtoURL("a@b.c", "反馈", ""), "mailto:a@b.c?subject=%E5%8F%8D%E9%A6%88&body=");
    // The address goes in front of the '?' as it is, so one holding '?' or '&' could add fields of
    // its own and is refused.
    for (const char* bad : {"", "nobody", "@b.c", "a@", "a@b@c", "a b@c.d", "a@b.c?cc=x", "a@b.c&body=x"})
        EXPECT_FALSE(DesktopHost::IsMailAddress(bad)) << bad;
    EXPECT_TRUE(DesktopHost::IsMailAddress("support+game@mergeduo.example.com"));
}

TEST_F(SettingsTest, OpenURLHandsTheAddressAsOneArgumentAndRefusesOthersWithALogLine) {
    EXPECT_TRUE(DesktopHost::OpenURL("https://x.example/a;b|c`d`$(e)"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://x.example/a;b|c`d`$(e)"}));
    EXPECT_FALSE(DesktopHost::OpenURL("file:///etc/passwd"));
    // Still one entry: the refusal comes before the launcher is called.
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_EQ(LogCount("not opening \"file:///etc/passwd\""), 1);
    // A valid address still gives false when the launcher fails, so callers can react to it.
    launcherWorks = false;
    EXPECT_FALSE(DesktopHost::OpenURL("https://x.example"));
}

// The real starter, with a stand-in xdg-open first in PATH that writes down its arguments.
TEST_F(SettingsTest, TheSystemStarterRunsXdgOpenWithoutAShell) {
    // Removes the fixture's recorder, so OpenURL really starts a program here.
    DesktopHost::SetLauncher({});
    const auto bin =
        std::filesystem::temp_directory_path() / ("mergeduo-fake-xdg-" + std::to_string(getpid()));
    std::filesystem::create_directories(bin);
    const auto record = bin / "args.txt";
    {
        std::ofstream script(bin / "xdg-open");
        // The script writes to a ".part" file and renames it when done, so the record never
        // appears half written; the wait below checks only that it exists.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".part'\nmv '"
               << record.string() << ".part' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    // Shell syntax in an address stays text: a shell would have run `touch` here.
    const auto pwned = bin / "pwned";
    const std::string url = "https://x.example/$(touch${IFS}" + pwned.string() + ")&a=`id`;b";
    EXPECT_TRUE(DesktopHost::OpenURL(url));
    // The script runs in a process of its own and may finish after OpenURL returns, so the test
    // waits up to 200 times 10 ms, or 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    // One argument in all: a shell would have expanded ${IFS} and cut the address at ';'.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
    EXPECT_FALSE(std::filesystem::exists(pwned));
    std::filesystem::remove_all(bin);
}

TEST_F(SettingsTest, NoStarterMeansAMissingMailProgramTip) {
    DesktopHost::SetLauncher({});
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // No xdg-open can be found in a folder that does not exist, so the real starter fails.
    setenv("PATH", "/nonexistent-mergeduo", 1);
    std::vector<std::string> tips;
    MessageBus::SetTracer([&](const IMessage& m) {
        if (auto* s = dynamic_cast<const MsgString*>(&m); s && m.GetId() == MsgID::TextTip)
            tips.push_back(s->Text);
    });
    DesktopHost::SendEmail("a@b.c", "t", "c", "no mail app");
    // This one fails on its address, not on the starter, and the player gets the same tip.
    DesktopHost::SendEmail("not an address", "t", "c", "no mail app");
    // The tracer holds a reference to the local tips, so it must go before the test returns.
    MessageBus::SetTracer(nullptr);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(tips, (std::vector<std::string>{"no mail app", "no mail app"}));
}

}  // namespace
}  // namespace game::test
