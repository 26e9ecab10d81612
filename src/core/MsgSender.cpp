/*
 * Builds typed messages and passes them to the message bus. Each shortcut gets a message from its
 * class's Get and hands it to Send, the one place here that calls MessageBus::Send. The named
 * helpers at the end also fix the message id: the queries turn the result into a plain value,
 * while the commands ignore it. No state is kept here.
 */
#include "core/MsgSender.h"

#include <utility>

#include "core/MessageBus.h"
#include "core/MsgCallBackBool.h"
#include "core/MsgCbVec2Img.h"
#include "core/MsgInt.h"
#include "core/MsgInt2.h"
#include "core/MsgInt2Cb.h"
#include "core/MsgInt2Vec2.h"
#include "core/MsgNil.h"
#include "core/MsgString.h"
#include "core/MsgString2.h"
#include "core/MsgStringLong.h"
#include "core/MsgTaskData.h"
#include "core/MsgTaskType.h"
#include "core/MsgVec.h"

namespace game {

IMessageResult* MsgSender::Send(IMessage* msg) {
    // The true asks the bus to keep the result, which is why callers can still read it after this
    // returns.
    return MessageBus::Send(msg, true);
}

IMessageResult* MsgSender::SendNil(MsgID id) {
    return Send(MsgNil::Get(id));
}

IMessageResult* MsgSender::SendInt(MsgID id, int value) {
    return Send(MsgInt::Get(id, value));
}

IMessageResult* MsgSender::SendInt2(MsgID id, int value1, int value2) {
    return Send(MsgInt2::Get(id, value1, value2));
}

IMessageResult* MsgSender::SendInt2Cb(MsgID id, int value1, int value2, MsgCallback cb) {
    // Moved rather than copied, as cb is already this function's own copy.
    return Send(MsgInt2Cb::Get(id, value1, value2, std::move(cb)));
}

IMessageResult* MsgSender::SendString(MsgID id, std::string_view text) {
    // MsgString copies the text, so a temporary string is fine as the argument.
    return Send(MsgString::Get(id, text));
}

IMessageResult* MsgSender::SendString2(MsgID id, std::string_view text1, std::string_view text2) {
    return Send(MsgString2::Get(id, text1, text2));
}

IMessageResult* MsgSender::SendStringLong(MsgID id, std::string_view text, int64_t value) {
    return Send(MsgStringLong::Get(id, text, value));
}

IMessageResult* MsgSender::SendVec(MsgID id, Vector2 pos) {
    return Send(MsgVec::Get(id, pos));
}

IMessageResult* MsgSender::SendInt2Vec2(MsgID id, int value1, int value2, Vector2 pos) {
    return Send(MsgInt2Vec2::Get(id, value1, value2, pos));
}

IMessageResult* MsgSender::SendTaskData(MsgID id, TaskData* task) {
    // Passes the pointer on; the task stays with its owner.
    return Send(MsgTaskData::Get(id, task));
}

IMessageResult* MsgSender::SendTaskType(MsgID id, TaskType type, int value, bool isAdd) {
    return Send(MsgTaskType::Get(id, type, value, isAdd));
}

IMessageResult* MsgSender::SendCallBackBool(MsgID id, MsgCallbackBool cb) {
    return Send(MsgCallBackBool::Get(id, std::move(cb)));
}

IMessageResult* MsgSender::SendCbVec2Img(MsgID id, Vector2 start, Vector2 end, MsgCallback cb,
                                         gui::GObject* img, float scale, std::string_view url, int num,
                                         int randomDir) {
    return Send(MsgCbVec2Img::Get(id, start, end, std::move(cb), img, scale, url, num, randomDir));
}

bool MsgSender::HasVideo() {
    IMessageResult* result = SendNil(MsgID::HasVideo);
    // The null test must come first. AsBool depends on the result type: an int answer counts as
    // true at exactly 1, so 2 reads as false.
    return result != nullptr && result->AsBool();
}

bool MsgSender::HasInterstitialVideo() {
    IMessageResult* result = SendNil(MsgID::HasInterstitialVideo);
    return result != nullptr && result->AsBool();
}

int MsgSender::GetCoin() {
    IMessageResult* result = SendNil(MsgID::GetCoin);
    // AsInt narrows some answers: a 64-bit result keeps its low 32 bits, and a float one is
    // truncated and saturated.
    return result != nullptr ? result->AsInt() : 0;
}

void MsgSender::InCome(int n) {
    SendInt(MsgID::InCome, n);
}

void MsgSender::UseCoin(int n) {
    // The amount is sent as given, with no check of sign or balance, and the caller learns nothing
    // about the outcome.
    SendInt(MsgID::UseCoin, n);
}

void MsgSender::ShowVideo(MsgCallbackBool cb) {
    // The bus result is ignored; the outcome can reach the caller through cb, which this function
    // does not call itself.
    SendCallBackBool(MsgID::ShowVideo, std::move(cb));
}

void MsgSender::ShowInterstitial(MsgCallbackBool cb) {
    SendCallBackBool(MsgID::ShowInterstitial, std::move(cb));
}

void MsgSender::PlayClipSound(std::string_view name) {
    SendString(MsgID::PlayClipSound, name);
}

void MsgSender::PlayLoopBeizer(Vector2 start, Vector2 end, MsgCallback cb, gui::GObject* img, float scale,
                               std::string_view url, int num, int randomDir) {
    // Start and end share a type, as do num and randomDir, so their order must match
    // MsgCbVec2Img::Get.
    SendCbVec2Img(MsgID::PlayLoopBeizer, start, end, std::move(cb), img, scale, url, num, randomDir);
}

void MsgSender::UmengLog(std::string_view eventName, std::string_view value) {
    // The event name travels as Text1 and the value as Text2.
    SendString2(MsgID::UmengLog, eventName, value);
}

}  // namespace game
