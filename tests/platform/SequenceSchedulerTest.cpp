#include <gtest/gtest.h>

#include "platform/SequenceScheduler.h"
#include "platform/Time.h"

namespace platform {
namespace {

// Drives the scheduler on a 60 fps clock and records which frame each step ran in.
class SchedulerClock : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Time::SetScreenRefreshRate(60);
    }
    void TearDown() override { Time::Reset(); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(frame_ / 60.0, frame_ / 60.0);
            ++frame_;
            scheduler.Update();
        }
    }
    SequenceScheduler::Step Mark(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(Time::frameCount())); };
    }
    SequenceScheduler scheduler;
    std::vector<std::string> log;
    int frame_ = 0;
};

TEST_F(SchedulerClock, StepsRunInOrderAfterTheirDelays) {
    EXPECT_EQ(SequenceScheduler::Instance(), &scheduler);
    scheduler.Start({{0.1f, Mark("a")}, {0.0f, Mark("b")}, {0.5f, Mark("c")}});
    scheduler.Start({{0.0f, Mark("x")}});
    RunFrames(60);
    // Started before frame 0: 0.1 s is reached at frame 6, 0.6 s at frame 36; zero delays wait one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"x@1", "a@6", "b@6", "c@36"}));
}

TEST_F(SchedulerClock, StepsMayStopAndStartSequences) {
    int victim = 0;
    scheduler.Start({{0.05f,
                      [&] {
                          Mark("stopper")();
                          scheduler.Stop(victim);
                          scheduler.Start({{0.0f, Mark("spawned")}});
                      }},
                     {0.05f, Mark("stopper-next")}});
    victim = scheduler.Start({{0.05f, Mark("victim-first")}, {0.05f, Mark("victim-never")}});
    RunFrames(3);
    int self = 0;
    self = scheduler.Start({{0.0f, [&] { scheduler.Stop(self); }}, {0.0f, Mark("after-self-stop")}});
    RunFrames(30);
    // The victim shares the frame with the stopper but runs after it, so it is already stopped.
    EXPECT_EQ(log, (std::vector<std::string>{"stopper@3", "spawned@4", "stopper-next@6"}));
}

TEST_F(SchedulerClock, StoppedOutsideUpdateNeverRuns) {
    int id = scheduler.Start({{0.0f, Mark("never")}});
    scheduler.Stop(id);
    scheduler.Stop(12345);  // unknown ids are harmless
    RunFrames(5);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform
