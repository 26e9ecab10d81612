/*
 * Checks the message and result classes without a bus: the Get factories fill them,
 * WritePayloadJson turns messages into JSON, and the As views convert results. No dispatch gives
 * the objects back here, so the tests recycle them through ObjectPool themselves. The pools are
 * shared between tests. A recycled object can still be read, because its pool keeps it in a reset
 * state instead of freeing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "LogCapture.h"
#include "core/Core.h"

namespace game {
namespace {

// WritePayloadJson appends to its argument, so it gets an empty string to yield the payload alone.
std::string Payload(const IMessage& msg) {
    std::string out;
    msg.WritePayloadJson(out);
    return out;
}

// Messages are given back at the end of their dispatch; without a bus the tests recycle them.
template <class T>
std::string PayloadAndRecycle(T* msg) {
    // Has to come before the recycling, which clears the payload.
    std::string json = Payload(*msg);
    ObjectPool::Recycle(msg);
    return json;
}

TEST(MessagesTest, FactoriesFillIdAndPayloadInArgumentOrder) {
    // Nearly all values differ, so two swapped arguments of the same type would show, such as
    // start {1, 2} and end {3, 4}.
    MsgCbVec2Img* fly = MsgCbVec2Img::Get(
        MsgID::PlayLoopBeizer, {1, 2}, {3, 4}, [] {}, nullptr, 0.5f, "ui://Game/coin", 6, -1);
    EXPECT_EQ(fly->GetId(), MsgID::PlayLoopBeizer);
    EXPECT_EQ(fly->_Vec2Start, (Vector2{1, 2}));
    EXPECT_EQ(fly->_Vec2End, (Vector2{3, 4}));
    EXPECT_TRUE(static_cast<bool>(fly->_Cb));
    EXPECT_EQ(fly->_Scale, 0.5f);
    EXPECT_EQ(fly->_URL, "ui://Game/coin");
    EXPECT_EQ(fly->_Num, 6);
    EXPECT_EQ(fly->_RandomDir, -1);
    ObjectPool::Recycle(fly);

    MsgTaskType* task = MsgTaskType::Get(MsgID::CompleteTask, TaskType::Daily_PlayGame, 1, true);
    EXPECT_EQ(task->GetId(), MsgID::CompleteTask);
    EXPECT_EQ(task->Type, TaskType::Daily_PlayGame);
    EXPECT_EQ(task->Value, 1);
    EXPECT_TRUE(task->IsAdd);
    ObjectPool::Recycle(task);
}

TEST(MessagesTest, ARecycledMessageComesBackWithOnlyTheNewPayload) {
    MsgInt* first = MsgInt::Get(MsgID::InCome, 50);
    ObjectPool::Recycle(first);
    EXPECT_TRUE(first->IsPooled());
    EXPECT_EQ(first->Value, 0);
    // The id is cleared along with the payload; MsgID{} has the number 0, which is no valid
    // message.
    EXPECT_EQ(first->GetId(), MsgID{});

    MsgInt* second = MsgInt::Get(MsgID::UseCoin, 7);
    // Idle objects are handed out oldest first, so getting the same object back requires that no
    // other MsgInt was idle in the shared pool.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GetId(), MsgID::UseCoin);
    EXPECT_EQ(second->Value, 7);
    ObjectPool::Recycle(second);

    MsgInt2Cb* withCallback = MsgInt2Cb::Get(MsgID::FlyExp, 1, 2, [] {});
    ObjectPool::Recycle(withCallback);
    // The callback has to be emptied too, or an idle message would keep alive whatever its lambda
    // had captured.
    EXPECT_FALSE(static_cast<bool>(withCallback->Cb));
    EXPECT_EQ(withCallback->Value1, 0);
}

TEST(MessagesTest, PayloadJsonNamesTheFields) {
    // Lends its address as a non-null pointer. It is no TaskData, so nothing may read through that
    // pointer.
    int task = 0;
    auto* taskData = reinterpret_cast<TaskData*>(&task);  // only its presence is written
    // Callbacks and pointers are written as booleans that tell whether they are set, and enums as
    // their numbers, so TaskType::HexaScore gives 1015. The order of the JSON fields is fixed by
    // each class and can differ from the argument order: MsgCbVec2Img writes _Cb first.
    struct Case {
        std::string json;
        const char* expected;
    } cases[] = {
        {PayloadAndRecycle(MsgNil::Get(MsgID::OpenSplash)), "{}"},
        {PayloadAndRecycle(MsgInt::Get(MsgID::InCome, 3)), R"({"Value":3})"},
        {PayloadAndRecycle(MsgInt2::Get(MsgID::SetVibrator, -1, 2)), R"({"Value1":-1,"Value2":2})"},
        {PayloadAndRecycle(MsgInt2Cb::Get(MsgID::FlyExp, 1, 2, nullptr)),
         R"({"Value1":1,"Value2":2,"Cb":false})"},
        {PayloadAndRecycle(MsgStringLong::Get(MsgID::ReportScore, "board", 5000000000LL)),
         R"({"Text":"board","Value":5000000000})"},
        {PayloadAndRecycle(MsgVec::Get(MsgID::HEXA_STAR, {1.5f, -2})), R"({"Pos":{"x":1.5,"y":-2}})"},
        {PayloadAndRecycle(MsgTaskData::Get(MsgID::ChengjiuTip, taskData)), R"({"_Value":true})"},
        {PayloadAndRecycle(MsgCallBackBool::Get(MsgID::ShowVideo, [](bool) {})), R"({"_Cb":true})"},
        {PayloadAndRecycle(MsgTaskType::Get(MsgID::CompleteTask, TaskType::HexaScore, 9, false)),
         R"({"Type":1015,"Value":9,"IsAdd":false})"},
        {PayloadAndRecycle(MsgBigData::Get(MsgID::Reserved7, {1, -2})),
         R"({"_Value":{"_Value1":1,"_Value2":-2}})"},
        {PayloadAndRecycle(MsgVec2B::Get(MsgID::Reserved7, true, {0, 0})),
         R"({"Flag":true,"Pos":{"x":0,"y":0}})"},
        {PayloadAndRecycle(
             MsgCbVec2Img::Get(MsgID::PlayLoopBeizer, {0, 1}, {2, 3}, nullptr, nullptr, 1, "u", 4, 5)),
         R"({"_Cb":false,"_Vec2Start":{"x":0,"y":1},"_Vec2End":{"x":2,"y":3},"_Img":false,"_Scale":1,"_URL":"u","_Num":4,"_RandomDir":5})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.json, c.expected);
}

TEST(MessagesTest, PayloadStringsAreEscapedJson) {
    const std::string text = std::string("a\"b\\c\nd\x01") + "\xE6\x97\xA5" + "\xFF";
    EXPECT_EQ(PayloadAndRecycle(MsgString::Get(MsgID::TextTip, text)), R"({"Text":"a\"b\\c\nd\u0001)"
                                                                       "\xE6\x97\xA5"
                                                                       R"(\ufffd"})");
    // JSON has no NaN, so the coordinate is written as null.
    EXPECT_EQ(PayloadAndRecycle(MsgVec::Get(MsgID::HEXA_STAR, {std::numeric_limits<float>::quiet_NaN(), 1})),
              R"({"Pos":{"x":null,"y":1}})");
}

TEST(MessagesTest, ResultViewsFollowTheirValue) {
    // The views differ by class. MsgRstInt 2 reads as false, but the MsgRstLong of 2^32 + 5 reads
    // as true, and its AsInt keeps the low 32 bits: 4294967301 - 4294967296 = 5. Floats are cut
    // toward zero, so -2.7 gives -2, while NaN gives 0 and 1e20 stops at the int32_t maximum. A
    // string is not parsed, so "12" gives 0.
    struct Case {
        IMessageResult* result;
        int32_t asInt;
        bool asBool;
        const char* asString;
    } cases[] = {
        {MsgRstInt::Get(2), 2, false, "2"},
        {MsgRstInt::Done(), 1, true, "1"},
        {MsgRstInt::Zero(), 0, false, "0"},
        {MsgRstBool::Get(true), 1, true, "true"},
        {MsgRstBool::Get(false), 0, false, "false"},
        {MsgRstLong::Get((int64_t{1} << 32) + 5), 5, true, "4294967301"},
        {MsgRstLong::Get(0), 0, false, "0"},
        {MsgRstFloat::One(), 1, true, "1"},
        {MsgRstFloat::Get(0.5f), 0, false, "0.5"},
        {MsgRstFloat::Get(-2.7f), -2, false, "-2.7"},
        {MsgRstFloat::Get(std::numeric_limits<float>::quiet_NaN()), 0, false, "null"},
        {MsgRstFloat::Get(1e20f), std::numeric_limits<int32_t>::max(), false, "1e+20"},
        {MsgRstStr::Get("12"), 0, false, "12"},
    };
    for (const Case& c : cases) {
        // Names the case in failure messages, since all cases share the same checks.
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.result->AsInt(), c.asInt);
        EXPECT_EQ(c.result->AsBool(), c.asBool);
        EXPECT_EQ(c.result->AsString(), c.asString);
        ObjectPool::Recycle(c.result);
    }
    // -2^40 does not fit into 32 bits, so AsLong must not take the way through AsInt.
    MsgRstLong* big = MsgRstLong::Get(-(int64_t{1} << 40));
    EXPECT_EQ(big->AsLong(), -(int64_t{1} << 40));
    ObjectPool::Recycle(big);
    MsgRstFloat* fraction = MsgRstFloat::Get(-3.9f);
    // Cut toward zero; rounding down would give -4.
    EXPECT_EQ(fraction->AsLong(), -3);
    ObjectPool::Recycle(fraction);
}

TEST(MessagesTest, TaskListResultRefusesScalarViewsWithoutFailing) {
    test::LogCapture log;
    std::vector<TaskData*> tasks(3, nullptr);
    MsgRstListTaskData* list = MsgRstListTaskData::Get(tasks);
    EXPECT_EQ(list->_Result.size(), 3u);
    EXPECT_EQ(list->AsInt(), 0);
    EXPECT_FALSE(list->AsBool());
    EXPECT_EQ(list->AsString(), "");
    EXPECT_EQ(list->AsLong(), 0);
    // Each of the four views logs one error and then returns an empty value, so a caller asking
    // for the wrong view goes on running.
    EXPECT_EQ(log.Count(platform::LogType::Error, "not supported"), 4);
    ObjectPool::Recycle(list);
    // Recycling empties the list, so an idle result holds no old task pointers.
    EXPECT_TRUE(list->_Result.empty());
}

TEST(MessagesTest, DisposeFromPoolIsRefusedByMessagesAndMostResults) {
    test::LogCapture log;
    MsgInt* msg = MsgInt::Get(MsgID::InCome, 1);
    msg->DisposeFromPool();
    MsgRstBool* answer = MsgRstBool::Get(true);
    answer->DisposeFromPool();
    EXPECT_EQ(log.Count(platform::LogType::Error, "DisposeFromPool is not supported"), 2);
    // These two are allowed to go quietly.
    MsgGuide* guide = MsgGuide::Get(MsgID::Reserved7, 1, 2, {}, nullptr);
    guide->DisposeFromPool();
    MsgRstInt* done = MsgRstInt::Done();
    done->DisposeFromPool();
    // Still the 2 from before: guide and done added no error.
    EXPECT_EQ(log.Count(platform::LogType::Error), 2);
    // Nothing was freed: all four still go back to their pools.
    ObjectPool::Recycle(msg);
    ObjectPool::Recycle(answer);
    ObjectPool::Recycle(guide);
    ObjectPool::Recycle(done);
    EXPECT_TRUE(msg->IsPooled() && answer->IsPooled() && guide->IsPooled() && done->IsPooled());
}

}  // namespace
}  // namespace game
