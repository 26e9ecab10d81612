#include "core/MessageReceiver.h"

#include <string>
#include <utility>

#include "core/MessageBus.h"
#include "platform/Platform.h"

namespace game {

MessageReceiver::MessageReceiver() {
    Attach();
}

MessageReceiver::MessageReceiver(NoAttach) {}

MessageReceiver::~MessageReceiver() {
    // A receiver that dies before the bus must not be offered another message.
    MessageBus::RemoveReceiver(this);
}

void MessageReceiver::Attach() {
    MessageBus::AddReceiver(this);
}

void MessageReceiver::RegisterHandler(MsgID id, MsgHandler handler) {
    RegisterHandler(static_cast<uint16_t>(id), std::move(handler));
}

void MessageReceiver::RegisterHandler(uint16_t id, MsgHandler handler) {
    if (id == 0 || id > kMsgIdCount) {
        platform::Log::Error("RegisterHandler: message id " + std::to_string(id) + " is out of range");
        return;
    }
    if (!handler) {
        platform::Log::Error(std::string("RegisterHandler: empty handler for ") +
                             MsgName(static_cast<MsgID>(id)));
        return;
    }
    if (slots_[id] != 0) return;
    handlers_.push_back(std::move(handler));
    slots_[id] = static_cast<uint16_t>(handlers_.size());
    MessageBus::NoteHandlerRegistered(this, id);
}

bool MessageReceiver::TryGetHandler(uint16_t id, const MsgHandler*& handler) const {
    const MsgHandler* found = FindHandler(id);
    if (found == nullptr) return false;
    handler = found;
    return true;
}

}  // namespace game
