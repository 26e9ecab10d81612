/*
 * Carries messages from senders to handlers along Send, Dispatch and CallHandler. Dispatch walks
 * one row of the bit table handles_ to find the receivers for an id, calls their handlers in list
 * order and then recycles the message, while results wait in results_ for OnUpdate. A bit's index
 * must equal its receiver's position in receivers_, so adding, compacting and late handler
 * registration all update the table. Handlers may themselves send, register or remove, which is
 * why dispatchDepth_ holds back compaction until the outermost dispatch ends. Nothing here locks,
 * so all calls belong on one thread.
 */
#include "core/MessageBus.h"

#include <algorithm>
#include <bit>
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
    // Allocates the table before the first receiver arrives, so every valid id has a row to index
    // from the start.
    EnsureColumns(kReceiverReserve);
    Instance = this;
}

MessageBus::~MessageBus() {
    // A bus created later stays reachable when an older one is destroyed.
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
        // Static, so only the first message dropped this way is logged.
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
    MessageBus& bus = *Instance;
    // Every entry: AddReceiver does not check for duplicates.
    for (Entry& entry : bus.receivers_) {
        if (entry.receiver != receiver) continue;
        // The receiver's table bits stay set until Compact; Dispatch finds both pointers null and
        // skips the entry.
        entry = Entry{nullptr, nullptr};
        bus.hasEmptySlots_ = true;
    }
    // Compacting during a dispatch would shift entries under the running index and make it miss
    // receivers, so the DepthGuard does it later.
    if (bus.hasEmptySlots_ && bus.dispatchDepth_ == 0) bus.Compact();
}

void MessageBus::AppendReceiver(IMessageReceiver* receiver) {
    if (receiver == nullptr) return;
    // Also right while the receiver is still being constructed: it is a MessageReceiver by then.
    receivers_.push_back(Entry{receiver, dynamic_cast<const MessageReceiver*>(receiver)});
    // Room for the new column must exist before MarkColumn writes to it. A receiver still under
    // construction has no handlers yet; its bits are set by NoteHandlerRegistered as it registers
    // them.
    EnsureColumns(receivers_.size());
    MarkColumn(receivers_.size() - 1);
}

std::size_t MessageBus::ReceiverCount() const {
    return static_cast<std::size_t>(std::count_if(
        receivers_.begin(), receivers_.end(), [](const Entry& entry) { return entry.receiver != nullptr; }));
}

void MessageBus::NoteHandlerRegistered(const MessageReceiver* receiver, uint16_t id) {
    if (Instance == nullptr || id == 0 || id > kMsgIdCount) return;
    MessageBus& bus = *Instance;
    // A receiver may have been added more than once (AddReceiver does not check).
    for (std::size_t i = 0; i < bus.receivers_.size(); ++i) {
        // Example with two words per row: id 5 and receiver 70 give element 5 * 2 + 1 = 11, bit 6.
        if (bus.receivers_[i].direct == receiver)
            bus.handles_[id * bus.words_ + i / 64] |= uint64_t{1} << (i % 64);
    }
}

// Widens the rows by doubling: the 65th receiver takes words_ from 1 to 2. Every row then starts
// at a new offset, so the table is refilled rather than extended.
void MessageBus::EnsureColumns(std::size_t receiverCount) {
    if (receiverCount <= words_ * 64 && !handles_.empty()) return;
    while (receiverCount > words_ * 64) words_ *= 2;
    RebuildHandles();
}

// Only sets bits and never clears them, so marking a column twice does no harm, but a column that
// is reused needs RebuildHandles first.
void MessageBus::MarkColumn(std::size_t index) {
    const Entry& entry = receivers_[index];
    if (entry.receiver == nullptr) return;
    const std::size_t word = index / 64;
    const uint64_t bit = uint64_t{1} << (index % 64);
    for (uint16_t id = 1; id <= kMsgIdCount; ++id) {
        if (entry.direct == nullptr || entry.direct->FindHandler(id) != nullptr)
            handles_[id * words_ + word] |= bit;
    }
}

void MessageBus::RebuildHandles() {
    handles_.assign((kMsgIdCount + 1) * words_, 0);
    for (std::size_t i = 0; i < receivers_.size(); ++i) MarkColumn(i);
}

void MessageBus::Compact() {
    receivers_.erase(std::remove_if(receivers_.begin(), receivers_.end(),
                                    [](const Entry& entry) { return entry.receiver == nullptr; }),
                     receivers_.end());
    hasEmptySlots_ = false;
    // Erasing moved the later receivers to lower positions, so their old bits no longer match.
    RebuildHandles();
}

IMessageResult* MessageBus::Dispatch(IMessage* msg, bool keepResult) {
    if (msg == nullptr) {
        platform::Log::Error("MessageBus: Send without a message");
        return nullptr;
    }
    if (const Tracer& tracer = CurrentTracer()) tracer(*msg);

    // Counts nested dispatches, since a handler may send again. The destructor covers every way
    // out, and only the outermost one compacts.
    struct DepthGuard {
        MessageBus& bus;
        explicit DepthGuard(MessageBus& b) : bus(b) { ++bus.dispatchDepth_; }
        ~DepthGuard() {
            if (--bus.dispatchDepth_ == 0 && bus.hasEmptySlots_) bus.Compact();
        }
    } guard(*this);

    const auto id = static_cast<uint16_t>(msg->GetId());
    IMessageResult* last = nullptr;
    if (id == 0 || id > kMsgIdCount) {
        last = DispatchToEveryReceiver(*msg, id, keepResult);
    } else {
        // By index against the current size: receivers created by a handler get this message too.
        // The row is re-read at every step because handlers may register handlers or receivers.
        std::size_t i = 0;
        while (i < receivers_.size()) {
            // Shifting drops the receivers already passed, and countr_zero gives the distance to
            // the next one. With row bits 1 and 4 set, i goes 0 to 1, calls receiver 1, becomes 2,
            // then jumps by 2 to receiver 4. An empty rest moves on to the next multiple of 64.
            const uint64_t word = handles_[id * words_ + i / 64] >> (i % 64);
            if (word == 0) {
                i = (i / 64 + 1) * 64;
                continue;
            }
            i += static_cast<std::size_t>(std::countr_zero(word));
            if (i >= receivers_.size()) break;
            const Entry entry = receivers_[i];  // a copy: handlers may grow the list
            ++i;
            const MsgHandler* handler = nullptr;
            if (entry.direct != nullptr) {
                handler = entry.direct->FindHandler(id);
            } else if (entry.receiver != nullptr) {
                entry.receiver->TryGetHandler(id, handler);
            }
            // Each handler overwrites last, so a null from the final one replaces an earlier
            // answer.
            if (handler != nullptr) last = CallHandler(*handler, *msg, keepResult);
        }
    }
    // The message is reset for reuse here, so a handler must copy whatever it needs after it
    // returns.
    ObjectPool::Recycle(msg);
    return last;
}

// Ids outside the table can only be handled by receivers that are not MessageReceivers.
IMessageResult* MessageBus::DispatchToEveryReceiver(IMessage& msg, uint16_t id, bool keepResult) {
    IMessageResult* last = nullptr;
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        const Entry entry = receivers_[i];
        const MsgHandler* handler = nullptr;
        if (entry.receiver == nullptr || !entry.receiver->TryGetHandler(id, handler)) continue;
        last = CallHandler(*handler, msg, keepResult);
    }
    return last;
}

// With keepResult false the sender gets the Zero result instead of the handler's own, and both are
// queued. If no handler runs, this is not reached and the sender gets null.
IMessageResult* MessageBus::CallHandler(const MsgHandler& handler, IMessage& msg, bool keepResult) {
    IMessageResult* result = handler(msg);
    if (!keepResult) {
        // The sender does not want it, but it still goes back to its pool at the next tick.
        if (result != nullptr) results_.push_back(result);
        result = MsgRstInt::Zero();
    }
    results_.push_back(result);
    return result;
}

// Ends the life of every result handed out since the last tick; a sender that kept a pointer must
// not use it after this.
void MessageBus::OnUpdate(int /*elapsedMs*/) {
    while (!results_.empty()) ObjectPool::Recycle(results_.pop_front());
}

}  // namespace game
