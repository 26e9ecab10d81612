#pragma once
// Base of every manager that handles messages: at most one handler per id, first registration wins.
#include <array>
#include <cstdint>
#include <deque>
#include <typeinfo>
#include <utility>

#include "core/IMessageReceiver.h"
#include "core/MsgHandler.h"
#include "core/MsgID.h"

namespace game {

class MessageReceiver : public IMessageReceiver {
  public:
    ~MessageReceiver() override;
    MessageReceiver(const MessageReceiver&) = delete;
    MessageReceiver& operator=(const MessageReceiver&) = delete;

    // Final so that the bus may use FindHandler, its inlined twin, for every MessageReceiver.
    bool TryGetHandler(uint16_t id, const MsgHandler*& handler) const final;
    const MsgHandler* FindHandler(uint16_t id) const {
        if (id > kMsgIdCount) return nullptr;
        const uint16_t slot = slots_[id];
        return slot == 0 ? nullptr : &handlers_[slot - 1u];
    }

  protected:
    // Joins the bus through Attach(). C++ runs MessageReceiver::Attach here even when a subclass
    // overrides it, so a receiver that must not join yet constructs with NoAttach instead.
    MessageReceiver();
    struct NoAttach {};
    explicit MessageReceiver(NoAttach);

    virtual void Attach();

    // Ignored when the id already has a handler here, so a subclass that registers before its base
    // keeps its own handler. An empty handler or an id outside 1..432 is refused with a log line.
    void RegisterHandler(MsgID id, MsgHandler handler);
    void RegisterHandler(uint16_t id, MsgHandler handler);

    // A handler that reads a payload names its class: it runs only for a message of exactly that
    // class. Any other class (a script's `send` with the wrong numbers, a sender's mistake) is one
    // log line naming both classes, the handler does not run and the sender gets no result.
    template <class Payload, class Typed>
    void RegisterHandler(MsgID id, Typed typed) {
        RegisterHandler(id, MsgHandler([id, f = std::move(typed)](IMessage& m) -> IMessageResult* {
                            if (typeid(m) != typeid(Payload)) {
                                LogPayloadMismatch(id, typeid(Payload), m);
                                return nullptr;
                            }
                            return f(static_cast<Payload&>(m));
                        }));
    }

  private:
    static void LogPayloadMismatch(MsgID id, const std::type_info& expected, const IMessage& got);

    // slots_[id] is 1 + the handler's index, 0 when the id has none: one load answers the common "no".
    std::array<uint16_t, kMsgIdCount + 1> slots_{};
    // A deque keeps handlers in place while more are registered, even from inside a running handler.
    std::deque<MsgHandler> handlers_;
};

}  // namespace game
