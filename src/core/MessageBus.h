#pragma once
// The single bus every feature talks through: a send is offered to every receiver in the order they
// were added; all results are queued and recycled at the bus's next tick.
#include <cstddef>
#include <functional>
#include <vector>

#include "core/IManager.h"
#include "core/IMessage.h"
#include "core/IMessageReceiver.h"
#include "core/IMessageResult.h"
#include "core/ITickable.h"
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

    // Recycles every queued result; elapsedMs is not used.
    void OnUpdate(int elapsedMs) override;
    void InitMgr() override {}

    std::size_t ReceiverCount() const;
    std::size_t QueuedResultCount() const { return results_.size(); }

  private:
    static Tracer& CurrentTracer();
    void Compact();

    // Removed receivers leave a null slot while a dispatch is walking the list.
    std::vector<IMessageReceiver*> receivers_;
    RingQueue<IMessageResult*> results_;
    int dispatchDepth_ = 0;
    bool hasEmptySlots_ = false;
};

}  // namespace game
