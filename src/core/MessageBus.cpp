#include "core/MessageBus.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/MsgRstInt.h"
#include "core/ObjectPool.h"
#include "platform/Platform.h"

namespace game {
namespace {

// The game has 31 receivers and queues a few dozen results a frame.
constexpr std::size_t kReceiverReserve = 64;
constexpr std::size_t kResultReserve = 256;

}  // namespace

MessageBus::MessageBus() : results_(kResultReserve) {
    receivers_.reserve(kReceiverReserve);
    Instance = this;
}

MessageBus::~MessageBus() {
    if (Instance == this) Instance = nullptr;
    while (!results_.empty()) ObjectPool::Recycle(results_.pop_front());
}

MessageBus::Tracer& MessageBus::CurrentTracer() {
    static Tracer tracer;
    return tracer;
}

void MessageBus::SetTracer(Tracer tracer) {
    CurrentTracer() = std::move(tracer);
}

IMessageResult* MessageBus::Send(IMessage* msg, bool keepResult) {
    if (Instance == nullptr) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            platform::Log::Error(std::string("MessageBus: no bus, message ") +
                                 (msg ? MsgName(msg->GetId()) : "null") + " dropped");
        }
        ObjectPool::Recycle(msg);
        return nullptr;
    }
    return Instance->Dispatch(msg, keepResult);
}

void MessageBus::AddReceiver(IMessageReceiver* receiver) {
    if (Instance == nullptr) {
        platform::Log::Error("MessageBus: AddReceiver before the bus exists");
        return;
    }
    Instance->AppendReceiver(receiver);
}

void MessageBus::RemoveReceiver(IMessageReceiver* receiver) {
    if (Instance == nullptr || receiver == nullptr) return;
    auto& receivers = Instance->receivers_;
    auto it = std::find(receivers.begin(), receivers.end(), receiver);
    if (it == receivers.end()) return;
    *it = nullptr;
    Instance->hasEmptySlots_ = true;
    if (Instance->dispatchDepth_ == 0) Instance->Compact();
}

void MessageBus::AppendReceiver(IMessageReceiver* receiver) {
    if (receiver == nullptr) return;
    receivers_.push_back(receiver);
}

std::size_t MessageBus::ReceiverCount() const {
    return static_cast<std::size_t>(std::count_if(receivers_.begin(), receivers_.end(),
                                                  [](const IMessageReceiver* r) { return r != nullptr; }));
}

void MessageBus::Compact() {
    receivers_.erase(std::remove(receivers_.begin(), receivers_.end(), nullptr), receivers_.end());
    hasEmptySlots_ = false;
}

IMessageResult* MessageBus::Dispatch(IMessage* msg, bool keepResult) {
    if (msg == nullptr) {
        platform::Log::Error("MessageBus: Send without a message");
        return nullptr;
    }
    if (const Tracer& tracer = CurrentTracer()) tracer(*msg);

    struct DepthGuard {
        MessageBus& bus;
        explicit DepthGuard(MessageBus& b) : bus(b) { ++bus.dispatchDepth_; }
        ~DepthGuard() {
            if (--bus.dispatchDepth_ == 0 && bus.hasEmptySlots_) bus.Compact();
        }
    } guard(*this);

    const auto id = static_cast<uint16_t>(msg->GetId());
    IMessageResult* last = nullptr;
    // By index against the current size: receivers created by a handler get this message too.
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        IMessageReceiver* receiver = receivers_[i];
        const MsgHandler* handler = nullptr;
        if (receiver == nullptr || !receiver->TryGetHandler(id, handler)) continue;
        IMessageResult* result = (*handler)(*msg);
        if (!keepResult) {
            // The sender does not want it, but it still goes back to its pool at the next tick.
            if (result != nullptr) results_.push_back(result);
            result = MsgRstInt::Zero();
        }
        results_.push_back(result);
        last = result;
    }
    ObjectPool::Recycle(msg);
    return last;
}

void MessageBus::OnUpdate(int /*elapsedMs*/) {
    while (!results_.empty()) ObjectPool::Recycle(results_.pop_front());
}

}  // namespace game
