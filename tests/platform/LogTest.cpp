/*
 * Exercises the process-wide log through its subscribers, stderr and the file it writes. A
 * subscriber is held by a LogSubscription and stops receiving when that is reset. Lines written on
 * the main thread reach subscribers at once, while lines from other threads wait until
 * DeliverQueuedLogLines runs on the main thread. The quiet flag is shared by the whole process, so
 * each test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "PlatformTestSupport.h"
#include "platform/Log.h"
#include "platform/LogDelivery.h"

namespace platform {
namespace {

using test::LogRecorder;
using test::ScratchDir;

TEST(Log, SubscribersGetTextTypeAndAnEmptyDesktopTrace) {
    std::vector<std::tuple<std::string, std::string, LogType>> got;
    LogSubscription sub = Log::Subscribe([&](const std::string& text, const std::string& trace,
                                             LogType type) { got.emplace_back(text, trace, type); });
    Log::Info("one");
    Log::Warn("two");
    Log::Error("three");
    Log::Write(LogType::Exception, "four");
    // Resetting the handle ends the subscription, so the next line must be missing from the
    // expected list.
    sub.Reset();
    Log::Error("after reset");
    EXPECT_EQ(got,
              (std::vector<std::tuple<std::string, std::string, LogType>>{{"one", "", LogType::Log},
                                                                          {"two", "", LogType::Warning},
                                                                          {"three", "", LogType::Error},
                                                                          {"four", "", LogType::Exception}}));
}

TEST(Log, SubscriberThatLogsOrUnsubscribesDuringDispatchIsSafe) {
    int calls = 0, otherCalls = 0;
    // Both handles exist before the callbacks, which capture them by reference and reset them
    // while a line is being dispatched.
    LogSubscription self, other;
    self = Log::Subscribe([&](const std::string& text, const std::string&, LogType) {
        ++calls;
        Log::Error("echo of " + text);  // must not come back here
        other.Reset();                  // subscribed later, removed mid-dispatch: not called for this line
        self.Reset();
    });
    other = Log::Subscribe([&](const std::string&, const std::string&, LogType) { ++otherCalls; });
    Log::Warn("first");
    // Both subscriptions ended during the first line, so this one reaches neither callback and the
    // counts stay at 1 and 0.
    Log::Warn("second");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(otherCalls, 0);
}

TEST(Log, LinesFromOtherThreadsReachSubscribersOnTheMainThread) {
    LogRecorder log;
    // A default thread id matches no running thread, so the last check also fails if the callback
    // never ran.
    std::thread::id mainThread = std::this_thread::get_id(), seenOn;
    LogSubscription sub = Log::Subscribe(
        [&](const std::string&, const std::string&, LogType) { seenOn = std::this_thread::get_id(); });
    std::thread worker([] {
        for (int i = 0; i < 5; ++i) Log::Error("worker " + std::to_string(i));
    });
    // Joining first guarantees that all five lines are queued before the checks, so an empty
    // recorder means queued and not merely late.
    worker.join();
    EXPECT_TRUE(log.lines().empty());
    DeliverQueuedLogLines();
    ASSERT_EQ(log.Errors(), 5);
    EXPECT_EQ(log.lines()[4].second, "worker 4");
    EXPECT_EQ(seenOn, mainThread);
}

TEST(Log, StderrFormatAndQuiet) {
    testing::internal::CaptureStderr();
    Log::Info("visible info");
    Log::SetQuiet(true);
    Log::Info("hidden info");
    Log::Warn("still warned");
    Log::Error("still failed");
    // Quiet hides info lines only; it is cleared before the comparison so that a failed check
    // leaves it off.
    Log::SetQuiet(false);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[info] visible info\n[warn] still warned\n[error] still failed\n");
}

TEST(Log, FileRotatesAtOneMebibyteKeepingThree) {
    ScratchDir dir;
    auto log = dir / "mergeduo.log";
    {
        std::ofstream previous(log);
        previous << "previous run\n";
    }
    // Quiet keeps 3300 long lines off stderr but not out of the file, as the last check shows.
    Log::SetQuiet(true);
    Log::OpenFile(dir.path().string());
    EXPECT_TRUE(std::filesystem::exists(dir / "mergeduo.log.1"));  // last run kept
    const std::string line(1000, 'x');
    // Each line takes at least 1007 bytes with its "[info] " tag, so 3300 of them come to over 3.3
    // million bytes. That is more than three full files of 1048576, which forces the oldest to be
    // dropped.
    for (int i = 0; i < 3300; ++i) Log::Info(line);
    Log::Warn("newest");
    Log::SetQuiet(false);
    EXPECT_TRUE(std::filesystem::exists(dir / "mergeduo.log.2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "mergeduo.log.3"));
    for (const char* name : {"mergeduo.log", "mergeduo.log.1", "mergeduo.log.2"})
        EXPECT_LE(std::filesystem::file_size(dir / name), 1024u * 1024 + 2048) << name;
    std::ifstream in(log);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(content.find("[warn] newest"), std::string::npos);
    EXPECT_NE(content.find("[info] xxx"), std::string::npos);
}

}  // namespace
}  // namespace platform
