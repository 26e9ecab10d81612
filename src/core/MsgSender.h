#pragma once
// Shortcuts that build a message with its class's Get and send it with keepResult = true.
// The returned results are valid until the bus's next tick.
#include <cstdint>
#include <string_view>

#include "core/IMessage.h"
#include "core/IMessageResult.h"
#include "core/MsgCallbacks.h"
#include "core/MsgID.h"
#include "core/TaskType.h"
#include "core/Vector2.h"

namespace gui {
class GObject;
}  // namespace gui

namespace game {

struct TaskData;

class MsgSender {
  public:
    static IMessageResult* Send(IMessage* msg);
    static IMessageResult* SendNil(MsgID id);
    static IMessageResult* SendInt(MsgID id, int value);
    static IMessageResult* SendInt2(MsgID id, int value1, int value2);
    static IMessageResult* SendInt2Cb(MsgID id, int value1, int value2, MsgCallback cb);
    static IMessageResult* SendString(MsgID id, std::string_view text);
    static IMessageResult* SendString2(MsgID id, std::string_view text1, std::string_view text2);
    static IMessageResult* SendStringLong(MsgID id, std::string_view text, int64_t value);
    static IMessageResult* SendVec(MsgID id, Vector2 pos);
    static IMessageResult* SendInt2Vec2(MsgID id, int value1, int value2, Vector2 pos);
    static IMessageResult* SendTaskData(MsgID id, TaskData* task);
    static IMessageResult* SendTaskType(MsgID id, TaskType type, int value, bool isAdd);
    static IMessageResult* SendCallBackBool(MsgID id, MsgCallbackBool cb);
    static IMessageResult* SendCbVec2Img(MsgID id, Vector2 start, Vector2 end, MsgCallback cb,
                                         gui::GObject* img, float scale, std::string_view url, int num,
                                         int randomDir);

    // Queries: an unanswered one (no handler, or a null result) reads as false / 0.
    static bool HasVideo();
    static bool HasInterstitialVideo();
    static int GetCoin();

    static void InCome(int n);
    static void UseCoin(int n);
    static void ShowVideo(MsgCallbackBool cb);
    static void ShowInterstitial(MsgCallbackBool cb);
    static void PlayClipSound(std::string_view name);
    static void PlayLoopBeizer(Vector2 start, Vector2 end, MsgCallback cb, gui::GObject* img, float scale,
                               std::string_view url, int num, int randomDir);
    static void UmengLog(std::string_view eventName, std::string_view value);
};

}  // namespace game
