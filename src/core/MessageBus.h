#pragma once
// The single bus every feature talks through: a send is offered to every receiver in the order they
// were added; all results are queued and recycled at the bus's next tick.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/IManager.h"
#include "core/IMessage.h"
#include "core/IMessageReceiver.h"
#include "core/IMessageResult.h"
#include "core/ITickable.h"
#include "core/MessageReceiver.h"
#include "core/RingQueue.h"

namespace game {

class MessageBus : public IManager, public ITickable {
  public:
    using Tracer = std::function<void(const IMessage&)>;

    // Set by the constructor, cleared when that bus is destroyed.
    static inline MessageBus* Instance = nullptr;

    MessageBus();
    ~MessageBus() override;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    // Dispatches on Instance. Returns the last handler's result (null when nobody handles the id);
    // the message goes back to its pool either way. Without a bus: one log line, the message is
    // recycled and the answer is null.
    static IMessageResult* Send(IMessage* msg, bool keepResult = true);
    static void AddReceiver(IMessageReceiver* receiver);
    // Only for receivers being destroyed; the game's managers never leave.
    static void RemoveReceiver(IMessageReceiver* receiver);
    // Sees every message before its dispatch (automation "trace msgs"); an empty tracer turns it off.
    static void SetTracer(Tracer tracer);

    IMessageResult* Dispatch(IMessage* msg, bool keepResult);
    void AppendReceiver(IMessageReceiver* receiver);
    // Called by MessageReceiver::RegisterHandler, so the bus's table of who handles what stays exact.
    static void NoteHandlerRegistered(const MessageReceiver* receiver, uint16_t id);

    // Recycles every queued result; elapsedMs is not used.
    void OnUpdate(int elapsedMs) override;
    void InitMgr() override {}

    std::size_t ReceiverCount() const;
    std::size_t QueuedResultCount() const { return results_.size(); }

  private:
    static Tracer& CurrentTracer();
    IMessageResult* DispatchToEveryReceiver(IMessage& msg, uint16_t id, bool keepResult);
    IMessageResult* CallHandler(const MsgHandler& handler, IMessage& msg, bool keepResult);
    void Compact();
    void EnsureColumns(std::size_t receiverCount);
    void MarkColumn(std::size_t index);
    void RebuildHandles();

    struct Entry {
        IMessageReceiver* receiver;
        // The same object when it is a MessageReceiver: its handler lookup is then inlined.
        const MessageReceiver* direct;
    };
    // Removed receivers leave a null entry while a dispatch is walking the list.
    std::vector<Entry> receivers_;
    // Which receivers handle which id: row id, bit i = receiver i. Walking the receivers for an id
    // then reads one row instead of one cache line per receiver. Receivers that are not
    // MessageReceivers have their whole column set and are asked through TryGetHandler.
    std::vector<uint64_t> handles_;
    std::size_t words_ = 1;  // 64-bit words per row
    RingQueue<IMessageResult*> results_;
    int dispatchDepth_ = 0;
    bool hasEmptySlots_ = false;
};

}  // namespace game
