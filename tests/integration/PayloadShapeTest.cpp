// Every message, sent from a script with each payload the script can build, reaches a fully
// booted game: a handler that wants another class is skipped with one line, and nothing crashes
// (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "core/MsgID.h"

using testing_support::FreshDir;
using testing_support::RunGame;

namespace {

TEST(PayloadShape, EveryMessageWithEveryScriptPayloadIsHandledOrRefused) {
    auto dir = FreshDir("payload-shapes");
    std::string script = "wait 1500\n";
    for (size_t id = 1; id <= game::kMsgIdCount; ++id) {
        const std::string name = game::MsgName(static_cast<game::MsgID>(id));
        // MsgNil, MsgInt and MsgInt2, then a frame so timers and tweens the message started run.
        script += "send " + name + "\nsend " + name + " 1\nsend " + name + " 1 2\nwait 17\n";
    }
    script += "wait 500\ndump windows\nquit\n";
    auto r = RunGame({"--headless", "--data-dir", dir.string(), "--seed", "3", "--now", "2026-12-29T10:00:00",
                      "--pref", "AutoFirst=1", "--script", "-"},
                     script);
    // The run reached its end: no message quit, crashed or hung the game on the way.
    EXPECT_EQ(r.Lines("DUMP ").size(), 1u) << r.err.substr(0, 4000);
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err.substr(0, 4000);
    EXPECT_EQ(r.err.find("AddressSanitizer"), std::string::npos) << r.err.substr(0, 4000);
    EXPECT_GE(r.exitCode, 0) << r.err.substr(0, 4000);
    // A handler that wants another class says so and is skipped.
    EXPECT_NE(r.err.find("OpenPauseWnd expects a MsgInt but got a MsgNil; the handler is skipped"),
              std::string::npos);
}

}  // namespace
