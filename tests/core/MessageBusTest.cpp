/*
 * Exercises message dispatch: receivers register handlers per id, a send offers the message to the
 * receivers in turn, and the handlers' results wait in the bus's queue until OnUpdate recycles
 * them. The static calls on MessageBus and MsgSender reach whichever bus is alive, which in most
 * tests is the fixture's. Receivers are locals of a test, so they are destroyed before that bus.
 * An answer has to be read before the next OnUpdate, because that tick puts it back into its pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/Core.h"

namespace game {
namespace {

// Opens the registration calls to the tests. Building one is enough to join the current bus, so
// the order of declaration in a test is also the order in which handlers run.
class TestReceiver : public MessageReceiver {
  public:
    void Handle(MsgID id, MsgHandler handler) { RegisterHandler(id, std::move(handler)); }
    // Takes a plain number, so tests can try ids outside the enum, such as 0 and 433.
    void HandleRaw(uint16_t id, MsgHandler handler) { RegisterHandler(id, std::move(handler)); }
    template <class Payload, class F>
    void HandleTyped(MsgID id, F f) {
        // The payload class given here is checked at dispatch: a message with the same id but
        // another class does not reach f.
        RegisterHandler<Payload>(id, std::move(f));
    }
};

// A receiver that must not join the bus when it is built, like the application root.
class LateReceiver : public MessageReceiver {
  public:
    LateReceiver() : MessageReceiver(NoAttach{}) {}
    void Join() { MessageBus::AddReceiver(this); }
    void Handle(MsgID id, MsgHandler handler) { RegisterHandler(id, std::move(handler)); }

  protected:
    // Does nothing, so this receiver gets onto the bus through Join alone.
    void Attach() override {}
};

class MessageBusTest : public ::testing::Test {
  protected:
    // Runs even when a test stops early at a failed ASSERT, so a tracer that captures a test's
    // locals does not stay set after they are gone.
    void TearDown() override { MessageBus::SetTracer(nullptr); }

    // GoogleTest builds a new fixture for each test, so the receiver list and the result queue
    // start empty every time.
    MessageBus bus;
};

TEST_F(MessageBusTest, UnhandledIdAnswersNullAndRecyclesTheMessage) {
    TestReceiver receiver;
    // A handler for another id shows that the null answer comes from the missing match, not from
    // an empty bus.
    receiver.Handle(MsgID::GetCoin, [](IMessage&) { return MsgRstInt::Get(10); });
    MsgNil* msg = MsgNil::Get(MsgID::ShowScoreTip);
    TypePool* pool = ObjectPool::FindPool(typeid(MsgNil));
    ASSERT_NE(pool, nullptr);
    // Earlier tests may have left idle MsgNil objects in the shared pool, so the test compares
    // against this number plus one and not against a fixed count.
    const std::size_t idleWhileInUse = pool->IdleCount();
    EXPECT_EQ(MessageBus::Send(msg), nullptr);
    // Reading msg after the send works because the pool keeps the recycled object instead of
    // freeing it.
    EXPECT_TRUE(msg->IsPooled());
    EXPECT_EQ(pool->IdleCount(), idleWhileInUse + 1);
    EXPECT_EQ(bus.QueuedResultCount(), 0u);
}

TEST_F(MessageBusTest, TypedHandlerRunsOnlyForItsOwnPayloadClass) {
    TestReceiver receiver;
    std::vector<int> seen;
    receiver.HandleTyped<MsgInt>(MsgID::OpenPauseWnd, [&](MsgInt& m) {
        seen.push_back(m.Value);
        return MsgRstInt::Get(m.Value);
    });
    test::LogCapture log;
    auto* answer = dynamic_cast<MsgRstInt*>(MessageBus::Send(MsgInt::Get(MsgID::OpenPauseWnd, 7)));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->AsInt(), 7);
    // Both messages carry the right id but the wrong class. Each one is answered with null, logs
    // one error naming both classes and leaves the lambda uncalled, so seen still holds only the
    // 7.
    EXPECT_EQ(MessageBus::Send(MsgNil::Get(MsgID::OpenPauseWnd)), nullptr);
    EXPECT_EQ(MessageBus::Send(MsgInt2::Get(MsgID::OpenPauseWnd, 1, 2)), nullptr);
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(log.Count(platform::LogType::Error, "OpenPauseWnd expects a MsgInt but got a MsgNil"), 1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "expects a MsgInt but got a MsgInt2"), 1);
}

TEST_F(MessageBusTest, EveryHandlerRunsInOrderAndTheLastResultWins) {
    std::vector<std::string> calls;
    TestReceiver first, second, bystander;
    MsgRstInt* firstResult = nullptr;
    MsgRstInt* secondResult = nullptr;
    // An untyped handler gets the base class and casts by itself. The unchecked cast is valid only
    // because the test sends this id with SendInt, which makes a MsgInt.
    first.Handle(MsgID::GetCoin, [&](IMessage& m) {
        calls.push_back("first " + std::to_string(static_cast<MsgInt&>(m).Value));
        // The assignment also yields the pointer, so the test keeps hold of the result it returns
        // and can look at its pooled state after the tick.
        return firstResult = MsgRstInt::Get(1);
    });
    bystander.Handle(MsgID::GetLv, [&](IMessage&) {
        calls.push_back("bystander");
        return MsgRstInt::Done();
    });
    second.Handle(MsgID::GetCoin, [&](IMessage& m) {
        calls.push_back("second " + std::to_string(static_cast<MsgInt&>(m).Value));
        return secondResult = MsgRstInt::Get(2);
    });
    IMessageResult* answer = MsgSender::SendInt(MsgID::GetCoin, 9);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 9", "second 9"}));
    EXPECT_EQ(answer, secondResult);
    EXPECT_EQ(answer->AsInt(), 2);
    // The first result was not given to the caller, but it is queued all the same. Two handlers
    // ran, so the count is 2; bystander listens to another id and adds nothing.
    EXPECT_EQ(bus.QueuedResultCount(), 2u);
    EXPECT_FALSE(firstResult->IsPooled());

    // The tick empties the queue and recycles both results, so neither pointer may be used as an
    // answer from here on.
    bus.OnUpdate(16);
    EXPECT_EQ(bus.QueuedResultCount(), 0u);
    EXPECT_TRUE(firstResult->IsPooled());
    EXPECT_TRUE(secondResult->IsPooled());
}

TEST_F(MessageBusTest, NullResultsAreQueuedAndSkippedAtTheTick) {
    TestReceiver answering, silent;
    answering.Handle(MsgID::HasVideo, [](IMessage&) { return MsgRstBool::Get(true); });
    silent.Handle(MsgID::HasVideo, [](IMessage&) -> IMessageResult* { return nullptr; });
    EXPECT_EQ(MsgSender::SendNil(MsgID::HasVideo), nullptr);  // the last handler answered null
    // A null result takes a place in the queue too: two handlers ran, so there are two entries,
    // one of them null.
    EXPECT_EQ(bus.QueuedResultCount(), 2u);
    // The shortcut dispatches again. silent still runs last, so its null hides the true from
    // answering and reads as false.
    EXPECT_FALSE(MsgSender::HasVideo());
    bus.OnUpdate(0);
    EXPECT_EQ(bus.QueuedResultCount(), 0u);
}

TEST_F(MessageBusTest, DroppedResultsBecomeZeroAndStillGoBackToTheirPool) {
    TestReceiver receiver;
    MsgRstInt* own = nullptr;
    receiver.Handle(MsgID::GetCoin, [&](IMessage&) { return own = MsgRstInt::Get(77); });
    // With false as the second argument the caller does not get the handler's result. own holds
    // 77, while the answer is another object that reads 0.
    IMessageResult* answer = MessageBus::Send(MsgNil::Get(MsgID::GetCoin), false);
    ASSERT_NE(answer, nullptr);
    EXPECT_NE(answer, own);
    EXPECT_EQ(answer->AsInt(), 0);
    // The 77 was queued although the caller never saw it, so the tick can still recycle it.
    bus.OnUpdate(16);
    EXPECT_TRUE(own->IsPooled());
}

TEST_F(MessageBusTest, FirstRegistrationWinsAndBadRegistrationsAreRefused) {
    test::LogCapture log;
    TestReceiver receiver;
    receiver.Handle(MsgID::GetLv, [](IMessage&) { return MsgRstInt::Get(1); });
    receiver.Handle(MsgID::GetLv, [](IMessage&) { return MsgRstInt::Get(2); });
    EXPECT_EQ(log.lines().size(), 0u);  // a duplicate is ignored silently
    // Three refusals follow: a null handler, id 0 and id 433, which is one past the last id. Each
    // logs one error, which makes the 3 expected below.
    receiver.Handle(MsgID::GetExp, nullptr);
    receiver.HandleRaw(0, [](IMessage&) { return MsgRstInt::Done(); });
    receiver.HandleRaw(433, [](IMessage&) { return MsgRstInt::Done(); });
    EXPECT_EQ(log.Count(platform::LogType::Error), 3);
    // The second GetLv registration would have answered 2, so the 1 proves that the first handler
    // was kept.
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetLv)->AsInt(), 1);
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetExp), nullptr);
    const MsgHandler* handler = nullptr;
    // Lookups past the last id have to answer false, up to 0xFFFF, the largest number a uint16_t
    // can hold.
    EXPECT_FALSE(receiver.TryGetHandler(433, handler));
    EXPECT_FALSE(receiver.TryGetHandler(0xFFFF, handler));
}

TEST_F(MessageBusTest, NestedSendsCompleteBeforeTheOuterWalkGoesOn) {
    std::vector<std::string> calls;
    TestReceiver a, b;
    a.Handle(MsgID::InCome, [&](IMessage& m) {
        calls.push_back("a InCome");
        const int value = static_cast<MsgInt&>(m).Value;
        // This send starts and ends inside a's handler. b therefore runs its GetCoin handler now,
        // before its InCome handler, which has to wait until a returns.
        IMessageResult* coins = MsgSender::SendNil(MsgID::GetCoin);
        // The nested message was recycled already, the outer one is still intact.
        calls.push_back("a sees " + std::to_string(static_cast<MsgInt&>(m).Value) + " and " +
                        std::to_string(coins->AsInt()));
        return MsgRstInt::Get(value);
    });
    b.Handle(MsgID::GetCoin, [&](IMessage&) {
        calls.push_back("b GetCoin");
        return MsgRstInt::Get(500);
    });
    b.Handle(MsgID::InCome, [&](IMessage& m) {
        calls.push_back("b InCome " + std::to_string(static_cast<MsgInt&>(m).Value));
        return MsgRstInt::Done();
    });
    MsgSender::InCome(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"a InCome", "b GetCoin", "a sees 30 and 500", "b InCome 30"}));
    // Nested results share the queue with the outer ones: a InCome, b GetCoin and b InCome make 3.
    // That is also why coins could still be read after its own send had ended.
    EXPECT_EQ(bus.QueuedResultCount(), 3u);
    bus.OnUpdate(16);
    EXPECT_EQ(bus.QueuedResultCount(), 0u);
}

TEST_F(MessageBusTest, ReceiversCreatedDuringADispatchGetTheSameMessage) {
    std::vector<std::unique_ptr<TestReceiver>> created;
    int lateCalls = 0;
    TestReceiver root;
    root.Handle(MsgID::InitMgrCtrl, [&](IMessage&) {
        // Enough new receivers to make the bus's list grow while it is being walked.
        for (int i = 0; i < 100; ++i) {
            // Construction puts the new receiver behind root in the list being walked. The walk
            // has to notice the longer list, or these handlers would miss the message.
            created.push_back(std::make_unique<TestReceiver>());
            created.back()->Handle(MsgID::InitMgrCtrl, [&](IMessage&) {
                ++lateCalls;
                return MsgRstInt::Done();
            });
        }
        return MsgRstInt::Done();
    });
    MsgSender::SendNil(MsgID::InitMgrCtrl);
    EXPECT_EQ(lateCalls, 100);
    // root and the 100 receivers it created.
    EXPECT_EQ(bus.ReceiverCount(), 101u);
}

TEST_F(MessageBusTest, HandlersRegisteredDuringADispatchCountFromThatSend) {
    TestReceiver early, late;
    int lateCalls = 0;
    early.Handle(MsgID::GetLv, [&](IMessage&) {
        // late is already on the bus but has no handler for this id when the send starts. It is
        // asked only when its turn comes, after early has run, so the new handler is found. The
        // inner capture refers to the test's own lateCalls and stays valid after the outer lambda
        // returns.
        late.Handle(MsgID::GetLv, [&](IMessage&) {
            ++lateCalls;
            return MsgRstInt::Get(5);
        });
        return MsgRstInt::Get(1);
    });
    // late runs after early, so its 5 replaces the 1.
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetLv)->AsInt(), 5);
    EXPECT_EQ(lateCalls, 1);
}

// A receiver of its own kind, not derived from MessageReceiver.
class CatchAllReceiver : public IMessageReceiver {
  public:
    CatchAllReceiver()
        : handler_([this](IMessage& m) {
              // Records the id and echoes it as the result, so a test can tell from the answer who
              // gave it.
              seen.push_back(static_cast<int>(m.GetId()));
              return MsgRstInt::Get(static_cast<int>(m.GetId()));
          }) {}
    // Claims any id, even one outside the enum. The caller gets a pointer to handler_, which is
    // valid only as long as this receiver lives.
    bool TryGetHandler(uint16_t, const MsgHandler*& handler) const override {
        handler = &handler_;
        return true;
    }
    std::vector<int> seen;

  private:
    MsgHandler handler_;
};

TEST_F(MessageBusTest, OtherReceiverKindsAreAskedForEveryId) {
    CatchAllReceiver catchAll;
    // Nothing in this class joins the bus, so the test adds it and has to remove it by hand.
    MessageBus::AddReceiver(&catchAll);
    TestReceiver plain;
    plain.Handle(MsgID::GetCoin, [](IMessage&) { return MsgRstInt::Get(9); });
    // catchAll was added first and answers 36; plain runs after it, so its 9 is the final answer.
    EXPECT_EQ(MsgSender::SendNil(MsgID::GetCoin)->AsInt(), 9);
    EXPECT_EQ(MsgSender::SendNil(MsgID::Reserved7)->AsInt(), 7);
    // An id above the last one cannot be registered with a MessageReceiver, but it is still
    // offered to other kinds of receivers.
    EXPECT_EQ(MsgSender::SendNil(static_cast<MsgID>(500))->AsInt(), 500);
    EXPECT_EQ(catchAll.seen, (std::vector<int>{36, 7, 500}));
    // After the removal nobody handles Reserved7, so the same send that gave 7 now gives null.
    MessageBus::RemoveReceiver(&catchAll);
    EXPECT_EQ(MsgSender::SendNil(MsgID::Reserved7), nullptr);
}

TEST_F(MessageBusTest, DestroyedReceiversLeaveTheBusEvenMidDispatch) {
    auto doomed = std::make_unique<TestReceiver>();
    TestReceiver killer, after;
    int doomedCalls = 0, afterCalls = 0;
    killer.Handle(MsgID::CloseMenu, [&](IMessage&) {
        // Takes a receiver in front of killer off the list during the walk. The entries behind it
        // must not be skipped because of that, which afterCalls checks.
        doomed.reset();
        return MsgRstInt::Done();
    });
    doomed->Handle(MsgID::CloseMenu, [&](IMessage&) {
        ++doomedCalls;
        return MsgRstInt::Done();
    });
    after.Handle(MsgID::CloseMenu, [&](IMessage&) {
        ++afterCalls;
        return MsgRstInt::Done();
    });
    // killer was added after doomed, so doomed runs once and is then destroyed by killer.
    MsgSender::SendNil(MsgID::CloseMenu);
    // On this second send doomed is gone, and resetting the empty pointer again does nothing. Only
    // after counts up, to 2.
    MsgSender::SendNil(MsgID::CloseMenu);
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_EQ(afterCalls, 2);
    EXPECT_EQ(bus.ReceiverCount(), 2u);
}

TEST_F(MessageBusTest, AReceiverAddedTwiceRunsTwiceAndLeavesCompletely) {
    int calls = 0;
    {
        TestReceiver twice;
        twice.Handle(MsgID::GetLv, [&](IMessage&) {
            ++calls;
            return MsgRstInt::Done();
        });
        // The constructor has already added it once. The second entry is kept as well, so one send
        // calls the handler twice.
        MessageBus::AddReceiver(&twice);
        MsgSender::SendNil(MsgID::GetLv);
        EXPECT_EQ(calls, 2);
    }
    // The destructor has to take out both entries; one left behind would point to a destroyed
    // receiver, and the send below would run into it.
    EXPECT_EQ(bus.ReceiverCount(), 0u);
    MsgSender::SendNil(MsgID::GetLv);
    EXPECT_EQ(calls, 2);
}

TEST_F(MessageBusTest, ANoAttachReceiverJoinsOnlyWhenAsked) {
    LateReceiver late;
    int calls = 0;
    late.Handle(MsgID::InitMgrCtrl, [&](IMessage&) {
        ++calls;
        return MsgRstInt::Done();
    });
    // Registering a handler does not make the receiver a member of the bus, so this send passes it
    // by.
    MsgSender::SendNil(MsgID::InitMgrCtrl);
    EXPECT_EQ(calls, 0);
    late.Join();
    MsgSender::SendNil(MsgID::InitMgrCtrl);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBusTest, TracerSeesEverySendBeforeItsHandlers) {
    std::vector<std::string> events;
    TestReceiver receiver;
    receiver.Handle(MsgID::PlayClipSound, [&](IMessage&) {
        events.push_back("handler");
        return MsgRstInt::Done();
    });
    MessageBus::SetTracer([&](const IMessage& msg) {
        std::string line = MsgName(msg.GetId());
        // The payload is appended behind the name, which gives lines such as Reserved7{} for an
        // empty message.
        msg.WritePayloadJson(line);
        events.push_back(line);
    });
    MsgSender::PlayClipSound("click");
    // No receiver handles this id, yet the tracer is called for it.
    MsgSender::SendNil(MsgID::Reserved7);
    MessageBus::SetTracer(nullptr);
    // Sent with the tracer cleared, so it must leave no event.
    MsgSender::SendNil(MsgID::OpenSplash);
    EXPECT_EQ(events,
              (std::vector<std::string>{R"(PlayClipSound{"Text":"click"})", "handler", "Reserved7{}"}));
}

TEST_F(MessageBusTest, ShortcutsReadAnswersAndTreatMissingOnesAsFalseOrZero) {
    // There are no receivers yet, so the shortcuts get null answers and have to turn them into
    // false or 0 without reading through them.
    EXPECT_FALSE(MsgSender::HasVideo());
    EXPECT_FALSE(MsgSender::HasInterstitialVideo());
    EXPECT_EQ(MsgSender::GetCoin(), 0);
    TestReceiver ads, coins;
    ads.Handle(MsgID::HasVideo, [](IMessage&) { return MsgRstBool::Get(true); });
    ads.Handle(MsgID::HasInterstitialVideo, [](IMessage&) { return MsgRstBool::Get(true); });
    coins.Handle(MsgID::GetCoin, [](IMessage&) { return MsgRstInt::Get(1234); });
    std::string umeng;
    coins.Handle(MsgID::UmengLog, [&](IMessage& m) {
        // The cast relies on the shortcut sending its two texts as a MsgString2.
        auto& msg = static_cast<MsgString2&>(m);
        umeng = msg.Text1 + "=" + msg.Text2;
        return MsgRstInt::Done();
    });
    bool videoOutcome = false;
    ads.Handle(MsgID::ShowVideo, [](IMessage& m) {
        // Calls back during the dispatch, so videoOutcome is already set when ShowVideo returns.
        // Its reference capture needs no longer life than that.
        static_cast<MsgCallBackBool&>(m)._Cb(true);
        return MsgRstInt::Done();
    });
    EXPECT_TRUE(MsgSender::HasVideo());
    EXPECT_TRUE(MsgSender::HasInterstitialVideo());
    EXPECT_EQ(MsgSender::GetCoin(), 1234);
    MsgSender::UmengLog("shop", "open");
    EXPECT_EQ(umeng, "shop=open");
    MsgSender::ShowVideo([&](bool ok) { videoOutcome = ok; });
    EXPECT_TRUE(videoOutcome);
}

// A plain TEST, because the fixture would create a bus and so set Instance.
TEST(MessageBusLifetimeTest, WithoutABusSendsAreDroppedWithOneLogLine) {
    ASSERT_EQ(MessageBus::Instance, nullptr);
    test::LogCapture log;
    MsgNil* first = MsgNil::Get(MsgID::OpenSplash);
    EXPECT_EQ(MessageBus::Send(first), nullptr);
    EXPECT_TRUE(first->IsPooled());
    EXPECT_EQ(MsgSender::GetCoin(), 0);
    // Two sends are dropped here, but at most one line may appear. The upper bound also holds if
    // the line was already logged earlier in the same process.
    EXPECT_LE(log.Count(platform::LogType::Error, "no bus"), 1);
}

TEST(MessageBusLifetimeTest, InstanceFollowsTheBusAndQueuedResultsGoBack) {
    MsgRstInt* pending = nullptr;
    {
        MessageBus bus;
        EXPECT_EQ(MessageBus::Instance, &bus);
        TestReceiver receiver;
        // The result is kept in pending, declared outside the block, so it can be checked after
        // the bus is gone.
        receiver.Handle(MsgID::GetLv, [&](IMessage&) { return pending = MsgRstInt::Get(3); });
        MsgSender::SendNil(MsgID::GetLv);
        // No tick has run, so the result is still waiting in the queue. The bus's destructor has
        // to give it back. The receiver is destroyed first, while the bus it must leave still
        // exists.
        EXPECT_FALSE(pending->IsPooled());
    }
    EXPECT_EQ(MessageBus::Instance, nullptr);
    EXPECT_TRUE(pending->IsPooled());
}

}  // namespace
}  // namespace game
